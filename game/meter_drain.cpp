#include "game/meter_drain.h"

#include <algorithm>

#include "game/screen_map.h"

namespace {

constexpr int kPeriod = 40;

// Meters and stocks stop at empty, and the empty one is stored like any other level: what is on
// disk is always what the game holds, also across the death screen that follows.
constexpr int kMeterStep = 2;
constexpr float kStockStep = 0.5f;

}  // namespace

void Energy_Second(const std::function<void()>& drain) {
    if (--EnergyTime > 0) return;
    drain();
    EnergyTime = kPeriod;
}

int Drain_Meter(Meter::Slot meter) {
    MPRemainLifeINT[meter] = std::max(MPRemainLifeINT[meter] - kMeterStep, 0);
    Save_Global(MPRemainLifeINT[meter]);
    return MPRemainLifeINT[meter];
}

bool Drain_Stock(Meter::Slot stock) {
    MPRemainLifeFLT[stock] = std::max(MPRemainLifeFLT[stock] - kStockStep, 0.0f);
    Save_Global(MPRemainLifeFLT[stock]);
    return MPRemainLifeFLT[stock] > 0;
}

void Store_Fire_Wood() {
    isFireWoodCNT = MPRemainLifeINT[Meter::Fire] / 2;
    Save_Global(isFireWoodCNT);
}

// The death screen's type picks its picture; the reason, its message (hunger has its own).
void Die_Of(Meter::Slot meter) {
    struct Death {
        int reason, type;
    };
    Death death{};
    switch (meter) {
        case Meter::Fire: death = {5, 1}; break;
        case Meter::Rest: death = {6, 4}; break;
        case Meter::Water: death = {3, 2}; break;
        case Meter::Fish: death = {8, 3}; break;
        default: return;
    }
    DethReasone = death.reason;
    Replace_With_Death(death.type);
}
