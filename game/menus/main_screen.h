// The title screen: the animated island, play, shop and the sound and music switches. Building
// it resets a finished game.
#pragma once

#include "game/screen.h"

class Main_Screen : public Screen<Main_Screen> {
public:
    Screen_Style Style() const override { return {.Squeezed = true}; }
    bool init() override;

    void Replace_Level();
    void Open_Shop_Popup();
    // Puts a finished game back to day 1 with the first-launch stocks; coins and the
    // instruction, mini-game and story flags are kept.
    static void Reset_All();

    void onTouchesEnded(const engine::Touch& touch) override;
    void Back_Action() override;

    engine::Sprite* BG_1 = nullptr;
    engine::Sprite* Fish[5] = {};
    engine::ActionHandle Fish_Animation[5];
    engine::Sprite* BG_1_Over = nullptr;
    engine::Sprite* BG_2 = nullptr;
    engine::Sprite* BG_3 = nullptr;
    engine::Sprite* Main_Char = nullptr;
    engine::Sprite* Play_Button = nullptr;
    engine::Sprite* Shop_Button = nullptr;
    engine::Sprite* Sound_Button = nullptr;
    engine::Sprite* Music_Button = nullptr;
    engine::Sprite* Title_Sprite = nullptr;
    engine::Sprite* Tree_Sprite = nullptr;
    engine::Sprite* Leaves_Sprite = nullptr;

private:
    engine::Sprite* Background(const char* picture, const std::string& name);
    void Add_Fish();
    void Add_Foreground();
    void Add_Switches();
    void Play_Tapped();
    void Music_Tapped();
    void Sound_Tapped();
    void Shop_Tapped();
    // Press down to 90 % for 0.2 s, back for 0.2 s, then the button's action.
    engine::Ref<engine::Action> Button_Press(std::function<void()> then) const;
};
