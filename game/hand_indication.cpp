/*
 * Animates one hand sprite along a path and, separately, ticks the energy countdown once a second.
 * OneWayMove queues the whole motion as a single action, which HideHand can cut short. The
 * countdown runs only between Energyshedul_hnd and EnergyUnshedul_hnd.
 */
#include "game/hand_indication.h"

#include "engine/actions.h"
#include "game/globals.h"
#include "game/meter_drain.h"
#include "game/screen.h"

using namespace engine;

namespace {

const Vec2 kHandAway{Hand_Indication::kOutOfSight, Hand_Indication::kOutOfSight};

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
    // The hand waits out Delay here unseen, relying on the zero opacity that init and HideHand
    // leave.
    Hand_Sprite->setPosition(path.From);
    Hand_Sprite->setRotation(static_cast<float>(path.Angle));
    Hand_Sprite->setScale((Screen_Layer::fx() + Screen_Layer::fy()) * 0.5f * path.Scale);
    // Each round lasts Move_Time plus 0.5 seconds, and place returns the hand for the next. With
    // Delay 1, Move_Time 1 and Times 2, it is put away after 4 seconds.
    auto oneWay = sequence({fadeTo(0, 255), moveTo(path.Move_Time, path.To), fadeTo(0.5, 0), place(path.From)});
    Hand_Sprite->runAction(
        sequence({delayTime(path.Delay), repeat(oneWay, path.Times), fadeTo(0, 0), place(kHandAway)}));
}

void Hand_Indication::HideHand() {
    // Stopped first, or a running action would move and show the hand again.
    Hand_Sprite->stopAllActions();
    Hand_Sprite->setOpacity(0);
    Hand_Sprite->setPosition(kHandAway);
}

void Hand_Indication::Energyshedul_hnd() {
    schedule([this](float) { Energy_Counter_hnd(); }, "Energy_Counter_hnd", 1.0f);
}

void Hand_Indication::EnergyUnshedul_hnd() { unschedule("Energy_Counter_hnd"); }

void Hand_Indication::Energy_Counter_hnd() {
    Energy_Second([this] { Energy_Down_hnd(); });
}

void Hand_Indication::Energy_Down_hnd() {
    // Each return leaves the later meters undrained.
    if (Drain_Meter(Meter::Fire) <= 0) return Die_Of(Meter::Fire);
    if (Drain_Meter(Meter::Rest) <= 0) return Die_Of(Meter::Rest);
    Store_Fire_Wood();
    if (!Drain_Stock(Meter::Water)) return Die_Of(Meter::Water);
    if (!Drain_Stock(Meter::Fish)) return Die_Of(Meter::Fish);
}
