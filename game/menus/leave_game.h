#pragma once

#include "game/screen.h"

class Leave_Game : public Screen_Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
};
