// The island hub: the screen the player returns to between tasks. It is built of parts that each
// keep their own nodes and state (hub_*.h): the island and its weather, the six meters with the
// energy countdown, the day card and the coin reward, the buttons, the instruction pages, the
// character on the beach, the tsunami, and the raft and boat escapes. The hub itself builds them
// in their drawing order, picks the visit's phase, dispatches each touch to them in turn and sends
// the player on to the chosen task. Its members below are the parts' nodes under the names the
// rest of the game and the tests know them by.
#pragma once


#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "game/globals.h"
#include "game/hub/hub_buttons.h"
#include "game/hub/hub_character.h"
#include "game/hub/hub_day_cycle.h"
#include "game/hub/hub_escapes.h"
#include "game/hub/hub_instructions.h"
#include "game/hub/hub_island.h"
#include "game/hub/hub_meters.h"
#include "game/hub/hub_tsunami.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/screen_map.h"

class Play_Area : public Screen<Play_Area> {
    // Built in this order, each handed the parts it works with.
    Hub_Island Island{*this};
    Hub_Meters Meters{*this, [this] { return Instructions.Open() || Day_Cycle.Coin_Shown(); }};
    Hub_Buttons Buttons{*this, Meters};
    Hub_Day_Cycle Day_Cycle{*this, Buttons};
    Hub_Instructions Instructions{*this};
    Hub_Character Character{*this};
    Hub_Tsunami Tsunami{*this, Island, Instructions, Buttons, Meters};
    Hub_Escapes Escapes{*this, Meters, Buttons, Day_Cycle, Character};

public:
    // The hub runs its own energy countdown, not the guide hand's.
    Screen_Style Style() const override { return {.Squeezed = true, .Guide_Hand = &hnd_PA}; }
    bool init() override;

    bool onTouchesBegan(const engine::Touch& touch) override;
    void onTouchesMoved(const engine::Touch& touch) override;
    void onTouchesEnded(const engine::Touch& touch) override;
    void onKeyReleased(int keyCode) override;
    void onTouchesCancelled(const engine::Touch& touch) override;
    void Back_Action() override;

    // The result popup: why a task cannot be done now.
    void Obtain_Popoup_Come();
    void Coin_Popoup_Come() { Day_Cycle.Coin_Popoup_Come(); }
    void Instruction_Open() { Instructions.Instruction_Open(); }

    engine::Sprite* const& Water_BG = Island.Water_BG;
    engine::Sprite* const& Water_Animate = Island.Water_Animate;
    engine::Sprite* const& Island_Sprite = Island.Island_Sprite;
    engine::Sprite* const& Tree_1 = Island.Tree_1;
    engine::Sprite* const& Tree_2 = Island.Tree_2;
    engine::Sprite* const& Rain_Sprite = Island.Rain_Sprite;
    engine::Sprite* const& Night_Overlay = Island.Night_Overlay;

    // By meter slot, 1 to 6: logs, bottles, water, fish, fire, rest.
    engine::Sprite* const (&Life_Icon)[7] = Meters.Life_Icon;
    engine::Sprite* const (&Life_Bar_BG)[7] = Meters.Life_Bar_BG;
    engine::ProgressBar* const (&Life_Bar)[7] = Meters.Life_Bar;
    engine::Label* const (&Life_Label)[7] = Meters.Life_Label;
    const engine::Vec2 (&Life_Home)[7] = Meters.Life_Home;
    engine::Sprite* const& Fire_Sprite = Meters.Fire_Sprite;
    engine::ParticleSystem* const& Fire_Particle = Meters.Fire_Particle;

    engine::Sprite* const& Day_Card = Day_Cycle.Day_Card;
    engine::Label* const& Day_Label = Day_Cycle.Day_Label;
    engine::Sprite* const& Day_Card_New = Day_Cycle.Day_Card_New;
    engine::Label* const& Day_Label_New = Day_Cycle.Day_Label_New;
    engine::Sprite* const& Coin_Popup = Day_Cycle.Coin_Popup;
    engine::Label* const& Coin_Label = Day_Cycle.Coin_Label;
    engine::Sprite* const& Coin_Close = Day_Cycle.Coin_Close;
    const int& Coin_Amount = Day_Cycle.Coin_Amount;

    engine::Sprite* const& Setting_Btn = Buttons.Setting_Btn;
    engine::Sprite* const& Coin_Btn = Buttons.Coin_Btn;
    engine::Sprite* const& Help_Btn = Buttons.Help_Btn;
    engine::Sprite* const& Music_Btn = Buttons.Music_Btn;
    engine::Sprite* const& Sound_Btn = Buttons.Sound_Btn;
    engine::Sprite* const& Home_Btn = Buttons.Home_Btn;
    engine::Sprite* const& Raft_Btn = Buttons.Raft_Btn;

    engine::Sprite* const& Info_Arrow = Instructions.Info_Arrow;
    engine::Sprite* const& Info_Popup = Instructions.Info_Popup;
    engine::Sprite* const& Info_Close = Instructions.Info_Close;
    engine::Sprite* const& Info_Next = Instructions.Info_Next;
    engine::Sprite* const& Info_Prev = Instructions.Info_Prev;

    engine::Sprite* const& Char_Sprite = Character.Char_Sprite;
    engine::Sprite* const& Char_Eyes = Character.Char_Eyes;
    const int& Drag_Active = Character.Drag_Active;

    engine::Sprite* const& Tsunami_Clock = Tsunami.Tsunami_Clock;
    engine::Label* const& Tsunami_Clock_Label = Tsunami.Tsunami_Clock_Label;
    engine::Sprite* const& Floating_Sprite = Tsunami.Floating_Sprite;
    engine::Sprite* const& Tsunami_Effect = Tsunami.Tsunami_Effect;
    engine::Sprite* const& Storm_Sprite = Tsunami.Storm_Sprite;
    engine::Sprite* const& Over_Popup = Tsunami.Over_Popup;
    engine::Label* const& Over_Label = Tsunami.Over_Label;
    const int& Tsunami_Secs = Tsunami.Tsunami_Secs;

    engine::Sprite* const& Bye_Sprite = Escapes.Bye_Sprite;
    engine::Sprite* const& Bye_Eyes = Escapes.Bye_Eyes;
    engine::Sprite* const& Ship_Sprite = Escapes.Ship_Sprite;
    engine::Sprite* const& Raft_Sprite = Escapes.Raft_Sprite;
    engine::Sprite* const& Raft_Char = Escapes.Raft_Char;
    engine::Sprite* const& Raft_Char_Eyes = Escapes.Raft_Char_Eyes;
    engine::Sprite* const& Done_Popup = Escapes.Done_Popup;
    engine::Sprite* const& Boat_Popup = Escapes.Boat_Popup;

    // The hub's own: the result popup.
    engine::Sprite* Obtain_Popup = nullptr;
    engine::Sprite* Obtain_Close = nullptr;
    engine::Label* Obtain_Label = nullptr;

private:
    Popup Obtain() const { return {Obtain_Popup, Obtain_Label, Obtain_Close}; }
    void Add_Obtain_Popup();
    void Obtain_Popoup_Out();
    // The instructions come first; once they have been closed on an earlier visit, the ending the
    // game has reached, or else normal play with its energy countdown.
    void Start_Phase();

    // The touch stages after the instruction pages: the endings' popups and the held character,
    // then the hub's popups, buttons and meters, then the walk.
    void Play_Touch();
    void Raft_Button_Tapped();
    void Meter_Tapped(int slot);
    void Shop_Screenopen();
    // The task in isSelectedLevel, or the popup that says why it cannot be done now.
    void Replace_View();
    // Leaving stops the countdown and every sound of the island.
    void Leave_For_Task(Screen_Id task);

    // A meter was tapped and its press runs: its task is this visit's way off the island, and
    // nothing else leaves until Replace_View has gone there or refused it.
    bool Task_Chosen = false;
};
