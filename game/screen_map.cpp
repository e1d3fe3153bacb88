#include "game/screen_map.h"

#include <cstdlib>

#include "engine/director.h"
#include "game/globals.h"
#include "game/hub/play_area.h"
#include "game/menus/congratulation_view.h"
#include "game/menus/deth_view.h"
#include "game/menus/main_screen.h"
#include "game/menus/splace_screen.h"
#include "game/menus/story_view_1.h"
#include "game/menus/story_view_2.h"
#include "game/menus/story_view_3.h"
#include "game/menus/story_view_4.h"
#include "game/tasks/bottle_send_view.h"
#include "game/tasks/bottle_throu_view.h"
#include "game/tasks/fire_view.h"
#include "game/tasks/fish_collect_view.h"
#include "game/tasks/log_collect_view.h"
#include "game/tasks/mini_game_run_jump_2.h"
#include "game/tasks/sleep_view.h"
#include "game/tasks/water_view.h"
#include "game/tasks/raft_making_view.h"

using engine::Ref;
using engine::Scene;

// One line per screen. The compiler's switch check names any screen left out.
Ref<Scene> Create_Screen_Scene(Screen_Id screen) {
    switch (screen) {
        case Screen_Id::Splace_Screen: return Splace_Screen::createScene();
        case Screen_Id::Story_View_1: return Story_View_1::createScene();
        case Screen_Id::Story_View_2: return Story_View_2::createScene();
        case Screen_Id::Story_View_3: return Story_View_3::createScene();
        case Screen_Id::Story_View_4: return Story_View_4::createScene();
        case Screen_Id::Main_Screen: return Main_Screen::createScene();
        case Screen_Id::Deth_View: return Deth_View::createScene(WhichTypeDeth);
        case Screen_Id::Congratulation_View: return Congratulation_View::createScene();
        case Screen_Id::Play_Area: return Play_Area::createScene();
        case Screen_Id::Log_Collect_View: return Log_Collect_View::createScene();
        case Screen_Id::Fire_View: return Fire_View::createScene();
        case Screen_Id::Water_View: return Water_View::createScene();
        case Screen_Id::Sleep_View: return Sleep_View::createScene();
        case Screen_Id::Mini_Game_RunJump_2: return Mini_Game_RunJump_2::createScene();
        case Screen_Id::FishCollect_View: return FishCollect_View::createScene();
        case Screen_Id::RaftMaking_View: return RaftMaking_View::createScene();
        case Screen_Id::BottleSend_View: return BottleSend_View::createScene();
        case Screen_Id::BottleThrou_View: return BottleThrou_View::createScene();
    }
    std::abort();  // not a Screen_Id
}

void Replace_Screen(Screen_Id screen, float fadeSeconds) {
    engine::Director::shared().replaceScene(Create_Screen_Scene(screen), fadeSeconds);
}

void Replace_With_Death(int type) {
    WhichTypeDeth = type;
    Replace_Screen(Screen_Id::Deth_View);
}
