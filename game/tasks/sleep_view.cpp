#include "game/tasks/sleep_view.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "game/island_backdrop.h"

using namespace engine;

bool Sleep_View::init() {
    Add_Island();
    Add_Sleeper_And_Fire();
    Rain_Sprite = Add_Rain(0);
    Night_Overlay = Add_Night_Overlay(5);
    Show_Weather(Rain_Sprite, Night_Overlay);
    Add_Buttons();
    Add_Obtain_Popup(6, 10, tr("Fully Rested Now!"), 40);
    return true;
}

void Sleep_View::Add_Island() {
    Add_Sea_And_Island(*this, {Water_Sprite, "Water_Sprite"}, {Wave_Sprite, "Wave_Sprite"},
                       {Island_Sprite, "Island_Sprite"});
    Add_Palm(*this, {Tree_Base, "Tree_Base"}, {Tree_Top, "Tree_Top"});
}

void Sleep_View::Add_Sleeper_And_Fire() {
    Char_Sleep = Add(Sprite::create("Char_slept.png"), "Char_Sleep");
    Char_Sleep->setPosition(Design(278, 353));
    Window_Scaled(Char_Sleep);
    Sleep_Particle = Add(ParticleSystem::create("Sleeping_Particle.plist"), "Sleep_Particle");
    Sleep_Particle->setPosition(Design(194, 420));
    Add_Camp_Fire(*this, Fire_Sprite, Fire_Particle);
}

void Sleep_View::Add_Buttons() {
    Btn_Done = Add(Sprite::create("Btn_done.png"), "Btn_Done", 10);
    Btn_Done->setPosition(Design(960, 712));
    Button_Scaled(Btn_Done);
    Btn_Game = Add(Sprite::create("Btn_game.png"), "Btn_Game", 10);
    Btn_Game->setPosition(Design(842, 712));
    Button_Scaled(Btn_Game);
    // Until the player has once read how the game is played.
    if (!Read_Key(Key::MiniGame)) Btn_Game->runAction(repeatForever(Press_Animation_Window_Scaled(0.1f)));
}

bool Sleep_View::onTouchesBegan(const Touch&) {
    if (Obtain_Popup_Shown()) {
        Audio::shared().stopAllEffects();
        Close_Obtain_Popup(true);
    } else if (Hit(Btn_Done)) {
        Rest();
    } else if (Hit(Btn_Game)) {
        Play_Game();
    }
    return true;
}

// Granted at once, before the popup: leaving now by the back key keeps it. The countdown runs on
// until the popup is closed.
void Sleep_View::Rest() {
    if (!Press(Btn_Done, Press_Animation_Window_Scaled(0.1f, [this] { Obtain_Popoup_Come(); }))) return;
    MPRemainLifeINT[Meter::Rest] = kFullMeter;
    Save_Global(MPRemainLifeINT[Meter::Rest]);
}

// The day and the rest meter are the game's to decide. Input stays off through the press and the
// fade: a second tap must not leave twice or rest on the way out.
void Sleep_View::Play_Game() {
    EnergyUnshedul();
    Audio::shared().stopAllEffects();
    Touch_Disable();
    Press(Btn_Game, Press_Animation_Window_Scaled(0.1f, [this] { MiniGame_2(); }));
}

void Sleep_View::MiniGame_2() { Leave_For(Screen_Id::Mini_Game_RunJump_2, 1.0f); }

void Sleep_View::Obtain_Popoup_Come(float delay) {
    Btn_Done->runAction(moveTo(1.0, Design(1500, 712)));
    Btn_Game->runAction(moveTo(1.0, Design(1382, 712)));
    Task_Screen::Obtain_Popoup_Come(delay);
}
