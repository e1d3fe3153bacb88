// The tsunami from day 30 on: a minute's clock beside the day card, then the storm puts the
// buttons away and floods the island, the wreck floats in and the game-over popup leads to the
// results. Leaving the hub while the clock runs drops it; the next visit starts it from 60.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"

class Screen_Layer;
class Hub_Island;
class Hub_Instructions;
class Hub_Buttons;
class Hub_Meters;

class Hub_Tsunami {
public:
    Hub_Tsunami(Screen_Layer& hub, Hub_Island& island, Hub_Instructions& instructions, Hub_Buttons& buttons,
                Hub_Meters& meters)
        : Hub(hub), Island(island), Instructions(instructions), Buttons(buttons), Meters(meters) {}

    void Add_Tsunami();
    void Add_Over_Popup();

    // The clock shows and ticks every second from 01:00.
    void Start();
    void Tsunami_Timer();
    void Tsunami_StormStart();
    void Iland_Hide();
    void Tsunami_Floating();
    void GameOver_Popup();
    // A touch while the game-over popup is shown ends the game for the results (true: taken).
    bool Touch();

    engine::Sprite* Tsunami_Clock = nullptr;
    engine::Label* Tsunami_Clock_Label = nullptr;
    engine::Sprite* Floating_Sprite = nullptr;
    engine::Sprite* Tsunami_Effect = nullptr;
    engine::Sprite* Storm_Sprite = nullptr;
    engine::Sprite* Over_Popup = nullptr;
    engine::Label* Over_Label = nullptr;
    int Tsunami_Secs = 60;

private:
    Screen_Layer& Hub;
    Hub_Island& Island;
    Hub_Instructions& Instructions;
    Hub_Buttons& Buttons;
    Hub_Meters& Meters;
};
