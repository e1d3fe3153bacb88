// The splash: the title picture for two seconds, then the opening story. It takes no input.
#pragma once

#include "game/screen.h"

class Splace_Screen : public Screen_Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
    void Goto_MainScreen();

    engine::Sprite* Splash_Back = nullptr;
    engine::Sprite* Splash_Front = nullptr;
};
