#pragma once

#include "game/screen.h"

class Shop_Screen_1 : public Screen_Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
};
