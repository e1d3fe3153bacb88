/*
 * Plays out the two endings as chains of actions, each chain's last step calling the next method.
 * For the raft, Raft_Complate sets the scene, Raft_Touch starts the sail and Reset_MainScreen
 * closes it; for the boat, Boat_Come brings the ship, Ending_Touch lets the player pick the
 * character up and Drop_Character decides whether Boat_Leaves runs. Both save Key::Reset and end
 * at Done_Popup, where a touch leads to the main screen. The sprites' visibility, opacity and
 * running actions hold the state, so the Add methods must run first.
 */
#include "game/hub/hub_escapes.h"

#include "engine/actions.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/hub/hub_buttons.h"
#include "game/hub/hub_character.h"
#include "game/hub/hub_common.h"
#include "game/hub/hub_day_cycle.h"
#include "game/hub/hub_meters.h"
#include "game/screen.h"

using namespace engine;

namespace {

constexpr Vec2 kShipArrives{1500, 611};
constexpr Vec2 kShipWaits{732, 611};
constexpr Vec2 kShipLeaves{-500, 611};

Vec2 Design(Vec2 point) { return Screen_Layer::Design(point.x, point.y); }

}  // namespace

void Hub_Escapes::Add_Panda_And_Ship() {
    Bye_Sprite = Hub.Add_Sprite("IG_PA_Panda_normal.png", "Bye_Sprite");
    Bye_Sprite->setPosition(Screen_Layer::Design(373, 477));
    Bye_Sprite->setScale(0.5f * Screen_Layer::fx(), 0.5f * Screen_Layer::fy());
    Bye_Sprite->setVisible(false);
    Bye_Eyes = Hub.Add_Sprite("IG_PA_Panda_eyeclose.png", "Bye_Eyes", 0, Bye_Sprite);
    Blink_Forever(Bye_Eyes);

    Ship_Sprite = Hub.Add_Sprite("IG_PA_ship.png", "Ship_Sprite");
    Ship_Sprite->setPosition(Design(kShipArrives));
    Screen_Layer::Window_Scaled(Ship_Sprite);
    Ship_Sprite->setVisible(false);
}

void Hub_Escapes::Add_Raft() {
    Raft_Sprite = Hub.Add_Sprite("IG_RM_Raft_16.png", "Raft_Sprite");
    Raft_Sprite->setPosition(Screen_Layer::Design(705, 542));
    Raft_Sprite->setScale(0.6f * Screen_Layer::fx(), 0.6f * Screen_Layer::fy());
    Raft_Sprite->setVisible(false);
    Raft_Char = Hub.Add_Sprite("Char_on_raft_1.png", "Raft_Char", 0, Raft_Sprite);
    Raft_Char->setPosition(280, 352);
    Raft_Char->setScale(1.4f);
    Raft_Char_Eyes = Hub.Add_Sprite("Char_on_raft_2.png", "Raft_Char_Eyes", 0, Raft_Char);
    Blink_Forever(Raft_Char_Eyes);
}

void Hub_Escapes::Add_End_Popups() {
    Done_Popup = Add_Centred_Popup(Hub, "IG_PA_Gamecomplate.png", "Done_Popup");
    Boat_Popup = Add_Centred_Popup(Hub, "PA_IS_Boat.png", "Boat_Popup");
}

void Hub_Escapes::Raft_Complate() {
    Day_Cycle.Put_Cards_Away();
    Buttons.Put_Play_Row_Away();
    Buttons.Raft_Btn->setVisible(false);
    Character.Char_Sprite->setVisible(false);
    Bye_Sprite->setVisible(true);
    Raft_Sprite->setVisible(true);
    Vec2 raft = Raft_Sprite->getPosition();
    // The hand repeats its move until Raft_Touch hides it.
    Hub.Guide_Hand->OneWayMove({.From = raft,
                                .To = raft + Vec2(50, 30),
                                .Angle = -30,
                                .Delay = 4.0f,
                                .Move_Time = 1.0f,
                                .Scale = 0.8f,
                                .Times = Node::kRepeatForever});
}

// The raft exists hidden from Add_Raft on, so visibility is checked as well as the hit. A tap on
// the raft once it sails returns false, just as a miss does.
bool Hub_Escapes::Raft_Touch() {
    if (!Hub.Hit(Raft_Sprite) || !Raft_Sprite->isVisible() || Raft_Sprite->getOpacity() != 255) return false;
    // Anything but 255 ignores the taps that come while the raft sails.
    Raft_Sprite->setOpacity(254);
    Hub.Guide_Hand->HideHand();
    Panda_Haand_Animation();
    return true;
}

void Hub_Escapes::Panda_Haand_Animation() {
    Screen_Layer::Play_Effect("boat_water.mp3");
    Bye_Sprite->runAction(repeatForever(animate(frameNames("IG_PA_Panda_Byby_%d.png", 1, 6), 0.1)));
    // The panda's wave loops every 0.6 s without end, so it is the raft's 8 s move that times the
    // popup.
    Raft_Sprite->runAction(
        sequence({moveTo(8.0, Screen_Layer::Design(1500, 1000)), callFunc([this] { Reset_MainScreen(); })}));
}

void Hub_Escapes::Reset_MainScreen() {
    Game_DonePopup();
    Meters.Stop_Energy_Counter();
    // Game_DonePopup leaves the enabling of touches to an action on the hub, which runs after this
    // line. Enabled directly there, touches would be switched off again here and the popup could
    // not be tapped.
    Screen_Layer::Touch_Disable();
    // Saved as the popup comes in, not when it is tapped, so the ending counts even if the player
    // never taps.
    Save_Key(Key::Reset, true);
}

void Hub_Escapes::End_Popup_Come(Sprite* popup) {
    popup->setVisible(true);
    // The popup was built at the centre already, so the move changes nothing there and only the
    // fade is seen.
    popup->runAction(spawn({fadeTo(0.2, 255), moveTo(0.2, Screen_Layer::Centre())}));
    Hub.runAction(callFunc([] { Screen_Layer::Touch_Enable(); }));
}

void Hub_Escapes::Game_DonePopup() { End_Popup_Come(Done_Popup); }

void Hub_Escapes::Boat_Come() {
    Screen_Layer::Play_Effect("boat_engine.mp3");
    Buttons.Out_Button();
    Buttons.Keep_All_Away();
    // Only the timer stops: a walk already under way ends within its 2 s, before the ship's 4 s
    // are over.
    Character.Stop_Auto_Walk();
    Ship_Sprite->setVisible(true);
    // Placing the ship first makes it start from x 1500 whatever its position was.
    Ship_Sprite->runAction(sequence({place(Design(kShipArrives)), moveTo(4.0, Design(kShipWaits)),
                                     callFunc([this] { Game_BoatPopup(); })}));
}

void Hub_Escapes::Game_BoatPopup() { End_Popup_Come(Boat_Popup); }

void Hub_Escapes::Ending_Touch() {
    if (Done_Popup->isVisible()) {
        Meters.Stop_Energy_Counter();
        // Touches go off before leaving, so a second tap cannot ask for the main screen again.
        Screen_Layer::Touch_Disable();
        Hub.Leave(Screen_Id::Main_Screen, 1.0f);
    } else if (Boat_Popup->isVisible()) {
        // This touch only puts the popup away; it takes another to pick the character up.
        Point_At_Boat();
    } else if (Hub.Hit(Character.Char_Sprite) && Ship_Sprite->isVisible() &&
               Ship_Sprite->getNumberOfRunningActions() == 0) {
        Hub.Guide_Hand->HideHand();
        Character.Hold();
    }
}

void Hub_Escapes::Point_At_Boat() {
    // With the counter stopped no meter can run out and bring the death screen while he is being
    // dragged.
    Meters.Stop_Energy_Counter();
    Boat_Popup->setVisible(false);
    Hub.Guide_Hand->OneWayMove({.From = Character.Char_Sprite->getPosition(),
                                .To = Design(kShipWaits),
                                .Angle = -30,
                                .Delay = 0.2f,
                                .Move_Time = 1.0f,
                                .Scale = 0.8f,
                                .Times = Node::kRepeatForever});
}

void Hub_Escapes::Drop_Character(bool released) {
    // Let go before the outcome is known, so that neither branch leaves him held.
    Character.Let_Go();
    // The two bounding boxes need only overlap; the finger itself may be beside the ship. A
    // cancelled touch sends him back even from over it.
    if (released && Character.Char_Sprite->getBoundingBox().intersectsRect(Ship_Sprite->getBoundingBox()))
        return Boat_Leaves();
    Character.Back_To_Right_Spot();
}

void Hub_Escapes::Boat_Leaves() {
    // Touches stay off for the 4 s sail, until the popup's own action enables them.
    Screen_Layer::Touch_Disable();
    Character.Char_Sprite->setVisible(false);
    // Ending_Touch tests him by Hit without asking whether he is visible, so he is moved away as
    // well as hidden.
    Character.Char_Sprite->setPosition(Hand_Indication::kOutOfSight, Hand_Indication::kOutOfSight);
    Screen_Layer::Play_Effect("boat_engine.mp3");
    Ship_Sprite->runAction(sequence({moveTo(4.0, Design(kShipLeaves)), callFunc([this] {
                                         // Being rescued ends the game as the raft does: the next
                                         // game from the main menu starts on day 1.
                                         Save_Key(Key::Reset, true);
                                         Game_DonePopup();
                                     })}));
}
