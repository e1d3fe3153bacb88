/*
 * Builds and updates the island scenery for whichever screen asks. The builders write each new
 * node straight into the caller's own pointer through a reference, so the screen can animate or
 * change it later. Both camp fire functions take picture and flame size from the same two helpers,
 * which keeps them in step.
 */
#include "game/island_backdrop.h"

#include <algorithm>

#include "game/globals.h"
#include "game/screen.h"

using namespace engine;

namespace {

std::string Fire_Picture(int wood) { return Format("MP_Fire_%d.png", wood); }
// Dividing by 10.0f keeps the fraction: 3 pieces give 0.6, 5 give 1.0, and none shrinks the flames
// to nothing.
float Flames_Scale(int wood) { return wood * 2 / 10.0f; }

}  // namespace

void Add_Sea_And_Island(Screen_Layer& screen, Backdrop_Node<Sprite> sea, Backdrop_Node<Sprite> waves,
                        Backdrop_Node<Sprite> island) {
    sea.Member = screen.Add(Sprite::create("MP_water.png"), sea.Name);
    waves.Member = screen.Add(Sprite::create("MP_water_animate.png"), waves.Name);
    island.Member = screen.Add(Sprite::create("MP_island.png"), island.Name);
    for (Sprite* s : {sea.Member, waves.Member, island.Member}) {
        s->setPosition(Screen_Layer::Centre());
        Screen_Layer::Window_Scaled(s);
    }
}

void Add_Palm(Screen_Layer& screen, Backdrop_Node<Sprite> trunk, Backdrop_Node<Sprite> crown) {
    trunk.Member = screen.Add(Sprite::create("MP_tree_1.png"), trunk.Name);
    trunk.Member->setPosition(Screen_Layer::Design(212, 280));
    Screen_Layer::Window_Scaled(trunk.Member);
    trunk.Member->setAnchorPoint({0.4f, 0});
    crown.Member = screen.Add(Sprite::create("MP_tree_2.png"), crown.Name, 0, trunk.Member);
    // A point in the trunk's picture, since the crown is its child; the crown's anchor, 0.3 of its
    // height up, lands there.
    crown.Member->setPosition(146, 293);
    crown.Member->setAnchorPoint({0.5f, 0.3f});
    crown.Member->runAction(Screen_Layer::Sway_Forever());
}

void Add_Camp_Fire(Screen_Layer& screen, Sprite*& fire, ParticleSystem*& flames) {
    // No picture shows a negative count; the flames take the count as it is.
    fire = screen.Add(Sprite::create(Fire_Picture(std::max(isFireWoodCNT, 0))), "Fire_Sprite");
    fire->setPosition(Screen_Layer::Design(85, 359));
    Screen_Layer::Window_Scaled(fire);
    flames = screen.Add(ParticleSystem::create("fire11.plist"), "Fire_Particle", 0, fire);
    flames->setPosition(69, 66);
    // This scale comes on top of the window scale of the fire, the parent node.
    flames->setScale(Flames_Scale(isFireWoodCNT));
}

// Needs the nodes made by Add_Camp_Fire. The count goes into the picture's name unchanged, so it
// must be one that has a picture.
void Show_Camp_Fire(Sprite* fire, ParticleSystem* flames, int wood) {
    fire->setTexture(Fire_Picture(wood));
    flames->setScale(Flames_Scale(wood));
}
