// The splash: the title picture for two seconds, then the opening story. It takes no input.
#pragma once

#include "game/screen.h"

class Splace_Screen : public Screen<Splace_Screen> {
public:
    // It listens but takes nothing: the first story screen turns input on.
    Screen_Style Style() const override {
        return {.Touch_Delay = Screen_Style::kNever, .Key_Delay = Screen_Style::kNever};
    }
    bool init() override;
    void Goto_MainScreen();

    engine::Sprite* Splash_Back = nullptr;
    engine::Sprite* Splash_Front = nullptr;
};
