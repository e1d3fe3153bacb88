// The six survival meters down the hub's right edge (logs, bottles, water, fish, fire, rest, by
// their slot numbers), the camp fire that shows the fire meter, and the hub's own energy countdown
// that drains them every 40 seconds of the shared EnergyTime.
#pragma once

#include <functional>

#include "engine/label.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "game/globals.h"

class Screen_Layer;

class Hub_Meters {
public:
    // The countdown waits while paused() says so (the player reads the instructions or collects
    // coins).
    Hub_Meters(Screen_Layer& hub, std::function<bool()> paused) : Hub(hub), Paused(std::move(paused)) {}

    void Add_Meters();
    void Add_Fire();

    // Every second while it runs: one second of EnergyTime, and the drain when it has run out.
    void Energy_Counter();
    // One drain of fire, rest, water and fish, shown; every meter run empty asks for its death,
    // and the last one asked is the death shown.
    void Energy_Down();
    // Each bar's picture by its level; below 10 per cent a bar keeps the picture it has.
    void ProgressBar_Maintain();
    void Start_Energy_Counter();
    void Stop_Energy_Counter();

    // Indexed by meter slot, 1 to 6 (Meter::Logs to Meter::Rest).
    engine::Sprite* Life_Icon[7] = {};
    engine::Sprite* Life_Bar_BG[7] = {};
    engine::ProgressBar* Life_Bar[7] = {};
    engine::Label* Life_Label[7] = {};
    engine::Vec2 Life_Home[7];
    engine::Sprite* Fire_Sprite = nullptr;
    engine::ParticleSystem* Fire_Particle = nullptr;

private:
    // The meter's label and bar from its stock.
    void Show_Meter(int slot);
    void Die(Meter::Slot meter);

    Screen_Layer& Hub;
    std::function<bool()> Paused;
};
