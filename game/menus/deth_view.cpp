#include "game/menus/deth_view.h"

engine::Ref<engine::Scene> Deth_View::createScene() { return Make_Screen_Scene<Deth_View>("Deth_View"); }

bool Deth_View::init() { return true; }
