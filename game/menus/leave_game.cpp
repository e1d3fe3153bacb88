#include "game/menus/leave_game.h"

engine::Ref<engine::Scene> Leave_Game::createScene() { return Make_Screen_Scene<Leave_Game>("Leave_Game"); }

bool Leave_Game::init() { return true; }
