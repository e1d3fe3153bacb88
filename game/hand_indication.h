// The guide-hand layer that the hub and every task screen add on top: a pointing hand sent
// along a path, and the task energy countdown that drains the survival meters every 40 seconds.
#pragma once

#include "engine/node.h"
#include "engine/sprite.h"

class Hand_Indication : public engine::Layer {
public:
    // The hand rests here while it is not pointing at anything.
    static constexpr float kOutOfSight = 100000000;

    // A new layer with its init already run.
    static engine::Ref<Hand_Indication> create();
    bool init();

    // Where the hand points: after Delay it appears at From turned by Angle degrees, moves to To
    // in Move_Time, fades and starts again, Times over (Node::kRepeatForever: for good).
    struct Path {
        engine::Vec2 From, To;
        int Angle = 0;
        float Delay = 0;
        float Move_Time = 1.0f;
        // Of the hand picture, on top of the window's scale.
        float Scale = 1.0f;
        unsigned Times = 1;
    };
    // Callers HideHand first if it may be running.
    void OneWayMove(const Path& path);
    void HideHand();

    void Energyshedul_hnd();
    void EnergyUnshedul_hnd();
    // One second of the shared EnergyTime countdown; drains the meters when it runs out.
    void Energy_Counter_hnd();
    // Drains fire, rest, water and fish in that order; the first one to run out ends the game.
    void Energy_Down_hnd();

    engine::Sprite* Hand_Sprite = nullptr;
};
