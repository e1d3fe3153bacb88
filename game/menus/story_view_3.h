// Opening story screen 3: the wreck, and the character swimming for the shore.
#pragma once

#include "game/menus/story_screen.h"

class Story_View_3 : public Screen<Story_View_3, Story_Screen> {
public:
    bool init() override;
    // The drowning character starts to swim and swims out of the picture, then the story moves on.
    void Char_Animation();

    engine::Sprite* Drown_Sprite = nullptr;
    engine::Sprite* Swim_Sprite = nullptr;
    engine::Sprite* Swim_UpPart = nullptr;

protected:
    void Closing_Beat() override;
};
