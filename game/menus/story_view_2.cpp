#include "game/menus/story_view_2.h"

engine::Ref<engine::Scene> Story_View_2::createScene() { return Make_Screen_Scene<Story_View_2>("Story_View_2"); }

bool Story_View_2::init() { return true; }
