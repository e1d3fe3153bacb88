#include "game/popup.h"

#include "engine/actions.h"
#include "game/screen.h"

using namespace engine;

void Popup::Setup() const {
    Panel->setPosition(Screen_Layer::W() * 0.5f, Screen_Layer::H() * 0.5f - 100 * Screen_Layer::fy());
    Screen_Layer::Window_Scaled(Panel);
    Panel->setOpacity(0);
    Panel->setVisible(false);
    Label->setColor(kBlack);
    Label->setOpacity(0);
    if (Close) Close->setOpacity(0);
}

// Motions on one node add up, so a popup called again while it comes in starts over from where
// it is rather than adding a second way to the centre.
void Popup::Come(float delay) const {
    Screen_Layer::Touch_Disable();
    Panel->stopAllActions();
    Panel->setVisible(true);
    Panel->runAction(sequence({delayTime(delay), spawn({fadeTo(0.2, 255), moveTo(0.2, Screen_Layer::Centre())})}));
    Label->runAction(sequence({delayTime(delay), fadeTo(0.2, 255), callFunc([] { Screen_Layer::Touch_Enable(); })}));
    if (Close) Close->runAction(sequence({delayTime(delay), fadeTo(0.2, 255)}));
}

void Popup::Go(std::function<void()> then) const {
    if (!then) then = [] { Screen_Layer::Touch_Enable(); };
    Screen_Layer::Touch_Disable();
    Panel->stopAllActions();
    Vec2 below{Screen_Layer::W() * 0.5f, Screen_Layer::H() * 0.5f - 50};
    Panel->runAction(sequence({spawn({fadeTo(0.2, 0), moveTo(0.2, below)}), hide()}));
    Label->runAction(sequence({fadeTo(0.2, 0), callFunc(std::move(then))}));
    if (Close) Close->runAction(fadeTo(0.2, 0));
}

bool Popup::Shown() const { return Panel && Panel->isVisible() && Panel->getOpacity() == 255; }
