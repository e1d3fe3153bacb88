// The water task: three opened coconuts fill by themselves a second after the screen opens, more
// when it rains; the litres go to the water meter at once and a popup shows them. A tap on the
// popup passes the day and goes back to the island.
#pragma once

#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class Water_View : public Screen<Water_View, Task_Screen> {
public:
    Screen_Style Style() const override { return Task_Style(&hnd_WV); }
    bool init() override;
    bool onTouchesBegan(const engine::Touch&) override;

    // Draws the amount, fills the coconuts, credits and stores the water, then calls the popup.
    void Fill_Random_Coconut();

    engine::Sprite* Bg_Sprite = nullptr;
    engine::Sprite* Coco_Up[3] = {};
    engine::Sprite* Coco_Down[3] = {};
    // Scale 0 is empty, 1 full.
    engine::Sprite* Coco_Water[3] = {};
    engine::Sprite* Rain_Sprite = nullptr;
    engine::Sprite* Night_Overlay = nullptr;

    int Full_Coconuts = 0;
    float Part_Fill = 0;
    float Collected_Liters = 0;

private:
    void Add_Coconuts();
    void Add_Weather();
    void Squeeze_Across();
    void Draw_Amount();
    // Starts the fills one coconut after the other; returns the delay before the last one starts.
    float Start_Filling();
};
