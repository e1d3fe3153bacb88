#include "game/menus/congratulation_view.h"

engine::Ref<engine::Scene> Congratulation_View::createScene() { return Make_Screen_Scene<Congratulation_View>("Congratulation_View"); }

bool Congratulation_View::init() { return true; }
