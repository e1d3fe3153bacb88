// The title screen: the animated island, play, shop and the sound and music switches. Building
// it resets a finished game.
#pragma once

#include "game/screen.h"

class Main_Screen : public Screen_Layer {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();
    static void Reset_All();
};
