// Opening story screen 1: the cruise on a sunny day.
#pragma once

#include "game/menus/story_screen.h"

class Story_View_1 : public Story_Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

protected:
    void Closing_Beat() override;
};
