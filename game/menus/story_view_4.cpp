#include "game/menus/story_view_4.h"

engine::Ref<engine::Scene> Story_View_4::createScene() { return Make_Screen_Scene<Story_View_4>("Story_View_4"); }

bool Story_View_4::init() { return true; }
