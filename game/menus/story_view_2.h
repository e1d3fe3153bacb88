// Opening story screen 2: the ship caught in a thunder storm.
#pragma once

#include "game/menus/story_screen.h"

class Story_View_2 : public Screen<Story_View_2, Story_Screen> {
public:
    bool init() override;
    // The character trembles and calls out.
    void Char_Animation();

    engine::Sprite* Lightning_Sprite = nullptr;
    engine::Sprite* Storm_Sprite = nullptr;

protected:
    void Closing_Beat() override;
};
