// The island of the hub: the sea, its waves, the island and its palm, and the weather of the visit
// (night and rain, drawn anew each time). The tsunami floods it.
#pragma once

#include "engine/sprite.h"

class Screen_Layer;

class Hub_Island {
public:
    explicit Hub_Island(Screen_Layer& hub) : Hub(hub) {}

    void Add_Sea_And_Island();
    void Add_Palm();
    // Night and rain, one random bit each (isNight, isRain); the rain loops until the hub goes.
    void Add_Weather();
    // From now on the sea is drawn over the island and everything on it; the night and the rain
    // stay over the sea, as they were over the island.
    void Flood();

    engine::Sprite* Water_BG = nullptr;
    engine::Sprite* Water_Animate = nullptr;
    engine::Sprite* Island_Sprite = nullptr;
    engine::Sprite* Tree_1 = nullptr;
    engine::Sprite* Tree_2 = nullptr;
    engine::Sprite* Rain_Sprite = nullptr;
    engine::Sprite* Night_Overlay = nullptr;

private:
    Screen_Layer& Hub;
};
