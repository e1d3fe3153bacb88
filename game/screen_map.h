// Every screen of the game, and the one place that knows how to build each: a screen moves on to
// another by its name here, so screens that lead to each other need none of each other's headers.
#pragma once

#include <iterator>

#include "engine/node.h"

// Every screen of the game, one row each: the enum, the count, the names and the factory below
// come from it, and the tests and benchmarks that visit every screen walk it.
//   SCREEN(class)    the class's header is included by screen_map.cpp
#define ISLAND_SCREENS(SCREEN)   \
    SCREEN(Splace_Screen)        \
    SCREEN(Story_View_1)         \
    SCREEN(Story_View_2)         \
    SCREEN(Story_View_3)         \
    SCREEN(Story_View_4)         \
    SCREEN(Main_Screen)          \
    SCREEN(Deth_View)            \
    SCREEN(Congratulation_View)  \
    SCREEN(Play_Area)            \
    SCREEN(Log_Collect_View)     \
    SCREEN(FishCollect_View)     \
    SCREEN(Fire_View)            \
    SCREEN(Water_View)           \
    SCREEN(Sleep_View)           \
    SCREEN(Mini_Game_RunJump_2)  \
    SCREEN(RaftMaking_View)      \
    SCREEN(BottleSend_View)      \
    SCREEN(BottleThrou_View)

enum class Screen_Id {
#define ISLAND_SCREEN_ID(name) name,
    ISLAND_SCREENS(ISLAND_SCREEN_ID)
#undef ISLAND_SCREEN_ID
};

// Every screen, in the table's order.
inline constexpr Screen_Id kScreens[] = {
#define ISLAND_SCREEN_ENTRY(name) Screen_Id::name,
    ISLAND_SCREENS(ISLAND_SCREEN_ENTRY)
#undef ISLAND_SCREEN_ENTRY
};
inline constexpr int kScreenCount = static_cast<int>(std::size(kScreens));

// The screen's class name, as its scene and layer are named and traces and scripts call it.
const char* Screen_Name(Screen_Id screen);

// A new scene of that screen.
engine::Ref<engine::Scene> Create_Screen_Scene(Screen_Id screen);

// Replaces the running scene with a new one of that screen, through a fade of that many seconds
// (0: at the end of this frame).
void Replace_Screen(Screen_Id screen, float fadeSeconds = 0);

// The death screen of that type (it picks the picture and, for 1 to 3, the reason), at once.
void Replace_With_Death(int type);
