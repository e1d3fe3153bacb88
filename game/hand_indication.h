// The guide-hand layer that the hub and every task screen add on top: a pointing hand sent
// along a path, and the task energy countdown that drains the survival meters every 40 seconds.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

class Hand_Indication : public engine::Layer {
public:
    static engine::Ref<Hand_Indication> create();
    bool init();

    void OneWayMove(engine::Vec2 from, engine::Vec2 to, int angle, float delay, float moveTime, float scale,
                    unsigned times);
    void HideHand();

    void Energyshedul_hnd();
    void EnergyUnshedul_hnd();
    void Energy_Counter_hnd();
    void Energy_Down_hnd();

    engine::Sprite* Hand_Sprite = nullptr;
};
