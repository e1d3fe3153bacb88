#include "game/menus/story_view_1.h"

engine::Ref<engine::Scene> Story_View_1::createScene() { return Make_Screen_Scene<Story_View_1>("Story_View_1"); }

bool Story_View_1::init() { return true; }
