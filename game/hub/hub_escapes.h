// The two ways off the island that end well, both played out on the hub and closed by the
// game-complete popup that leads to the main menu: the finished raft, which the player taps to sail
// away while the panda waves, and the rescue boat that enough thrown bottles bring on days 25 to
// 29, to which the player drags the character.
#pragma once

#include "engine/sprite.h"

class Screen_Layer;
class Hub_Meters;
class Hub_Buttons;
class Hub_Day_Cycle;
class Hub_Character;

class Hub_Escapes {
public:
    Hub_Escapes(Screen_Layer& hub, Hub_Meters& meters, Hub_Buttons& buttons, Hub_Day_Cycle& dayCycle,
                Hub_Character& character)
        : Hub(hub), Meters(meters), Buttons(buttons), Day_Cycle(dayCycle), Character(character) {}

    // The panda and the ship, behind the palm; the raft with the character on it; the popups.
    void Add_Panda_And_Ship();
    void Add_Raft();
    void Add_End_Popups();

    // The raft escape is offered: the character waits on the raft, the panda beside it, the hand
    // points at the raft, and the day card, the help and raft buttons and the meters go away.
    void Raft_Complate();
    void Panda_Haand_Animation();
    void Reset_MainScreen();
    void Game_DonePopup();
    void Boat_Come();
    void Game_BoatPopup();
    bool Boat_In_View() const { return Ship_Sprite->isVisible(); }

    // A touch for an ending: the game-complete popup leads to the main menu, the boat popup goes
    // and the hand points at the boat, a touch on the character while the boat waits holds him.
    void Ending_Touch();
    // A tap on the waiting raft sails it off (true: taken).
    bool Raft_Touch();
    // The held character let go: released on the boat he leaves with it; released elsewhere or cut
    // short (the touch cancelled) he is back on his spot.
    void Drop_Character(bool released);

    engine::Sprite* Bye_Sprite = nullptr;
    engine::Sprite* Bye_Eyes = nullptr;
    engine::Sprite* Ship_Sprite = nullptr;
    engine::Sprite* Raft_Sprite = nullptr;
    engine::Sprite* Raft_Char = nullptr;
    engine::Sprite* Raft_Char_Eyes = nullptr;
    engine::Sprite* Done_Popup = nullptr;
    engine::Sprite* Boat_Popup = nullptr;

private:
    void Point_At_Boat();
    void Boat_Leaves();
    // The popup comes in over 0.2 s; input is back from the next frame.
    void End_Popup_Come(engine::Sprite* popup);

    Screen_Layer& Hub;
    Hub_Meters& Meters;
    Hub_Buttons& Buttons;
    Hub_Day_Cycle& Day_Cycle;
    Hub_Character& Character;
};
