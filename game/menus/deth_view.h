#pragma once

#include "game/screen.h"

class Deth_View : public Screen_Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
};
