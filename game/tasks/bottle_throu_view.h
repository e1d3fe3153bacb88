// The bottle thrown into the sea: it flies, splashes, bobs and drifts away on an endless sea. Any
// tap brings the message popup; a tap on the popup passes the day and returns to the island.
#pragma once

#include "engine/label.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class BottleThrou_View : public Screen<BottleThrou_View, Task_Screen> {
public:
    Screen_Style Style() const override {
        Screen_Style style = Task_Style(&hnd_BTV);
        // The throw has two seconds to fly before a tap counts.
        style.Touch_Delay = 2.0f;
        return style;
    }
    bool init() override;

    // Both water layers back at the start and scrolling again: the sea never ends.
    void Lyr_MoveCont();
    // After the landing: bobbing on the waves while drifting out of sight.
    void Bottle_Move();

    bool onTouchesBegan(const engine::Touch&) override;
    // The back key does nothing here: the popup ends the visit.
    void Back_Action() override {}

    engine::Sprite* Sky_Sprite = nullptr;
    engine::Layer* Water_Back_Layer = nullptr;
    engine::Layer* Water_Top_Layer = nullptr;
    engine::Sprite* Bottle_Sprite = nullptr;

private:
    engine::Layer* Add_Water(const char* picture, const char* name, int strips);
    void Start_Sea();
    void Throw_Bottle();
    void Add_Popup();
    void Close_Popup();
};
