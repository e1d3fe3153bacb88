/*
 * Moves the character between two fixed spots, with his sprite's tag as the record of the spot he
 * stands at or is walking to. Taps and the ten-second timer both end in Walk_To, whose last action
 * calls Character_Normal to stand him still. Holding him stops his actions, so that Follow alone
 * sets his position.
 */
#include "game/hub/hub_character.h"

#include "engine/actions.h"
#include "game/hub/hub_common.h"
#include "game/screen.h"

using namespace engine;

namespace {

// The character's two spots on the beach, by its tag.
constexpr Vec2 kRightSpot{440, 225};
constexpr Vec2 kLeftSpot{163, 204};
constexpr int kRightTag = 1;
constexpr int kLeftTag = 0;

}  // namespace

void Hub_Character::Add_Character() {
    Char_Sprite = Hub.Add_Sprite("Char_normal.png", "Char_Sprite");
    Char_Sprite->setPosition(Screen_Layer::Design(kRightSpot.x, kRightSpot.y));
    // The picture faces right; a negative x scale mirrors it for the right-hand spot.
    Char_Sprite->setScale(-0.78f * Screen_Layer::fx(), 0.8f * Screen_Layer::fy());
    Char_Sprite->setAnchorPoint({0.4f, 0});
    Char_Sprite->setTag(kRightTag);
    Char_Eyes = Hub.Add_Sprite("Char_eye_close.png", "Char_Eyes", 0, Char_Sprite);
    Blink_Forever(Char_Eyes);
}

// The tag changes as a walk starts, so during a walk to the right another tap on his right does
// nothing, while one on his left turns him round.
void Hub_Character::Walk_Touch(Vec2 at) {
    int tag = Char_Sprite->getTag();
    if (at.x > Char_Sprite->getPositionX()) {
        if (tag != kLeftTag) return;
        Walk_To(kRightTag);
    } else {
        if (tag != kRightTag) return;
        Walk_To(kLeftTag);
    }
    Start_Auto_Walk();
}

void Hub_Character::Start_Auto_Walk() {
    // Taking the old timer off first starts the ten seconds afresh.
    Stop_Auto_Walk();
    Hub.schedule([this](float) { Character_AutoWalk(); }, "Character_AutoWalk", 10.0f);
}

void Hub_Character::Stop_Auto_Walk() { Hub.unschedule("Character_AutoWalk"); }

void Hub_Character::Character_AutoWalk() {
    if (Held()) return;
    Walk_To(Char_Sprite->getTag() == kRightTag ? kLeftTag : kRightTag);
}

void Hub_Character::Walk_To(int tag) {
    Vec2 spot = tag == kRightTag ? kRightSpot : kLeftSpot;
    Char_Sprite->setTag(tag);
    Char_Sprite->setScaleX((tag == kRightTag ? -0.78f : 0.78f) * Screen_Layer::fx());
    // The walking frames repeat for ever, so the old loop and move must go before new ones start.
    Char_Sprite->stopAllActions();
    Character_Walk();
    Char_Sprite->runAction(
        sequence({moveTo(2.0, Screen_Layer::Design(spot.x, spot.y)), callFunc([this] { Character_Normal(); })}));
}

void Hub_Character::Character_Walk() {
    Char_Sprite->runAction(repeatForever(animate(frameNames("Char_Walk_%d.png", 1, 8), 0.1)));
}

void Hub_Character::Character_Normal() {
    Char_Sprite->stopAllActions();
    Char_Sprite->setTexture("Char_stand.png");
}

// A move left running would pull him away from the finger.
void Hub_Character::Hold() {
    Character_Normal();
    Drag_Active = 1;
}

void Hub_Character::Follow(Vec2 at) { Char_Sprite->setPosition(at); }

void Hub_Character::Back_To_Right_Spot() {
    Char_Sprite->setPosition(Screen_Layer::Design(kRightSpot.x, kRightSpot.y));
    Char_Sprite->setTag(kRightTag);
    Char_Sprite->setScaleX(-0.78f * Screen_Layer::fx());
}
