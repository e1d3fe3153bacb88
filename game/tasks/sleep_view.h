// The rest task: the island as on the hub with the character asleep by the fire. The rest button
// fills the rest meter at once and shows the result; closing it passes the day. The game button
// leaves for the stepping-stone game instead, and wobbles until its instructions were once read.
#pragma once

#include "engine/particles.h"
#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class Sleep_View : public Screen<Sleep_View, Task_Screen> {
public:
    Screen_Style Style() const override { return Task_Style(&hnd_SV); }
    bool init() override;
    bool onTouchesBegan(const engine::Touch&) override;

    // The buttons leave to the right while the popup comes in.
    void Obtain_Popoup_Come(float delay = 1.0f) override;
    void MiniGame_2();

    engine::Sprite* Water_Sprite = nullptr;
    engine::Sprite* Wave_Sprite = nullptr;
    engine::Sprite* Island_Sprite = nullptr;
    engine::Sprite* Tree_Base = nullptr;
    engine::Sprite* Tree_Top = nullptr;
    engine::Sprite* Char_Sleep = nullptr;
    engine::ParticleSystem* Sleep_Particle = nullptr;
    engine::Sprite* Fire_Sprite = nullptr;
    engine::ParticleSystem* Fire_Particle = nullptr;
    engine::Sprite* Rain_Sprite = nullptr;
    engine::Sprite* Night_Overlay = nullptr;
    engine::Sprite* Btn_Done = nullptr;
    engine::Sprite* Btn_Game = nullptr;

private:
    void Add_Island();
    void Add_Sleeper_And_Fire();
    void Add_Buttons();
    void Rest();
    void Play_Game();
};
