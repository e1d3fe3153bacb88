// Opening story screen 2: an animated scene and a caption typed letter by letter.
#pragma once

#include "game/menus/story_scenery.h"

class Story_View_2 : public Story_Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
};
