// The drain of the survival meters, as the island's own countdown and a task's guide hand both run
// it: every 40 seconds of the shared EnergyTime the fire and rest meters lose 2 and the water and
// fish stocks half a unit, each stopping at empty and stored at once; an empty one kills.
#pragma once

#include <functional>

#include "game/globals.h"

// One second of the shared countdown: once it has run out, drain runs and the 40 seconds start again.
void Energy_Second(const std::function<void()>& drain);

// The meter (fire, rest) 2 lower, not below 0, and stored; its level after.
int Drain_Meter(Meter::Slot meter);
// The stock (water, fish) half a unit lower, not below 0, and stored; false once it has run out.
bool Drain_Stock(Meter::Slot stock);
// The wood on the fire follows the fire meter (half of it), stored.
void Store_Fire_Wood();

// The death of that meter run empty: its reason in DethReasone, and its death screen at once.
void Die_Of(Meter::Slot meter);
