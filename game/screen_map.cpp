/*
 * Expands the ISLAND_SCREENS table into two switches, one building a screen's scene and one giving
 * its name, so a new row in the table adds its own case to both. Replace_Screen builds the scene
 * and hands it to the director, and Replace_With_Death goes the same way after storing its type in
 * a global.
 */
#include "game/screen_map.h"

#include <cstdlib>

#include "engine/director.h"
#include "game/globals.h"
// The header of each screen of ISLAND_SCREENS.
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
#include "game/tasks/raft_making_view.h"
#include "game/tasks/sleep_view.h"
#include "game/tasks/water_view.h"

using engine::Ref;
using engine::Scene;

Ref<Scene> Create_Screen_Scene(Screen_Id screen) {
    switch (screen) {
#define ISLAND_SCREEN_SCENE(name) \
    case Screen_Id::name: return Build_Scene<name>();
        ISLAND_SCREENS(ISLAND_SCREEN_SCENE)
#undef ISLAND_SCREEN_SCENE
    }
    std::abort();  // not a Screen_Id
}

const char* Screen_Name(Screen_Id screen) {
    switch (screen) {
// The # turns the table's word into a string literal, so Screen_Id::Fire_View gives "Fire_View"
// and the pointer stays valid for the whole run.
#define ISLAND_SCREEN_NAME(name) \
    case Screen_Id::name: return #name;
        ISLAND_SCREENS(ISLAND_SCREEN_NAME)
#undef ISLAND_SCREEN_NAME
    }
    std::abort();  // not a Screen_Id
}

void Replace_Screen(Screen_Id screen, float fadeSeconds) {
    engine::Director::shared().replaceScene(Create_Screen_Scene(screen), fadeSeconds);
}

void Replace_With_Death(int type) {
    // Stored before the scene is built; set afterwards, it would come too late for whatever the
    // build reads.
    WhichTypeDeth = type;
    Replace_Screen(Screen_Id::Deth_View);
}
