/*
 * Shows the day on two stacked cards and hands out the coin reward. Day_ChangeEffect writes the
 * old day on one card and the new day on the other, then unfolds the second over the first and
 * calls the buttons back. The reward runs from Add_Coin_Popup, which fixes the amount, through
 * Coin_Popoup_Come to Coin_Touch, which pays it out once the close button is hit.
 */
#include "game/hub/hub_day_cycle.h"

#include "engine/actions.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/hub/hub_buttons.h"
#include "game/hub/hub_common.h"
#include "game/screen.h"

using namespace engine;

namespace {

constexpr const char* kFont = "BradBunR.ttf";

}  // namespace

void Hub_Day_Cycle::Add_Day_Cards() {
    Day_Card = Hub.Add_Sprite("MP_days.png", "Day_Card", 5);
    Day_Card->setPosition(Screen_Layer::Design(512, 725));
    Screen_Layer::Button_Scaled(Day_Card);
    Size card = Day_Card->getContentSize();
    Day_Label = Hub.Add(Label::create(Format(tr("Day %d"), DayCNT), kFont, 50), "Day_Label", 0, Day_Card);
    Day_Label->setPosition(card.width * 0.5f, card.height * 0.5f);

    // Flat until the day changes, then it unfolds upwards over the old card.
    Day_Card_New = Hub.Add_Sprite("MP_days.png", "Day_Card_New", 5);
    Day_Card_New->setPosition(Screen_Layer::Design(512, 694));
    Day_Card_New->setScale(Scale_XY * Screen_Layer::fx(), 0);
    // Anchored on its bottom edge, the card grows upwards only; its foot is 725 - 694 = 31 design
    // units below the old card's centre.
    Day_Card_New->setAnchorPoint({0.5f, 0});
    Day_Label_New = Hub.Add(Label::create(Format(tr("Day %d"), DayCNT), kFont, 50), "Day_Label_New", 0, Day_Card_New);
    Day_Label_New->setPosition(card.width * 0.5f, card.height * 0.5f);
}

// DayCNT must already be the new day: at 5 the old card reads 4 and the new one 5.
void Hub_Day_Cycle::Day_ChangeEffect() {
    Buttons.Put_Away();
    Day_Label->setString(Format(tr("Day %d"), DayCNT - 1));
    Day_Label_New->setString(Format(tr("Day %d"), DayCNT));
    // The buttons start back after 1.0 + 0.5 = 1.5 s and need another 0.2 s to arrive.
    Day_Card_New->runAction(sequence({delayTime(1.0), scaleTo(0.5, Screen_Layer::fx(), Screen_Layer::fy()),
                                      callFunc([this] { Buttons.Come_Button(); })}));
}

// For Day_Card this is 300 design units above its usual 725.
void Hub_Day_Cycle::Put_Cards_Away() {
    Day_Card->setPosition(Screen_Layer::Design(512, 1025));
    Day_Card_New->setPosition(Screen_Layer::Design(512, 1025));
}

void Hub_Day_Cycle::Add_Coin_Popup() {
    Coin_Popup = Add_Centred_Popup(Hub, "CM_Obtain_PopUp_10.png", "Coin_Popup");
    // Drawn once and kept, so the amount on the label is the amount Collect_Coins adds.
    Coin_Amount = randomBit() ? 2 : 1;
    Size popup = Coin_Popup->getContentSize();
    const char* earned = trn("Earned %d Coin.", "Earned %d Coins.", static_cast<unsigned long>(Coin_Amount));
    Coin_Label = Hub.Add(Label::create(Format(earned, Coin_Amount), kFont, 40),
                         "Coin_Label", 0, Coin_Popup);
    Coin_Label->setPosition(popup.width * 0.5f + 30, popup.height * 0.5f);
    Coin_Label->setColor(kBlack);
    Coin_Label->setOpacity(0);
    Coin_Close = Hub.Add_Sprite("CM_close.png", "Coin_Close", 0, Coin_Popup);
    Coin_Close->setPosition(404, 110);
}

void Hub_Day_Cycle::Coin_Popoup_Come() { Popup{Coin_Popup, Coin_Label, Coin_Close}.Come(); }

void Hub_Day_Cycle::Coin_Touch() {
    if (Hub.Hit(Coin_Close)) Collect_Coins();
}

// The coins fly to the coin button; the popup goes out of reach.
void Hub_Day_Cycle::Collect_Coins() {
    auto coins = Hub.Add(ParticleSystem::create("CoinFollower.plist"), "Coin_Particle", 10);
    coins->setScale((Screen_Layer::fx() + Screen_Layer::fy()) * 0.5f);
    coins->setPosition(Coin_Popup->getPosition());
    Screen_Layer::Play_Effect("Coin collect.mp3");
    // The particles remove themselves on reaching the button, after one second.
    coins->runAction(sequence({moveTo(1.0, Buttons.Coin_Btn->getPosition()), removeSelf()}));
    // The coins are added at once, without waiting for the particles to land.
    Change_Coins(Coin_Amount);
    Screen_Layer::Tap_Sound();
    // Coin_Shown reads this visibility, so hiding the popup also ends the reward's hold on the
    // touches.
    Coin_Popup->setVisible(false);
    Coin_Popup->setPosition(Hand_Indication::kOutOfSight, Hand_Indication::kOutOfSight);
}
