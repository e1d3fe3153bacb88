#include "game/hand_indication.h"

#include <algorithm>

#include "engine/actions.h"
#include "game/globals.h"
#include "game/screen.h"
#include "game/screen_map.h"

using namespace engine;

namespace {

const Vec2 kHandAway{Hand_Indication::kOutOfSight, Hand_Indication::kOutOfSight};

// Meters and stocks stop at empty, and the empty one is stored like any other level: what is on
// disk is always what the game holds, also across the death screen that follows.
int Drain_Meter(int slot) {
    MPRemainLifeINT[slot] = std::max(MPRemainLifeINT[slot] - 2, 0);
    Save_Global(MPRemainLifeINT[slot]);
    return MPRemainLifeINT[slot];
}

// False when the stock ran out.
bool Drain_Stock(int slot) {
    MPRemainLifeFLT[slot] = std::max(MPRemainLifeFLT[slot] - 0.5f, 0.0f);
    Save_Global(MPRemainLifeFLT[slot]);
    return MPRemainLifeFLT[slot] > 0;
}

void Store_Fire_Wood() {
    isFireWoodCNT = MPRemainLifeINT[Meter::Fire] / 2;
    Save_Global(isFireWoodCNT);
}

void Die(int reason, int type) {
    DethReasone = reason;
    Replace_With_Death(type);
}

}  // namespace

Ref<Hand_Indication> Hand_Indication::create() { return Build_Layer<Hand_Indication>(); }

bool Hand_Indication::init() {
    auto hand = Sprite::create("Hand_Indication.png");
    hand->setName("Hand_Sprite");
    hand->setAnchorPoint({0.3f, 1.0f});
    hand->setScale(0 * Screen_Layer::fx(), 0 * Screen_Layer::fy());
    hand->setOpacity(0);
    hand->setPosition(kHandAway);
    addChild(hand.get(), 0);
    Hand_Sprite = hand.get();
    return true;
}

void Hand_Indication::OneWayMove(const Path& path) {
    Hand_Sprite->setPosition(path.From);
    Hand_Sprite->setRotation(static_cast<float>(path.Angle));
    Hand_Sprite->setScale((Screen_Layer::fx() + Screen_Layer::fy()) * 0.5f * path.Scale);
    auto oneWay = sequence({fadeTo(0, 255), moveTo(path.Move_Time, path.To), fadeTo(0.5, 0), place(path.From)});
    Hand_Sprite->runAction(
        sequence({delayTime(path.Delay), repeat(oneWay, path.Times), fadeTo(0, 0), place(kHandAway)}));
}

void Hand_Indication::HideHand() {
    Hand_Sprite->stopAllActions();
    Hand_Sprite->setOpacity(0);
    Hand_Sprite->setPosition(kHandAway);
}

void Hand_Indication::Energyshedul_hnd() {
    schedule([this](float) { Energy_Counter_hnd(); }, "Energy_Counter_hnd", 1.0f);
}

void Hand_Indication::EnergyUnshedul_hnd() { unschedule("Energy_Counter_hnd"); }

void Hand_Indication::Energy_Counter_hnd() {
    if (--EnergyTime > 0) return;
    Energy_Down_hnd();
    EnergyTime = 40;
}

void Hand_Indication::Energy_Down_hnd() {
    if (Drain_Meter(5) <= 0) return Die(5, 1);
    if (Drain_Meter(6) < 1) return Die(6, 4);
    Store_Fire_Wood();
    if (!Drain_Stock(3)) return Die(3, 2);
    if (!Drain_Stock(4)) return Die(8, 3);  // hunger
}
