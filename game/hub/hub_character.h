// The character on the hub's beach: he stands at one of two spots (his tag: 1 the right-hand spot,
// facing left; 0 the left-hand one, facing right), walks to the other when the player taps that
// side of him and by himself every ten seconds, and can be held and dragged (to the rescue boat).
#pragma once

#include "engine/sprite.h"

class Screen_Layer;

class Hub_Character {
public:
    explicit Hub_Character(Screen_Layer& hub) : Hub(hub) {}

    void Add_Character();

    // A tap on the side of him away from where he stands walks him there; the idle walk then
    // comes ten seconds after the player's.
    void Walk_Touch(engine::Vec2 at);
    void Start_Auto_Walk();
    void Stop_Auto_Walk();
    // The idle walk, every ten seconds: to the other spot, unless the player holds him.
    void Character_AutoWalk();
    void Character_Walk();
    void Character_Normal();

    // The player's finger holds him (he stops any walk), moves him and lets him go.
    void Hold();
    bool Held() const { return Drag_Active == 1; }
    void Follow(engine::Vec2 at);
    void Let_Go() { Drag_Active = 0; }
    // At once on the right-hand spot, facing the way that spot faces.
    void Back_To_Right_Spot();

    engine::Sprite* Char_Sprite = nullptr;
    engine::Sprite* Char_Eyes = nullptr;
    int Drag_Active = 0;

private:
    void Walk_To(int tag);

    Screen_Layer& Hub;
};
