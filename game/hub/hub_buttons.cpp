/*
 * Builds the hub's buttons and slides them, together with the meters' icons, off the screen and
 * back. One table, built afresh by Button_Places on each call, gives a node's place in play, its
 * place off the screen and whether it belongs to the play row, and the moves walk through it. Kept
 * remembers what an ending took away; Come_Button alone reads it. Add_Buttons and the meters' own
 * set-up must come before the moves, which use the pointers in the table.
 */
#include "game/hub/hub_buttons.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "game/globals.h"
#include "game/hub/hub_meters.h"
#include "game/screen.h"

using namespace engine;

Sprite* Hub_Buttons::Add_Button(const char* picture, const char* name, Vec2 design) {
    Sprite* button = Hub.Add_Sprite(picture, name, 5);
    button->setPosition(Screen_Layer::Design(design.x, design.y));
    Screen_Layer::Button_Scaled(button);
    return button;
}

void Hub_Buttons::Add_Buttons() {
    Setting_Btn = Add_Button("btn_setting.png", "Setting_Btn", {43, 724});
    Coin_Btn = Add_Button("btn_coin.png", "Coin_Btn", {127, 724});
    Help_Btn = Add_Button("btn_help.png", "Help_Btn", {43, 137});
    // The settings group starts folded away, showing what the player chose earlier in this run.
    Music_Btn = Add_Button(isMusic ? "IG_MS_Music_on.png" : "IG_MS_Music_off.png", "Music_Btn", {46, 635});
    Sound_Btn = Add_Button(isVocal ? "IG_MS_sound_on.png" : "IG_MS_sound_off.png", "Sound_Btn", {46, 547});
    Home_Btn = Add_Button("Btn_home.png", "Home_Btn", {46, 458});
    Show_Settings(false);
    Raft_Btn = Add_Button("IG_RM_raft.png", "Raft_Btn", {135, 137});
}

// Home_Btn stands for the whole group: Show_Settings sets the three together, so one of them tells
// whether it is open.
void Hub_Buttons::Toggle_Settings() { Show_Settings(!Home_Btn->isVisible()); }

void Hub_Buttons::Show_Settings(bool shown) {
    for (Sprite* s : {Music_Btn, Sound_Btn, Home_Btn}) s->setVisible(shown);
}

void Hub_Buttons::Toggle_Music() {
    isMusic = isMusic == 1 ? 0 : 1;
    Music_Btn->setTexture(isMusic ? "IG_MS_Music_on.png" : "IG_MS_Music_off.png");
    Audio::shared().setBackgroundMusicVolume(isMusic ? 0.2f : 0.0f);
    Screen_Layer::Tap_Sound();
}

// Switched off, the sound's own tap is already silent.
void Hub_Buttons::Toggle_Sound() {
    isVocal = isVocal == 1 ? 0 : 1;
    Sound_Btn->setTexture(isVocal ? "IG_MS_sound_on.png" : "IG_MS_sound_off.png");
    Audio::shared().setEffectsVolume(isVocal ? 1.0f : 0.0f);
    Screen_Layer::Tap_Sound();
}

std::vector<Hub_Buttons::Button_Place> Hub_Buttons::Button_Places() const {
    auto design = &Screen_Layer::Design;
    std::vector<Button_Place> places{
        {Setting_Btn, design(43, 724), design(43, 900), false},  {Coin_Btn, design(127, 724), design(127, 900), false},
        {Help_Btn, design(43, 137), design(-300, 137), true},    {Raft_Btn, design(135, 137), design(-300, 137), true},
        {Music_Btn, design(46, 635), design(-300, 635), false}, {Sound_Btn, design(46, 547), design(-300, 547), false},
        {Home_Btn, design(46, 458), design(-300, 458), false},
    };
    // Life_Home is already in screen coordinates, so its y is used as it stands and only the new x
    // of 1300 is scaled.
    for (int i = Meter::kFirst; i <= Meter::kLast; ++i) {
        Vec2 home = Meters.Life_Home[i];
        places.push_back({Meters.Life_Icon[i], home, {1300 * Screen_Layer::fx(), home.y}, true});
    }
    return places;
}

void Hub_Buttons::Put_Away() {
    for (const auto& b : Button_Places()) b.node->setPosition(b.away);
}

// Kept is not asked here: a node already put away just moves to where it is.
void Hub_Buttons::Out_Button() {
    for (const auto& b : Button_Places()) b.node->runAction(moveTo(0.2, b.away));
}

// After the raft escape Kept is Play_Row, so Setting_Btn slides home while Help_Btn stays at x
// -300. With Everything no node moves.
void Hub_Buttons::Come_Button() {
    for (const auto& b : Button_Places())
        if (Kept == Kept_Away::Nothing || (Kept == Kept_Away::Play_Row && !b.playRow))
            b.node->runAction(moveTo(0.2, b.home));
}

// Only sets the flag and moves nothing, so Boat_Come calls Out_Button as well.
void Hub_Buttons::Keep_All_Away() { Kept = Kept_Away::Everything; }

void Hub_Buttons::Put_Play_Row_Away() {
    Kept = Kept_Away::Play_Row;
    for (const auto& b : Button_Places())
        if (b.playRow) b.node->setPosition(b.away);
}
