// The hub's buttons: settings, coins and help, the raft workshop's button, and the settings group
// (music, sound, home) that the settings button folds out. On the day change and in the endings
// they go off the screen with the meters and come back.
#pragma once

#include <vector>

#include "engine/sprite.h"

class Screen_Layer;
class Hub_Meters;

class Hub_Buttons {
public:
    Hub_Buttons(Screen_Layer& hub, Hub_Meters& meters) : Hub(hub), Meters(meters) {}

    void Add_Buttons();

    // The settings group folds out or away with the settings button's press.
    void Toggle_Settings();
    void Show_Settings(bool shown);
    void Toggle_Music();
    void Toggle_Sound();

    // Every button and meter off the screen at once, or over 0.2 s (Out_Button), and back home
    // over 0.2 s (Come_Button).
    void Put_Away();
    void Out_Button();
    void Come_Button();
    // What an ending takes out of reach stays away when the buttons come back: the boat takes
    // every one, the raft escape the play row (help, raft button, meters), put away at once.
    void Keep_All_Away();
    void Put_Play_Row_Away();

    engine::Sprite* Setting_Btn = nullptr;
    engine::Sprite* Coin_Btn = nullptr;
    engine::Sprite* Help_Btn = nullptr;
    engine::Sprite* Music_Btn = nullptr;
    engine::Sprite* Sound_Btn = nullptr;
    engine::Sprite* Home_Btn = nullptr;
    engine::Sprite* Raft_Btn = nullptr;

private:
    engine::Sprite* Add_Button(const char* picture, const char* name, engine::Vec2 design);

    // Where each button and meter sits in play and where it goes when the hub puts it away.
    struct Button_Place {
        engine::Sprite* node;
        engine::Vec2 home;
        engine::Vec2 away;
        bool playRow;
    };
    std::vector<Button_Place> Button_Places() const;

    enum class Kept_Away { Nothing, Play_Row, Everything };

    Screen_Layer& Hub;
    Hub_Meters& Meters;
    Kept_Away Kept = Kept_Away::Nothing;
};
