// The island as the hub, the results and the rest screen show it, built into a screen in its
// drawing order: the sea, its waves and the island, then (after what stands behind the palm) the
// palm with its swaying crown, and the camp fire. Each screen names the nodes after its members:
//
//   Add_Sea_And_Island(*this, {Water_BG, "Water_BG"}, {Water_Animate, "Water_Animate"}, ...);
#pragma once

#include "engine/particles.h"
#include "engine/sprite.h"

class Screen_Layer;

// A screen's member and the name its node takes.
template <typename T>
struct Backdrop_Node {
    T*& Member;
    const char* Name;
};

// The sea, its waves and the island, at the window centre and window-scaled.
void Add_Sea_And_Island(Screen_Layer& screen, Backdrop_Node<engine::Sprite> sea, Backdrop_Node<engine::Sprite> waves,
                        Backdrop_Node<engine::Sprite> island);
// The palm on the island's left, its crown swaying on the trunk.
void Add_Palm(Screen_Layer& screen, Backdrop_Node<engine::Sprite> trunk, Backdrop_Node<engine::Sprite> crown);
// The camp fire, "Fire_Sprite" with its flames "Fire_Particle", as big as isFireWoodCNT says.
void Add_Camp_Fire(Screen_Layer& screen, engine::Sprite*& fire, engine::ParticleSystem*& flames);
// The fire's picture and flames for that many pieces of wood.
void Show_Camp_Fire(engine::Sprite* fire, engine::ParticleSystem* flames, int wood);
