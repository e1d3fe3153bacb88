#include "game/hand_indication.h"

engine::Ref<Hand_Indication> Hand_Indication::create() {
    auto h = engine::make<Hand_Indication>();
    h->init();
    return h;
}

bool Hand_Indication::init() { return true; }
void Hand_Indication::OneWayMove(engine::Vec2, engine::Vec2, int, float, float, float, unsigned) {}
void Hand_Indication::HideHand() {}
void Hand_Indication::Energyshedul_hnd() {}
void Hand_Indication::EnergyUnshedul_hnd() {}
void Hand_Indication::Energy_Counter_hnd() {}
void Hand_Indication::Energy_Down_hnd() {}
