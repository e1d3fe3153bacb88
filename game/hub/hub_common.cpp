/*
 * Shared builders for the hub: one sets a pair of eyes blinking, the other makes a popup that
 * waits unseen.
 */
#include "game/hub/hub_common.h"

#include "engine/actions.h"
#include "engine/random.h"
#include "game/screen.h"

using namespace engine;

namespace {

// 1, 2 or 3 seconds.
float Blink_Wait() { return static_cast<float>(randomBelow(3) + 1); }

}  // namespace

// The eyes must already have a parent, whose size places them.
void Blink_Forever(Sprite* eyes) {
    Size face = eyes->getParent()->getContentSize();
    eyes->setPosition(face.width * 0.5f, face.height * 0.5f);
    eyes->setVisible(false);
    // With waits of 2 and 3 a round lasts 2 + 0.2 + 3 = 5.2 s.
    float open = Blink_Wait();
    float closedAgain = Blink_Wait();
    eyes->runAction(repeatForever(sequence({delayTime(open), show(), delayTime(0.2), hide(), delayTime(closedAgain)})));
}

Sprite* Add_Centred_Popup(Screen_Layer& hub, const char* picture, const char* name) {
    Sprite* popup = hub.Add_Sprite(picture, name, 5);
    popup->setPosition(Screen_Layer::Centre());
    Screen_Layer::Window_Scaled(popup);
    popup->setOpacity(0);
    popup->setVisible(false);
    return popup;
}
