// Opening story screen 4: the character lands on the island; then the main menu.
#pragma once

#include "game/menus/story_screen.h"

class Story_View_4 : public Screen<Story_View_4, Story_Screen> {
public:
    bool init() override;
    // Marks the story as seen before moving on, so that later runs offer the skip.
    void Replace_Scene() override;

    engine::Sprite* Land_Sprite = nullptr;
    engine::Sprite* Fish_Left = nullptr;
    engine::Sprite* Fish_Right = nullptr;

protected:
    void Closing_Beat() override;
};
