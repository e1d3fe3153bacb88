/*
 * Runs the fishing: fish cross the water in lanes while the player throws a swinging spear or
 * grabs with the panda's hand. Tool_Mode says which of them a tap on the water uses, and the tags
 * on the two sprites say whether they are ready. A throw goes from Throw_Spear through the
 * scheduled Check_Fishing to Spear_Reset; Grab chains Panda_Catch, Panda_WightCheck and
 * Panda_Reset. Both ways share Credit_Catch for the weight and Spend_Tool for the stock. A catch
 * brings the result popup, a missed throw the fail popup.
 */
#include "game/tasks/fish_collect_view.h"

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "game/hand_indication.h"
#include "game/menus/shop_screen_1.h"
#include "game/screen_map.h"

using namespace engine;

namespace {

constexpr Color3B kButtonText{93, 92, 92};
constexpr const char* kCountFont = "CaviarDreams_Bold.ttf";
constexpr float kCountSize = 18;

// Kilograms of each fish kind.
constexpr float kFishWeights[FishCollect_View::kFishKinds] = {1.0f, 1.2f, 1.4f, 0.7f, 0.6f, 0.5f, 0.3f};
// Where each lane starts, off the right edge; design points.
constexpr Vec2 kLaneStarts[FishCollect_View::kLanes] = {{1300, 400}, {1300, 353}, {1300, 196}};

// The spear hangs from here and swings from -50 to 50 degrees.
constexpr Vec2 kSpearHang{512, 766};
constexpr float kSwing = 50;
// Marks the swing, so that Arm_Spear can stop it and leave the spear's other actions running.
constexpr int kSwingTag = 11;
// The hand waits at this height and lifts a caught fish out of the water to the other.
constexpr float kHandRest = 601;
constexpr float kHandLift = 950;

Ref<Action> Swing_Forever(float secondsPerStep) {
    auto swing = repeatForever(sequence({rotateTo(secondsPerStep, -kSwing), rotateTo(secondsPerStep, 0),
                                         rotateTo(secondsPerStep, kSwing), rotateTo(secondsPerStep, 0)}));
    swing->setTag(kSwingTag);
    return swing;
}

Ref<Action> Tool_Press() { return Screen_Layer::Press_Animation_Window_Scaled(0.1f); }

}  // namespace

bool FishCollect_View::init() {
    // A flag left set would make Shop_Open_Update take the shop for closed as soon as it opens.
    isShop_OpenIN = false;
    Spear_Type = 1;
    Tool_Mode = kSpearMode;
    Next_Fish = 1;

    Bg_Sprite = Add(Sprite::create("IG_FV_bg_1.png"), "Bg_Sprite");
    Bg_Sprite->setPosition(Centre());
    Window_Scaled(Bg_Sprite);
    Add_Tool_Buttons();
    for (int k = 1; k <= kFishKinds; ++k) Fish_Weight[k] = kFishWeights[k - 1];
    for (int a = 1; a <= kLanes; ++a) Lane_Pos[a] = Design(kLaneStarts[a - 1].x, kLaneStarts[a - 1].y);
    Add_Fish();
    Add_Spear();
    Add_Hand();
    // Over the fish: they swim behind the rocks and coral.
    Bg_Front = Add(Sprite::create("IG_FV_bg_2.png"), "Bg_Front");
    Bg_Front->setPosition(Centre());
    Window_Scaled(Bg_Front);
    Add_Popups();
    Coin_Btn = Add(Sprite::create("btn_coin.png"), "Coin_Btn", 10);
    Coin_Btn->setPosition(Design(970, 721));
    Window_Scaled(Coin_Btn);

    // The first fish sets out at once and each further kind 7 s after the last, until Fish_Create
    // takes itself off the schedule.
    Fish_Create();
    schedule([this](float) { Fish_Create(); }, "Fish_Create", 7.0f);
    return true;
}

void FishCollect_View::Add_Tool_Buttons() {
    auto add_tool = [this](const char* picture, const char* name, Vec2 at, int count) {
        Sprite* button = Add(Sprite::create(picture), name, 15);
        button->setPosition(at);
        Window_Scaled(button);
        // The opacity kEmptyTool marks a tool without stock; Shop_Open_Update sets 255 again once
        // there is at least one.
        if (count <= 0) button->setOpacity(kEmptyTool);
        return button;
    };
    auto add_count = [this](Sprite* button, const char* name, float left, int count) {
        Label* label = Add(Label::create(Format("%d", count), kCountFont, kCountSize), name, 0, button);
        Size size = button->getContentSize();
        label->setPosition(size.width * 0.5f - left, size.height * 0.5f + 25);
        label->setColor(kButtonText);
        return label;
    };
    Panda_Btn = add_tool("IG_FV_Btn_panda.png", "Panda_Btn", Design(846, 145), FishSpear[Tool::Panda]);
    Panda_Label = add_count(Panda_Btn, "Panda_Label", 40, FishSpear[Tool::Panda]);
    Spear_Btn = add_tool("IG_FV_Btn_spear.png", "Spear_Btn", Design(962, 146), FishSpear[Tool::Spear]);
    Spear_Label = add_count(Spear_Btn, "Spear_Label", 35, FishSpear[Tool::Spear]);
    Spear2_Btn = add_tool("IG_FV_Btn_spear2.png", "Spear2_Btn", Design(730, 146), FishSpear[Tool::Spear2]);
    Spear2_Label = add_count(Spear2_Btn, "Spear2_Label", 35, FishSpear[Tool::Spear2]);
}

// Every fish waits off the right edge until its turn comes.
void FishCollect_View::Add_Fish() {
    for (int k = 1; k <= kFishKinds; ++k) {
        Fish_Sprite[k] = Add(Sprite::create(Format("IG_MS_fish_%d_1.png", k)), Format("Fish_Sprite[%d]", k));
        Fish_Sprite[k]->setPosition(Lane_Pos[1]);
        Window_Scaled(Fish_Sprite[k]);
        // The %d is left for frameNames to fill, so the kind is joined in separately: kind 3 runs
        // through IG_MS_fish_3_1.png to IG_MS_fish_3_4.png. This action goes on beside the
        // swimming that Fish_Create adds.
        Fish_Sprite[k]->runAction(
            repeatForever(animate(frameNames("IG_MS_fish_" + std::to_string(k) + "_%d.png", 1, 4), 0.1)));
    }
}

void FishCollect_View::Add_Spear() {
    Spear_Sprite = Add(Sprite::create(Format("IG_FV_spear_%d.png", 1)), "Spear_Sprite", 10);
    // The anchor near the top makes the spear swing like a pendulum. It is also the point whose
    // height Check_Fishing compares with the fish.
    Spear_Sprite->setAnchorPoint({0.5f, 0.8f});
    Spear_Sprite->setPosition(Design(kSpearHang.x, kSpearHang.y));
    Window_Scaled(Spear_Sprite);
    Spear_Sprite->setTag(kSpearReady);
    Spear_Sprite->runAction(Swing_Forever(0.4f));
    Size spear = Spear_Sprite->getContentSize();
    // Added to the screen and not to the spear, so the mark stays where it is while the spear
    // swings and flies.
    Spear_Marker = Add(Sprite::create("CloseSelected.png"), "Spear_Marker");
    Spear_Marker->setPosition(spear.width * 0.5f, 0);
    for (int k = 1; k <= kFishKinds; ++k) {
        // One dead fish of each kind hangs hidden on the spear and moves with it, so a catch only
        // has to show the right one.
        Spear_Catch[k] =
            Add(Sprite::create(Format("IG_MS_fish_%d_dead.png", k)), Format("Spear_Catch[%d]", k), 0, Spear_Sprite);
        Spear_Catch[k]->setPosition(spear.width * 0.5f, 50);
        Window_Scaled(Spear_Catch[k]);
        Spear_Catch[k]->setVisible(false);
    }
}

void FishCollect_View::Add_Hand() {
    Hand_Sprite = Add(Sprite::create("IG_FV_Panda_Hand_1.png"), "Hand_Sprite", 10);
    Hand_Sprite->setAnchorPoint({0.5f, 0.1f});
    Hand_Sprite->setPosition(Design(512, kHandRest));
    Window_Scaled(Hand_Sprite);
    Hand_Sprite->setTag(kHandReady);
    Hand_Sprite->setVisible(false);
    Size hand = Hand_Sprite->getContentSize();
    for (int k = 1; k <= kFishKinds; ++k) {
        // Behind the hand at -1, with Hand_Back behind it at -2, so a caught fish appears between
        // the two pictures, held in the grip.
        Hand_Catch[k] =
            Add(Sprite::create(Format("IG_MS_fish_%d_dead.png", k)), Format("Hand_Catch[%d]", k), -1, Hand_Sprite);
        Hand_Catch[k]->setPosition(hand.width * 0.5f, 50);
        Window_Scaled(Hand_Catch[k]);
        Hand_Catch[k]->setVisible(false);
    }
    Hand_Back = Add(Sprite::create("IG_FV_Panda_Hand_3.png"), "Hand_Back", -2, Hand_Sprite);
    Hand_Back->setPosition(hand.width * 0.5f, hand.height * 0.5f);
    Hand_Back->setVisible(false);
}

void FishCollect_View::Add_Popups() {
    // The 2.0 is just a first text; Credit_Catch writes the real weight before the popup comes.
    Add_Obtain_Popup(4, 2, Format(tr("%.1f Kilogram!"), 2.0), 40);

    Fail_Popup = Add(Sprite::create("PA_IS_popup.png"), "Fail_Popup", 50);
    Fail_Label = Add(Label::create(tr("You didn\u2019t catch anything. \n Better luck next time."), "BradBunR.ttf", 38),
                     "Fail_Label", 0, Fail_Popup);
    Popup{Fail_Popup, Fail_Label}.Setup();
    // Set after Setup, so this is the place that holds: 100 design points below the height to
    // which Obtain_Popoup_Come_FL lifts it.
    Fail_Popup->setPosition(W() * 0.5f - 100, H() * 0.5f - 100 * fy());
    Size size = Fail_Popup->getContentSize();
    Fail_Label->setPosition(size.width * 0.5f, size.height * 0.5f);
    Fail_Label->setDimensions(400, 0);
    Fail_Label->setAlignment(TextAlign::Center);
}

void FishCollect_View::Fish_Create() {
    // Gives lanes 1 to kLanes, matching Lane_Pos, whose entries are filled from 1.
    int a = static_cast<int>(randomBelow(kLanes)) + 1;
    int k = Next_Fish;
    Sprite* fish = Fish_Sprite[k];
    fish->setPosition(Lane_Pos[a]);
    fish->setTag(a);
    const float y = Lane_Pos[a].y;
    // Each rest is at least 5 s and less than 11 s. Both are drawn once per fish, so the repeated
    // swim keeps the same rests.
    const double outbound_rest = randomBelow(6) + 5;
    const double return_rest = randomBelow(6) + 5;
    // The show() before each crossing brings back a fish that a catch has hidden: it stays away
    // for the rest of that crossing and appears again on the next. The way out takes 18 s and the
    // way back 25 s.
    fish->runAction(repeatForever(sequence({flipX(false), show(), moveTo(18.0, {-500 * fx(), y}),
                                            delayTime(outbound_rest), flipX(true), show(),
                                            moveTo(25.0, {1300 * fx(), y}), delayTime(return_rest)})));
    Next_Fish += 1;
    // The last kind is on its way. Another run would use a Next_Fish of kFishKinds + 1, which is
    // no fish.
    if (k == kFishKinds) unschedule("Fish_Create");
}

void FishCollect_View::Spear1() { Arm_Spear(1); }
void FishCollect_View::Spear2() { Arm_Spear(2); }

// The catch sits on the spear's head, which lies lower in the first spear's picture. A spear with
// nothing in stock takes its picture but is not hung up ready.
void FishCollect_View::Arm_Spear(int type) {
    Spear_Type = type;
    Spear_Sprite->setTexture(Format("IG_FV_spear_%d.png", type));
    Size spear = Spear_Sprite->getContentSize();
    for (int k = 1; k <= kFishKinds; ++k) Spear_Catch[k]->setPosition(spear.width * 0.5f, type == 1 ? 50 : 0);
    if ((type == 1 ? FishSpear[Tool::Spear] : FishSpear[Tool::Spear2]) == 0) return;
    Spear_Sprite->setTag(kSpearReady);
    // After a throw the spear still lies where its flight ended, at the angle it flew, so both its
    // place and its angle are put back.
    Spear_Sprite->setPosition(Design(kSpearHang.x, kSpearHang.y));
    Spear_Sprite->setRotation(0);
    // Arming again swings afresh: the swing before it goes, so taps do not pile up swings. A throw
    // still in flight flies on.
    Spear_Sprite->stopActionByTag(kSwingTag);
    Spear_Sprite->runAction(Swing_Forever(type == 1 ? 0.4f : 0.8f));
}

bool FishCollect_View::onTouchesBegan(const Touch&) {
    // The first match wins. A shown result popup takes the tap wherever it lands, the buttons come
    // before the water, and a tap that hits none of them goes to the tool.
    if (Obtain_Popup_Shown()) {
        Close_Obtain_Popup(true);
    } else if (Throw_In_Flight && (Hit(Spear_Btn) || Hit(Spear2_Btn))) {
        // One throw, one spear: while a throw flies the spear buttons arm nothing.
    } else if (Hit(Spear_Btn)) {
        Take_Spear(1, Spear_Btn);
    } else if (Hit(Spear2_Btn)) {
        Take_Spear(2, Spear2_Btn);
    } else if (Hit(Panda_Btn)) {
        Take_Panda();
    } else if (Hit(Coin_Btn)) {
        if (Press(Coin_Btn, Press_Animation(0.1f))) Shop_Screenopen();
    } else if (Hit(Fail_Popup) && Fail_Popup_Shown()) {
        Leave_After_Miss();
    } else if (Hit(Spear_Marker)) {
        // The rock over the mark is scenery, not water: nothing is thrown at it.
    } else if (Tool_Mode == kSpearMode) {
        // Throw_Spear replaces the ready tag, so further taps do nothing until Arm_Spear sets it
        // again.
        if (Spear_Sprite->getTag() == kSpearReady) Throw_Spear();
    } else {
        Grab(Touch_Pos);
    }
    return true;
}

// A tool with nothing in stock opens the shop instead, its tap the only sound.
void FishCollect_View::Take_Spear(int type, Sprite* button) {
    if (!Usable(button)) return Shop_For_Empty_Tool();
    if (!Press(button, Tool_Press())) return;
    Arm_Spear(type);
    Hand_Sprite->setVisible(false);
    Spear_Sprite->setVisible(true);
    Tool_Mode = kSpearMode;
    // Choosing a tool after a miss puts the fail popup away and lets the player fish on instead of
    // going home.
    if (Fail_Popup_Shown()) Obtain_Popoup_Out_FL();
}

void FishCollect_View::Take_Panda() {
    if (!Usable(Panda_Btn)) return Shop_For_Empty_Tool();
    if (!Press(Panda_Btn, Tool_Press())) return;
    Hand_Sprite->setVisible(true);
    Spear_Sprite->setVisible(false);
    Tool_Mode = kPandaMode;
    if (Fail_Popup_Shown()) Obtain_Popoup_Out_FL();
}

void FishCollect_View::Shop_For_Empty_Tool() {
    Tap_Sound();
    Shop_Screenopen();
}

// The spear flies the way it points: the further it leans, the further aside and the less deep
// it goes; upright it goes straight down out of the water.
void FishCollect_View::Throw_Spear() {
    // Freezes the swing at the angle of the tap, which is read next and gives the direction.
    Spear_Sprite->stopAllActions();
    const float r = Spear_Sprite->getRotation();
    const float x = Spear_Sprite->getPositionX();
    Vec2 target{x, -400};
    int state = kThrownDown;
    if (r > 0) {
        state = kThrownRight;
        // From x 512 a lean of 25 degrees aims at {212, 150} and one of 50 at {-88, 300}. Negative
        // angles mirror this, so -25 aims at {812, 150}.
        target = {x - 12 * r, 6 * r};
    } else if (r < 0) {
        state = kThrownLeft;
        target = {x - 12 * r, -6 * r};
    }
    Spear_Sprite->setTag(state);
    Throw_In_Flight = true;
    // One second of flight and one of rest; Check_Fishing runs through both unless a catch ends it
    // sooner.
    Spear_Sprite->runAction(sequence({moveTo(1.0, target), delayTime(1.0), callFunc([this] { Spear_Reset(); })}));
    schedule([this](float) { Check_Fishing(); }, "Check_Fishing");
}

// Only a fish well below the spear's grip counts, so the shaft does not catch what it passes.
void FishCollect_View::Check_Fishing() {
    // Cleared on each run, but a catch unschedules the check at once, so the true set below is
    // still there when Spear_Reset asks.
    Fish_Caught = false;
    const Rect spear = Spear_Sprite->getBoundingBox();
    const float spear_y = Spear_Sprite->getPositionY();
    for (int k = 1; k <= kFishKinds; ++k) {
        Sprite* fish = Fish_Sprite[k];
        if (!fish->getBoundingBox().intersectsRect(spear) || !fish->isVisible()) continue;
        // With the grip at height 500 a fish counts only below 300, however much the boxes
        // overlap.
        if (!(fish->getPositionY() + 200 < spear_y)) continue;
        isCoinGiveCNT += 1;
        Play_Effect("Fish_deth.mp3");
        Spear_Catch[k]->setVisible(true);
        fish->setVisible(false);
        Fish_Caught = true;
        // Credited at the hit and not when the popup closes, and the return below keeps a throw to
        // one fish.
        Credit_Catch(k);
        unschedule("Check_Fishing");
        return;
    }
}

void FishCollect_View::Credit_Catch(int k) {
    Obtain_Label->setString(Format(tr("%.1f Kilogram!"), Fish_Weight[k]));
    // Adds kilograms, so a stock of 2.0 and a fish of kind 3 make 3.4.
    MPRemainLifeFLT[Meter::Fish] += Fish_Weight[k];
    Save_Global(MPRemainLifeFLT[Meter::Fish], Flush::No);
}

// The count comes by reference, so the change lands in the FishSpear entry itself. It stops at 0:
// going from 1 to 0 also turns the button to kEmptyTool.
void FishCollect_View::Spend_Tool(int& count, Sprite* button, Label* label) {
    count -= 1;
    if (count <= 0) {
        count = 0;
        button->setOpacity(kEmptyTool);
    }
    Save_Global(count);
    label->setString(Format("%d", count));
}

// The spear stays where its flight ended until a spear button arms it again.
void FishCollect_View::Spear_Reset() {
    Throw_In_Flight = false;
    // Spear_Type is still the spear that was thrown, since the spear buttons arm nothing during a
    // flight.
    if (Spear_Type == 1)
        Spend_Tool(FishSpear[Tool::Spear], Spear_Btn, Spear_Label);
    else
        Spend_Tool(FishSpear[Tool::Spear2], Spear2_Btn, Spear2_Label);
    // After a catch the fish stays visible on the spear while the popup comes, and the check has
    // already taken itself off the schedule.
    if (Fish_Caught) {
        Obtain_Popoup_Come();
        return;
    }
    Obtain_Popoup_Come_FL();
    for (int k = 1; k <= kFishKinds; ++k) Spear_Catch[k]->setVisible(false);
    unschedule("Check_Fishing");
}

// Every tap on the water in panda mode costs a grab, even while the hand is still busy.
void FishCollect_View::Grab(Vec2 at) {
    Spend_Tool(FishSpear[Tool::Panda], Panda_Btn, Panda_Label);
    // Ends as the first fish whose box holds the tap, or 0 when there is none.
    int k = 0;
    for (int i = 1; i <= kFishKinds && k == 0; ++i)
        if (Fish_Sprite[i]->getBoundingBox().containsPoint(at)) k = i;
    if (Hand_Sprite->getTag() != kHandReady) return;
    // Stays busy until Panda_Reset, which ends both of the chains below, so a second grab cannot
    // break into a running one.
    Hand_Sprite->setTag(kHandBusy);
    // The hand jumps sideways at once, which leaves only the way down and up for the actions.
    Hand_Sprite->setPositionX(at.x);
    const float x = at.x;
    if (k == 0) {
        // An empty grab reaches down to the tap for 1 s and is back after another 0.5 s, without a
        // popup.
        Hand_Sprite->runAction(sequence({moveTo(1.0, {x, at.y}), moveTo(0.5, {x, kHandRest * fy()}),
                                         callFunc([this] { Panda_Reset(); })}));
        return;
    }
    Credit_Catch(k);
    // The fish's height is read now, at the tap. The hand closes after 1.0 s, is up with the fish
    // at 1.5 s, when the popup is called, and is ready again at 2.0 s. k is captured by value
    // because the callbacks run after Grab has returned.
    Hand_Sprite->runAction(sequence({moveTo(1.0, {x, Fish_Sprite[k]->getPositionY() + 60}),
                                     callFunc([this, k] { Panda_Catch(k); }), moveTo(0.5, {x, kHandLift * fy()}),
                                     callFunc([this, k] { Panda_WightCheck(k); }),
                                     moveTo(0.5, {x, kHandRest * fy()}), callFunc([this] { Panda_Reset(); })}));
}

void FishCollect_View::Panda_Catch(int k) {
    Play_Effect("Fish_deth.mp3");
    Hand_Sprite->setTexture("IG_FV_Panda_Hand_2.png");
    Hand_Back->setVisible(true);
    Hand_Catch[k]->setVisible(true);
    // Hidden, not removed: the fish swims on unseen and its next show() brings it back.
    Fish_Sprite[k]->setVisible(false);
}

void FishCollect_View::Panda_WightCheck(int k) {
    // Runs with the hand at its highest, so it goes back to its rest open and empty.
    Hand_Catch[k]->setVisible(false);
    Hand_Sprite->setTexture("IG_FV_Panda_Hand_1.png");
    Hand_Back->setVisible(false);
    Obtain_Popoup_Come();
}

void FishCollect_View::Panda_Reset() {
    Hand_Sprite->setTexture("IG_FV_Panda_Hand_1.png");
    Hand_Back->setVisible(false);
    for (int k = 1; k <= kFishKinds; ++k) Hand_Catch[k]->setVisible(false);
    // Set last, since this tag is what lets the next Grab move the hand.
    Hand_Sprite->setTag(kHandReady);
}

void FishCollect_View::Obtain_Popoup_Come_FL() {
    Touch_Disable();
    Fail_Popup->setVisible(true);
    Fail_Popup->runAction(spawn({fadeTo(0.2, 255), moveTo(0.2, {W() * 0.5f - 100, H() * 0.5f})}));
    // The label's sequence turns input back on, after the same 0.2 s that the panel takes to
    // arrive.
    Fail_Label->runAction(sequence({fadeTo(0.2, 255), callFunc([] { Touch_Enable(); })}));
}

void FishCollect_View::Obtain_Popoup_Out_FL() {
    // An arrival still running would work against the fade and the move that follow.
    Fail_Popup->stopAllActions();
    Touch_Disable();
    Fail_Popup->runAction(
        sequence({spawn({fadeTo(0.2, 0), moveTo(0.2, {W() * 0.5f - 100, H() * 0.5f - 100 * fy()})}), hide()}));
    Fail_Label->runAction(sequence({fadeTo(0.2, 0), callFunc([] { Touch_Enable(); })}));
}

// A miss and a tap on its popup: home without passing the day.
void FishCollect_View::Leave_After_Miss() {
    EnergyUnshedul();
    Obtain_Popoup_Out_FL();
    // Goes straight to the hub and not through Close_Obtain_Popup, whose nextDay would call
    // Advance_Day.
    Leave_For(Screen_Id::Play_Area, 1.0f);
}

// The fish, the spear and the countdown carry on under the shop.
void FishCollect_View::Shop_Screenopen() {
    // The shop's end is noticed by watching isShop_OpenIN, and the watch goes off the schedule
    // when it sees the flag.
    schedule([this](float) { Shop_Open_Update(); }, "Shop_Open_Update");
    auto shop = Shop_Screen_1::create();
    // In front of everything placed here, the fail popup at 50 included.
    addChild(shop.get(), 100);
    shop->Show_Item_Page();
}

// What the shop sold shows once it has closed: bought tools become usable.
void FishCollect_View::Shop_Open_Update() {
    if (!isShop_OpenIN) return;
    // Cleared for the next visit to the shop, whose watch would otherwise end at once.
    isShop_OpenIN = false;
    unschedule("Shop_Open_Update");
    // The order must follow the numbers of the FishSpear entries, because row i - 1 is paired with
    // entry i.
    const std::pair<Sprite*, Label*> tools[] = {{Panda_Btn, Panda_Label}, {Spear_Btn, Spear_Label},
                                                {Spear2_Btn, Spear2_Label}};
    for (int i = 1; i <= 3; ++i) {
        auto [button, label] = tools[i - 1];
        label->setString(Format("%d", FishSpear[i]));
        // With 2 in stock the label reads 2 and the button is fully opaque; a tool still at 0
        // keeps its look.
        if (FishSpear[i] >= 1) button->setOpacity(255);
    }
}
