// Opening story screen 1: an animated scene and a caption typed letter by letter.
#pragma once

#include "game/menus/story_scenery.h"

class Story_View_1 : public Story_Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
};
