// Opening story screen 1: the cruise on a sunny day.
#pragma once

#include "game/menus/story_screen.h"

class Story_View_1 : public Screen<Story_View_1, Story_Screen> {
public:
    bool init() override;

protected:
    void Closing_Beat() override;
};
