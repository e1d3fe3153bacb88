#include "game/menus/main_screen.h"

engine::Ref<engine::Scene> Main_Screen::createScene() { return Make_Screen_Scene<Main_Screen>("Main_Screen"); }

bool Main_Screen::init() { return true; }

void Main_Screen::Reset_All() {}
