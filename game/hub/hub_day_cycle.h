// What the hub shows of the days passing: the day card at the top, which turns over to the new day
// when the player comes back from a task that passed one, and the coin reward it offers now and
// then on arrival.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/popup.h"

class Screen_Layer;
class Hub_Buttons;

class Hub_Day_Cycle {
public:
    Hub_Day_Cycle(Screen_Layer& hub, Hub_Buttons& buttons) : Hub(hub), Buttons(buttons) {}

    void Add_Day_Cards();
    void Add_Coin_Popup();

    // The buttons and meters go away at once, the new day's card unfolds over the old one after a
    // second, and they come back.
    void Day_ChangeEffect();
    // Both cards above the screen (the raft escape).
    void Put_Cards_Away();

    // The reward popup comes in with its amount (1 or 2 coins, drawn when it was built); while it
    // is shown the hub's touches are its only.
    void Coin_Popoup_Come();
    bool Coin_Shown() const { return Coin_Popup->isVisible(); }
    // A touch while the reward is shown: its close button collects the coins, others do nothing.
    void Coin_Touch();

    engine::Sprite* Day_Card = nullptr;
    engine::Label* Day_Label = nullptr;
    engine::Sprite* Day_Card_New = nullptr;
    engine::Label* Day_Label_New = nullptr;
    engine::Sprite* Coin_Popup = nullptr;
    engine::Label* Coin_Label = nullptr;
    engine::Sprite* Coin_Close = nullptr;
    int Coin_Amount = 1;

private:
    void Collect_Coins();

    Screen_Layer& Hub;
    Hub_Buttons& Buttons;
};
