// The results screen: the island, a board with the days survived and the coins they earned, and
// a home button back to the main menu.
#pragma once

#include "engine/label.h"
#include "game/screen.h"

class Congratulation_View : public Screen<Congratulation_View> {
public:
    Screen_Style Style() const override { return {.Squeezed = true}; }
    bool init() override;

    void onTouchesEnded(const engine::Touch&) override;

    engine::Sprite* Water_BG = nullptr;
    engine::Sprite* Water_Animate = nullptr;
    engine::Sprite* Island_Sprite = nullptr;
    engine::Sprite* Tree_1 = nullptr;
    engine::Sprite* Tree_2 = nullptr;
    engine::Sprite* Congrats_Board = nullptr;
    engine::Sprite* Coin_Icon = nullptr;
    engine::Label* Result_Label = nullptr;
    engine::Sprite* Home_Button = nullptr;

private:
    void Add_Island();
    void Add_Board();
    void Go_Home();
};
