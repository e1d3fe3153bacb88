// The fire task: up to six logs from the stock lie in a row and the player drags them onto the
// fire, one step of 20 % each, until it is full, the logs on screen run out or he is done. Every
// log burnt is taken from the stock at once; closing the popup passes the day.
#pragma once

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class Fire_View : public Screen<Fire_View, Task_Screen> {
public:
    static constexpr int kLogsShown = 6;

    Screen_Style Style() const override { return Task_Style(&hnd_FV); }
    bool init() override;
    bool onTouchesBegan(const engine::Touch&) override;
    void onTouchesMoved(const engine::Touch&) override;
    void onTouchesEnded(const engine::Touch&) override;
    void onTouchesCancelled(const engine::Touch&) override;
    // The done button slides away as the popup comes.
    void Obtain_Popoup_Come(float delay = 1.0f) override;

    engine::Sprite* Water_Sprite = nullptr;
    engine::Sprite* Slide_Sprite = nullptr;
    engine::Sprite* Island_Sprite = nullptr;
    engine::Label* Percent_Label = nullptr;
    engine::Sprite* Fire_Sprite = nullptr;
    engine::ParticleSystem* Fire_Particle = nullptr;
    // Numbered 1..6 from the left.
    engine::Vec2 Wood_Home[kLogsShown + 1] = {};
    engine::Sprite* Wood_Sprite[kLogsShown + 1] = {};
    engine::Sprite* Wood_Cut = nullptr;
    engine::Sprite* Done_Btn = nullptr;

    int Wood_Left = 0;
    bool Dragging = false;
    int Drag_Index = 0;

private:
    void Add_Scenery();
    void Add_Fire();
    void Add_Logs();
    void Show_Fire_Level();
    // The chosen log under the finger, or its burning picture while it is over the fire.
    void Drag_Log_To(engine::Vec2 point);
    // The dragged log burns when released over the fire; a miss or a touch cut short sends it home.
    void Drop_Log(bool released);
    void Send_Log_Home(int k);
    void Burn_Log(int k);
    void Store_Fire_And_Logs();
    int Log_Under_Touch() const;

    // Once the popup is called the visit is over: no log is picked up and done acts once.
    bool Popup_Called = false;
};
