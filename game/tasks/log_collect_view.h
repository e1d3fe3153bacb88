// The log task: driftwood floats among wandering sharks, and the player taps the logs within a
// 15-second countdown. A log tapped while a live shark touches it is a shark attack and kills the
// character. A thrown fish lures the sharks to a bait point, a spear kills one, and now and then a
// message bottle floats by. What is taken is credited at once; the day passes when every log is in.
#pragma once

#include "engine/label.h"
#include "engine/sprite.h"
#include "game/globals.h"
#include "game/task_screen.h"

class Log_Collect_View : public Screen<Log_Collect_View, Task_Screen> {
public:
    // Arrays are numbered from 1, like the pictures and the layout tables.
    static constexpr int kMaxLogs = 4;
    static constexpr int kMaxSharks = 15;
    static constexpr int kSharkStarts = 17;
    static constexpr int kFishKinds = 7;
    // The lightest thrown fish: a stock below it cannot pay for a throw.
    static constexpr float kLightestFish = 0.3f;
    // Marks the result label of a shark attack, whose popup leads to the death screen.
    static constexpr int kSharkAttackTag = 100;

    // Where the bait lands and where the logs float, by log count and a random bit; design points.
    struct Log_Layout {
        engine::Vec2 bait;
        engine::Vec2 logs[kMaxLogs];
    };
    static const Log_Layout& Layout(int logs, int bit);
    // Where shark i (1 to kSharkStarts) starts; a design point.
    static engine::Vec2 Shark_Start(int i);

    Screen_Style Style() const override { return Task_Style(&hnd_CLV); }
    bool init() override;

    void Get_Log_Pos();
    void Get_SharkPosition();
    void TimerSet();
    void Check_UdgarRed();

    // Sharks wander from one random point to the next until something stops them.
    void FishMove_Rand(int i);
    engine::Vec2 Fish_Position();

    // The fish throw and the luring of every live shark to the bait.
    void Fish_Create();
    void Fish_Call_Gofor_Eat();
    void Fish_goto_Eat(int i);
    void Fish_Swim_Animation(int i);

    // The spear: a shark on a log first, else the lowest-numbered live one.
    void Shark_Nearest_Log_Attack();
    void Shark_Log_Attack();
    bool Check_Fish_Nearest_Log(int k);

    void Obtain_Popoup_Come(float delay = 1.0f) override;
    // Straight to the hub, or to the death screen after a shark attack.
    void Replace_MainPA() override;

    bool onTouchesBegan(const engine::Touch&) override;
    // After a shark attack the back key leads where its popup does; otherwise to the hub.
    void Back_Action() override;

    engine::Sprite* Bg_Sprite = nullptr;
    engine::Sprite* Close_Btn = nullptr;
    engine::Sprite* Fish_Btn = nullptr;
    engine::Label* Fish_Label = nullptr;
    engine::Sprite* Spear_Btn = nullptr;
    engine::Label* Spear_Label = nullptr;

    int Logs_Collected = 0;
    int Log_Count = 0;
    engine::Vec2 Log_Pos[kMaxLogs + 1] = {};
    engine::Sprite* Log_Sprite[kMaxLogs + 1] = {};

    int Time_Left = 0;
    engine::Label* Timer_Label = nullptr;

    float Fish_Weight[kFishKinds + 1] = {};
    engine::Vec2 Bait_Pos;
    engine::Sprite* Thrown_Fish = nullptr;
    engine::Sprite* Bottle_Sprite = nullptr;

    int Shark_Count = 0;
    engine::Vec2 Shark_Pos[kSharkStarts + 1] = {};
    engine::Sprite* Shark_Sprite[kMaxSharks + 1] = {};
    engine::Sprite* Shark_Marker[kMaxSharks + 1] = {};
    engine::Sprite* Attack_Sprite = nullptr;

private:
    void Add_Buttons();
    void Add_Logs();
    void Add_Timer();
    void Add_Bait_And_Bottle();
    void Add_Sharks();
    void Add_Attack();

    bool Alive(int i) const { return Shark_Sprite[i]->getTag() == 1; }
    bool Touches(int i, int k) const;
    // Shark i turns towards target and swims there at 40 points a second, then calls next.
    void Swim_To(int i, engine::Vec2 target, void (Log_Collect_View::*next)(int));
    void Kill_Shark(int i, bool bobbing);

    void Take_Bottle();
    void Throw_Spear();
    void Give_Up();
    void Tap_Log(int k);
    void Shark_Attack();
    void Take_Log(int k);
    void All_Logs_Taken();
};
