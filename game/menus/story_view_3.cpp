#include "game/menus/story_view_3.h"

engine::Ref<engine::Scene> Story_View_3::createScene() { return Make_Screen_Scene<Story_View_3>("Story_View_3"); }

bool Story_View_3::init() { return true; }
