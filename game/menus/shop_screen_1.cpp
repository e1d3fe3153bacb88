#include "game/menus/shop_screen_1.h"

engine::Ref<engine::Scene> Shop_Screen_1::createScene() { return Make_Screen_Scene<Shop_Screen_1>("Shop_Screen_1"); }

bool Shop_Screen_1::init() { return true; }
