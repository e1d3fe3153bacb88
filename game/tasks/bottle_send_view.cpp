/*
 * Runs the drag of a message card into the bottle and the sending that follows. A touch hides the
 * card and shows Drag_Msg in its place, and Drop_Message then either fills the bottle or sends the
 * card home. Chosen_Msg names the card that is off the board, 0 for none, and Is_Dragging tells
 * whether it is in the hand or already in the bottle. Slide_Buttons keeps the offered way out in
 * step: back while the bottle is empty, done once it holds a message.
 */
#include "game/tasks/bottle_send_view.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/audio.h"
#include "game/hand_indication.h"

using namespace engine;

namespace {

constexpr float kOut = Hand_Indication::kOutOfSight;

// Where each card hangs on the board by its top; design points.
constexpr Vec2 kCardPlaces[BottleSend_View::kCards] = {{510, 542}, {711, 543}, {536, 340}, {772, 350}};
// Both buttons share these two places: the one in use stands at kShown while the other waits at
// kHidden, off to the right.
constexpr Vec2 kShown{960, 712};
constexpr Vec2 kHidden{1300, 712};

}  // namespace

bool BottleSend_View::init() {
    Bg_Sprite = Add(Sprite::create("IG_BV_BG.png"), "Bg_Sprite");
    Bg_Sprite->setPosition(Centre());
    Window_Scaled(Bg_Sprite);

    Bottle_Sprite = Add(Sprite::create("IG_BV_Bottle_1.png"), "Bottle_Sprite");
    Bottle_Sprite->setPosition(Design(270, 386));
    Window_Scaled(Bottle_Sprite);

    Add_Cards();
    Add_Buttons();
    return true;
}

void BottleSend_View::Add_Cards() {
    for (int n = 1; n <= kCards; ++n) {
        Msg_Card[n] = Add(Sprite::create(Format("IG_BV_Message_%d.png", n)), Format("Msg_Card[%d]", n));
        Msg_Card[n]->setPosition(Design(kCardPlaces[n - 1].x, kCardPlaces[n - 1].y));
        Window_Scaled(Msg_Card[n]);
        // The position now means the card's top edge, so a card folded to height 0 opens downwards
        // from where it hangs.
        Msg_Card[n]->setAnchorPoint({0.5f, 1.0f});
    }
    Drag_Msg = Add(Sprite::create("IG_BV_massage.png"), "Drag_Msg");
    Drag_Msg->setPosition(kOut, kOut);
    Window_Scaled(Drag_Msg);
    Drag_Msg->setOpacity(0);
    Chosen_Msg = 0;
}

void BottleSend_View::Add_Buttons() {
    Btn_Done = Add(Sprite::create("Btn_done.png"), "Btn_Done");
    Btn_Done->setPosition(Design(kHidden.x, kHidden.y));
    Button_Scaled(Btn_Done);
    Btn_Back = Add(Sprite::create("Btn_Back.png"), "Btn_Back");
    Btn_Back->setPosition(Design(kShown.x, kShown.y));
    Button_Scaled(Btn_Back);
}

void BottleSend_View::Replace_Back() { Replace_MainPA(); }

void BottleSend_View::Replace_GoBottle() { Leave_For(Screen_Id::BottleThrou_View, 1.0f); }

bool BottleSend_View::Pressable(Sprite* button) const { return Hit(button) && button->getNumberOfRunningActions() == 0; }

bool BottleSend_View::onTouchesBegan(const Touch&) {
    if (Pressable(Btn_Back)) {
        Back_Tapped();
    } else if (Pressable(Btn_Done)) {
        Send_Bottle();
    }
    // A second finger during a drag must not pick another card, as that would change Chosen_Msg
    // under the first.
    if (Is_Dragging) return true;
    for (int n = 1; n <= kCards; ++n) {
        // Full opacity marks a card that hangs on the board. Pick_Card sets the taken one to 0, so
        // its empty place does not answer.
        if (!Hit(Msg_Card[n]) || Msg_Card[n]->getOpacity() != 255) continue;
        Pick_Card(n);
        break;
    }
    return true;
}

void BottleSend_View::Back_Tapped() {
    EnergyUnshedul();
    // Input goes off before the press animation, whose end leaves the screen, so no other tap gets
    // in between.
    Touch_Disable();
    Press(Btn_Back, Press_Animation(0.1f, [this] { Replace_Back(); }));
}

// A bottle goes only from the stock: with none the done button does nothing.
void BottleSend_View::Send_Bottle() {
    if (MPRemainLifeINT[Meter::Bottles] < 1) return;
    EnergyUnshedul();
    // The throw is counted and the bottle taken before the flight starts, so both are stored
    // although the screen is left a second later.
    Save_Key(Key::BottleThrueCNT, Read_Key(Key::BottleThrueCNT) + 1, Flush::No);
    MPRemainLifeINT[Meter::Bottles] = std::max(MPRemainLifeINT[Meter::Bottles] - 1, 0);
    Save_Global(MPRemainLifeINT[Meter::Bottles]);
    Touch_Disable();
    Press(Btn_Done, Press_Animation(0.1f));
    // Lifted in front, since the cards and buttons were added after the bottle and would cover it
    // on its way across the board.
    Bottle_Sprite->setLocalZOrder(25);
    // The move and the turn share one second; when both are done the callback starts the change to
    // the throwing screen.
    Bottle_Sprite->runAction(sequence({spawn({moveTo(1.0, Design(1300, 768)), rotateBy(1.0, 360)}),
                                       callFunc([this] { Replace_GoBottle(); })}));
}

// A card taken while another is in the bottle empties the bottle and puts that one back.
void BottleSend_View::Pick_Card(int n) {
    Play_Effect("LogCollect.mp3");
    Is_Dragging = true;
    Msg_Card[n]->setScaleY(0);
    Msg_Card[n]->setOpacity(0);
    Drag_Msg->setPosition(Touch_Pos);
    Drag_Msg->setOpacity(255);
    // Chosen_Msg still names the earlier card here and takes the new number in the last line. With
    // card 2 in the bottle and card 3 touched, the back button returns, card 2 unfolds on the
    // board, and Chosen_Msg becomes 3.
    if (Chosen_Msg != 0) {
        Slide_Buttons(false);
        Msg_Card[Chosen_Msg]->runAction(scaleTo(0.2, Scale_XY * fx(), fy()));
        Msg_Card[Chosen_Msg]->setOpacity(255);
    }
    Bottle_Sprite->setTexture("IG_BV_Bottle_1.png");
    Chosen_Msg = n;
}

// With a message in the bottle the done button takes the back button's place, and back again.
void BottleSend_View::Slide_Buttons(bool messageIn) {
    // A slide still under way is dropped, so that two moves do not pull one button different ways;
    // the new slide starts from where the button stands.
    Btn_Back->stopAllActions();
    Btn_Done->stopAllActions();
    Vec2 back = messageIn ? kHidden : kShown;
    Vec2 done = messageIn ? kShown : kHidden;
    Btn_Back->runAction(moveTo(1.0, Design(back.x, back.y)));
    Btn_Done->runAction(moveTo(1.0, Design(done.x, done.y)));
}

void BottleSend_View::onTouchesMoved(const Touch&) {
    if (Is_Dragging) Drag_Msg->setPosition(Touch_Pos);
}

void BottleSend_View::onTouchesEnded(const Touch&) { Drop_Message(true); }
void BottleSend_View::onTouchesCancelled(const Touch&) { Drop_Message(false); }

void BottleSend_View::Drop_Message(bool released) {
    if (!Is_Dragging) return;
    Is_Dragging = false;
    // As long as the way back in Message_Returns takes: 0.1 s of gliding and 0.1 s of unfolding.
    Lock_Input(0.2f);
    // The bottle counts as one point, its position, which the message's box must cover; touching
    // the bottle's edge is not enough.
    if (released && Drag_Msg->getBoundingBox().containsPoint(Bottle_Sprite->getPosition()))
        Message_In();
    else
        Message_Returns();
}

void BottleSend_View::Message_In() {
    Slide_Buttons(true);
    // Chosen_Msg keeps its number, which is how a later Pick_Card knows that a card has to go back
    // to the board.
    Drag_Msg->setPosition(kOut, kOut);
    Bottle_Sprite->setTexture("IG_BV_Bottle_2.png");
}

void BottleSend_View::Message_Returns() {
    Sprite* card = Msg_Card[Chosen_Msg];
    Drag_Msg->runAction(sequence({moveTo(0.1, card->getPosition()), moveTo(0, {kOut, kOut})}));
    // Opaque at once but still folded flat, so the card shows when it unfolds, just after the
    // message has reached it.
    card->setOpacity(255);
    card->runAction(sequence({delayTime(0.1), scaleTo(0.1, Scale_XY * fx(), fy())}));
    Chosen_Msg = 0;
}
