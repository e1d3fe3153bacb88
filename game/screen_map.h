// Every screen of the game, and the one place that knows how to build each: a screen moves on to
// another by its name here, so screens that lead to each other need none of each other's headers.
#pragma once

#include "engine/node.h"

enum class Screen_Id {
    Splace_Screen,
    Story_View_1,
    Story_View_2,
    Story_View_3,
    Story_View_4,
    Main_Screen,
    Deth_View,
    Congratulation_View,
    Play_Area,
    Log_Collect_View,
    FishCollect_View,
    Fire_View,
    Water_View,
    Sleep_View,
    Mini_Game_RunJump_2,
    RaftMaking_View,
    BottleSend_View,
    BottleThrou_View,  // the last: kScreenCount counts up to here
};
inline constexpr int kScreenCount = static_cast<int>(Screen_Id::BottleThrou_View) + 1;

// A new scene of that screen.
engine::Ref<engine::Scene> Create_Screen_Scene(Screen_Id screen);

// Replaces the running scene with a new one of that screen, through a fade of that many seconds
// (0: at the end of this frame).
void Replace_Screen(Screen_Id screen, float fadeSeconds = 0);

// The death screen of that type (it picks the picture and, for 1 to 3, the reason), at once.
void Replace_With_Death(int type);
