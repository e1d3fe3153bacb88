/*
 * Runs a short timed round in which the player taps floating logs while sharks roam the water.
 * Setup draws the number of logs, a layout and the number of sharks, and from then on each shark
 * swims in laps whose end starts the next one. Taps can throw bait that gathers the sharks, spend
 * a spear on one of them, or take a log, which succeeds only if no living shark touches it. Every
 * ending, whether time, attack, giving up or a full haul, sets the text and picture of one shared
 * popup and then shows it. A tag on that popup's label carries a shark attack over to the exit
 * code.
 */
#include "game/tasks/log_collect_view.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/audio.h"
#include "engine/random.h"
#include "game/hand_indication.h"
#include "game/screen_map.h"

using namespace engine;

namespace {

// Parking coordinate for sprites that must exist but stay out of play: the bait before its first
// throw and logs already taken.
constexpr float kOut = Hand_Indication::kOutOfSight;
// Marks the endless swim animation, so it can be stopped alone while the shark's move and turn run
// on.
constexpr int kSwimTag = 7;
constexpr Color3B kButtonText{93, 92, 92};
constexpr Color3B kRed{255, 0, 0};
// Dimming also disables: the touch handler accepts the fish and spear buttons only at opacity 255.
constexpr uint8_t kGreyed = 180;

// Indexed by the number of logs, then by a random bit. The first point is the bait's, the list
// after it holds one point per log. Row 0 is empty because counts start at 1.
constexpr Log_Collect_View::Log_Layout kLayouts[Log_Collect_View::kMaxLogs + 1][2] = {
    {},
    {{{780, 414}, {{222, 479}}}, {{187, 454}, {{789, 270}}}},
    {{{690, 696}, {{165, 557}, {790, 329}}}, {{373, 689}, {{296, 306}, {760, 591}}}},
    {{{504, 682}, {{178, 586}, {527, 243}, {835, 586}}}, {{895, 628}, {{533, 628}, {186, 346}, {826, 188}}}},
    {{{437, 696}, {{171, 580}, {634, 435}, {932, 597}, {404, 203}}},
     {{948, 710}, {{130, 598}, {298, 260}, {800, 308}, {642, 637}}}},
};

// Where the sharks start, in order; design points.
constexpr Vec2 kSharkStartTable[Log_Collect_View::kSharkStarts] = {
    {126, 570}, {965, 641}, {362, 506}, {678, 633}, {944, 328}, {616, 185}, {140, 278}, {633, 429}, {430, 662},
    {818, 497}, {484, 254}, {276, 318}, {244, 642}, {433, 396}, {795, 659}, {544, 575}, {216, 445}};

// Kilograms of each thrown-fish picture.
constexpr float kFishWeights[Log_Collect_View::kFishKinds] = {1.0f, 1.2f, 1.4f, 0.7f, 0.6f, 0.5f, 0.3f};

// The shark leans by the target's height alone, to the side it swims to.
float Heading(Vec2 from, Vec2 target) {
    // Swimming up to a target at height 400 gives 90 - 40 = 50 degrees, swimming down to one at
    // 200 gives 90 + 20 = 110. The sign flips when the target lies to the left.
    float lean = from.y <= target.y ? 90 - target.y / 10 : 90 + target.y / 10;
    return target.x >= from.x ? lean : -lean;
}

Ref<Action> Swim_Animation() {
    auto swim = repeatForever(animate(frameNames("IG_LC_Shark_%d.png", 1, 6), 0.1));
    swim->setTag(kSwimTag);
    return swim;
}

}  // namespace

// No bounds check: logs must be 1 to kMaxLogs and bit 0 or 1.
const Log_Collect_View::Log_Layout& Log_Collect_View::Layout(int logs, int bit) { return kLayouts[logs][bit]; }

// Sharks are numbered from 1 but the table from 0, hence the shift.
Vec2 Log_Collect_View::Shark_Start(int i) { return kSharkStartTable[i - 1]; }

bool Log_Collect_View::init() {
    // One more than the 15 seconds shown, because Add_Timer calls TimerSet once straight away and
    // that call already takes a second off.
    Time_Left = 16;
    Logs_Collected = 0;
    Add_Buttons();
    // One or two logs up to day 14, one to four from day 15. This must be drawn before Get_Log_Pos
    // and Add_Logs, which both depend on it.
    Log_Count = static_cast<int>(randomBelow(DayCNT > 14 ? 4 : 2)) + 1;
    Get_Log_Pos();
    Add_Logs();
    Add_Timer();
    Add_Bait_And_Bottle();
    Add_Sharks();
    Add_Attack();
    // The text given here is only a filler: each ending sets its own label and picture before the
    // popup comes.
    Add_Obtain_Popup(1, 10, Format(tr("%.1f Kilogram!"), 2.0), 28);
    schedule([this](float) { Check_UdgarRed(); }, "Check_UdgarRed");
    return true;
}

void Log_Collect_View::Add_Buttons() {
    Bg_Sprite = Add(Sprite::create("IG_LC_bg.png"), "Bg_Sprite");
    Bg_Sprite->setPosition(Centre());
    Window_Scaled(Bg_Sprite);

    auto add_button = [this](const char* picture, const char* name, Vec2 at) {
        Sprite* button = Add(Sprite::create(picture), name, 10);
        button->setPosition(at);
        Button_Scaled(button);
        return button;
    };
    auto add_count = [this](Sprite* button, const std::string& text, const char* name, float left) {
        Label* label = Add(Label::create(text, "CaviarDreams_Bold.ttf", 18), name, 0, button);
        Size size = button->getContentSize();
        label->setPosition(size.width * 0.5f - left, size.height * 0.5f + 25);
        label->setColor(kButtonText);
        return label;
    };
    Close_Btn = add_button("IG_LC_Btn_Clcose.png", "Close_Btn", Design(962, 146));
    Fish_Btn = add_button("IG_LC_Btn_fish.png", "Fish_Btn", Design(59, 146));
    Fish_Label = add_count(Fish_Btn, Format("%.1f", MPRemainLifeFLT[Meter::Fish]), "Fish_Label", 20);
    Spear_Btn = add_button("IG_LC_Btn_spear.png", "Spear_Btn", Design(171, 146));
    Spear_Label = add_count(Spear_Btn, Format("%d", FishSpear[Tool::Spear]), "Spear_Label", 35);
    if (!Covers(MPRemainLifeFLT[Meter::Fish], kLightestFish)) Fish_Btn->setOpacity(kGreyed);
    if (FishSpear[Tool::Spear] < 1) Spear_Btn->setOpacity(kGreyed);
}

void Log_Collect_View::Get_Log_Pos() {
    const Log_Layout& layout = Layout(Log_Count, randomBit() ? 1 : 0);
    Bait_Pos = Design(layout.bait.x, layout.bait.y);
    // Only the logs in play get a position; the layout lists no more points than that.
    for (int k = 1; k <= Log_Count; ++k) Log_Pos[k] = Design(layout.logs[k - 1].x, layout.logs[k - 1].y);
}

void Log_Collect_View::Add_Logs() {
    // All the sprites are made, whatever the count, and the spare ones hidden. The tap loop runs
    // over all of them and relies on visibility to skip the spares.
    for (int k = 1; k <= kMaxLogs; ++k) {
        Log_Sprite[k] = Add(Sprite::create("IG_LC_log.png"), Format("Log_Sprite[%d]", k));
        Log_Sprite[k]->setPosition(Log_Pos[k]);
        Button_Scaled(Log_Sprite[k]);
        Log_Sprite[k]->setVisible(k <= Log_Count);
    }
}

void Log_Collect_View::Add_Timer() {
    Timer_Label = Add(Label::create("00:15", "BradBunR.ttf", 40), "Timer_Label");
    Timer_Label->setPosition(Design(65, 734));
    TimerSet();
    schedule([this](float) { TimerSet(); }, "TimerSet", 1.0f);
}

void Log_Collect_View::Add_Bait_And_Bottle() {
    for (int k = 1; k <= kFishKinds; ++k) Fish_Weight[k] = kFishWeights[k - 1];
    Thrown_Fish = Add(Sprite::create("IG_LC_FishThr_1.png"), "Thrown_Fish", 2);
    Thrown_Fish->setPosition(kOut, kOut);
    Window_Scaled(Thrown_Fish);

    Bottle_Sprite = Add(Sprite::create("IG_LC_Bottle.png"), "Bottle_Sprite", 2);
    Bottle_Sprite->setPosition(Design(513, 681));
    Window_Scaled(Bottle_Sprite);
    // The draw runs from 1 to 30 and only 8, 16 and 24 divide by 8, so the bottle shows in one
    // round out of ten.
    Bottle_Sprite->setVisible((randomBelow(30) + 1) % 8 == 0);
}

void Log_Collect_View::Get_SharkPosition() {
    for (int i = 1; i <= kSharkStarts; ++i) Shark_Pos[i] = Design(Shark_Start(i).x, Shark_Start(i).y);
}

void Log_Collect_View::Add_Sharks() {
    Get_SharkPosition();
    // Gives 5 to 15 sharks, which must stay within the kSharkStarts start points.
    Shark_Count = static_cast<int>(randomBelow(11)) + 5;
    for (int i = 1; i <= Shark_Count; ++i) {
        Sprite* shark = Add(Sprite::create("IG_LC_Shark_1.png"), Format("Shark_Sprite[%d]", i), 2);
        Shark_Sprite[i] = shark;
        shark->setPosition(Shark_Pos[i]);
        Window_Scaled(shark);
        // Tag 1 marks a living shark; Kill_Shark sets it to 0.
        shark->setTag(1);
        Size size = shark->getContentSize();
        // The marker is a child of the shark, so it travels and turns with it; Check_UdgarRed
        // undoes the turning.
        Shark_Marker[i] = Add(Sprite::create("IG_LC_udgarchi.png"), Format("Shark_Marker[%d]", i), 0, shark);
        Shark_Marker[i]->setPosition(size.width * 0.5f - 18, size.height * 0.5f + 40);
        Shark_Marker[i]->setVisible(false);
        shark->runAction(Swim_Animation());
    }
    for (int i = 1; i <= Shark_Count; ++i)
        Shark_Sprite[i]->runAction(sequence({callFunc([this, i] { FishMove_Rand(i); })}));
}

void Log_Collect_View::Add_Attack() {
    Attack_Sprite = Add(Sprite::create("IG_LC_SarkAttack_1.png"), "Attack_Sprite", 5);
    Attack_Sprite->setPosition(Centre());
    Window_Scaled(Attack_Sprite);
    Attack_Sprite->setVisible(false);
    // The animation runs from the start behind the hidden sprite, so Shark_Attack only has to make
    // it visible.
    Attack_Sprite->runAction(repeatForever(animate(frameNames("IG_LC_SarkAttack_%d.png", 1, 4), 0.01)));
}

void Log_Collect_View::TimerSet() {
    Time_Left -= 1;
    int s = Time_Left % 60;
    Timer_Label->setString(Format(s > 9 ? "00:%d" : "00:0%d", s));
    if (Time_Left == 5) Timer_Label->setColor(kRed);
    if (Time_Left > 0) return;
    // Stops the countdown first, or the next tick would find the time at or below zero and bring
    // the popup again.
    unschedule("TimerSet");
    Obtain_Label->setString(tr("Time's Up!"));
    Obtain_Popup->setTexture("CM_Obtain_PopUp_8.png");
    Obtain_Popoup_Come();
}

bool Log_Collect_View::Touches(int i, int k) const {
    return Shark_Sprite[i]->getBoundingBox().intersectsRect(Log_Sprite[k]->getBoundingBox());
}

void Log_Collect_View::Check_UdgarRed() {
    // All markers are cleared before the search, so a shark that has left its log, or has died,
    // loses its marker on the same pass.
    for (int i = 1; i <= Shark_Count; ++i) Shark_Marker[i]->setVisible(false);
    for (int i = 1; i <= Shark_Count; ++i) {
        if (!Alive(i)) continue;
        for (int k = 1; k <= Log_Count; ++k) {
            if (!Touches(i, k)) continue;
            Shark_Marker[i]->setVisible(true);
            // Cancels the rotation inherited from the shark, which keeps the marker upright.
            Shark_Marker[i]->setRotation(-Shark_Sprite[i]->getRotation());
        }
    }
}

Vec2 Log_Collect_View::Fish_Position() {
    // Whole numbers, x from 100 to 900 and y from 100 to 700.
    float x = static_cast<float>(randomBelow(801) + 100);
    float y = static_cast<float>(randomBelow(601) + 100);
    return {x, y};
}

// Starts one lap and calls next(i) on arrival. Passing a method that itself calls Swim_To keeps
// the shark moving until its actions are stopped.
void Log_Collect_View::Swim_To(int i, Vec2 target, void (Log_Collect_View::*next)(int)) {
    Sprite* shark = Shark_Sprite[i];
    Vec2 from = shark->getPosition();
    // Constant speed of 40 points a second: from (100, 100) to (400, 500) is 500 points, so 12.5
    // seconds. The turn below runs alongside and takes one second whatever the distance.
    float seconds = std::hypot(target.x - from.x, target.y - from.y) / 40;
    shark->runAction(rotateTo(1.0, Heading(from, target)));
    shark->runAction(sequence({moveTo(seconds, target), callFunc([this, i, next] { (this->*next)(i); })}));
}

void Log_Collect_View::FishMove_Rand(int i) { Swim_To(i, Fish_Position(), &Log_Collect_View::FishMove_Rand); }

void Log_Collect_View::Fish_Create() {
    float& stock = MPRemainLifeFLT[Meter::Fish];
    if (!Covers(stock, kLightestFish)) return;
    // The lightest fish always fits, so the draw ends.
    auto draw_fish = [] { return static_cast<int>(randomBelow(kFishKinds)) + 1; };
    // Draws again until the stock covers the fish. With 0.65 kg left, kinds 1 to 4 are rejected
    // and 5, 6 or 7 is thrown.
    int k = draw_fish();
    while (!Covers(stock, Fish_Weight[k])) k = draw_fish();

    // A throw while the last one flies throws that fish again: its flight and splash are dropped.
    Thrown_Fish->stopAllActions();
    Thrown_Fish->setTexture(Format("IG_LC_FishThr_%d.png", k));
    Thrown_Fish->setPosition(Fish_Btn->getPosition());
    // The fish spins twice on its half-second flight, and the sharks are called only once it has
    // landed, since they steer by its position.
    Thrown_Fish->runAction(sequence({spawn({moveTo(0.5, Bait_Pos), rotateBy(0.5, 720)}),
                                     callFunc([] { Play_Effect("WaterPut.mp3"); }),
                                     callFunc([this] { Fish_Call_Gofor_Eat(); })}));

    // A stock that read as the price is used up, not left a hair below nothing.
    stock = std::max(stock - Fish_Weight[k], 0.0f);
    // stock is a reference into the global array, so the assignment above has already changed the
    // player's supply.
    Save_Global(stock, Flush::No);
    Fish_Label->setString(Format("%.1f", stock));
    if (!Covers(stock, kLightestFish)) Fish_Btn->setOpacity(kGreyed);
}

void Log_Collect_View::Fish_Call_Gofor_Eat() {
    for (int i = 1; i <= Shark_Count; ++i) {
        if (!Alive(i)) continue;
        // Ends the current lap along with its pending callback; otherwise the random roaming would
        // go on beside the swim to the bait. The swim animation stops too and Fish_goto_Eat
        // restarts it.
        Shark_Sprite[i]->stopAllActions();
        Shark_Sprite[i]->runAction(sequence({callFunc([this, i] { Fish_goto_Eat(i); })}));
    }
}

// Calls itself after each lap, so the sharks circle the bait from now on and do not go back to
// random roaming.
void Log_Collect_View::Fish_goto_Eat(int i) {
    Fish_Swim_Animation(i);
    // Read afresh on each lap, so a later throw also moves the point they circle.
    Vec2 fish = Thrown_Fish->getPosition();
    // Up to 50 points either side: a fish at x 780.4 gives a target from 730 to 830. This spreads
    // the sharks round the bait.
    float x = std::trunc(fish.x) + static_cast<float>(static_cast<int>(randomBelow(101)) - 50);
    float y = std::trunc(fish.y) + static_cast<float>(static_cast<int>(randomBelow(101)) - 50);
    Swim_To(i, {x, y}, &Log_Collect_View::Fish_goto_Eat);
}

// Each lap round the bait restarts the swim; the one before it goes, so laps do not pile up
// endless animations on the shark.
void Log_Collect_View::Fish_Swim_Animation(int i) {
    Shark_Sprite[i]->stopActionByTag(kSwimTag);
    Shark_Sprite[i]->runAction(Swim_Animation());
}

void Log_Collect_View::Kill_Shark(int i, bool bobbing) {
    Sprite* shark = Shark_Sprite[i];
    shark->setTag(0);
    // Also drops the callback at the end of the lap, which would otherwise send the dead shark
    // swimming again.
    shark->stopAllActions();
    shark->setTexture("IG_LC_Shark_Dead.png");
    // A jump with no offset lands where it began, so the shark bobs in place.
    if (bobbing) shark->runAction(repeatForever(jumpBy(3.0, {0, 0}, 10, 1)));
}

// Takes the lowest-numbered living shark that touches a log, not the closest by distance. If none
// touches one, Shark_Log_Attack picks a victim anywhere, so a throw kills at most one shark.
void Log_Collect_View::Shark_Nearest_Log_Attack() {
    for (int i = 1; i <= Shark_Count; ++i) {
        if (!Alive(i)) continue;
        for (int k = 1; k <= Log_Count; ++k) {
            if (!Touches(i, k)) continue;
            Kill_Shark(i, true);
            return;
        }
    }
    Shark_Log_Attack();
}

// With no shark left alive this does nothing, yet Throw_Spear still spends the spear.
void Log_Collect_View::Shark_Log_Attack() {
    for (int i = 1; i <= Shark_Count; ++i) {
        if (!Alive(i)) continue;
        Kill_Shark(i, false);
        return;
    }
}

bool Log_Collect_View::Check_Fish_Nearest_Log(int k) {
    for (int i = 1; i <= Shark_Count; ++i)
        if (Alive(i) && Touches(i, k)) return true;
    return false;
}

bool Log_Collect_View::onTouchesBegan(const Touch&) {
    // While the popup is shown, any tap closes it and reaches nothing else. A dimmed button fails
    // its own test, so the tap falls through to the checks after it.
    if (Obtain_Popup_Shown()) {
        Close_Obtain_Popup(false);
    } else if (Hit(Fish_Btn) && Fish_Btn->getOpacity() == 255) {
        if (Press(Fish_Btn, Press_Animation())) Fish_Create();
    } else if (Hit(Spear_Btn) && Spear_Btn->getOpacity() == 255) {
        Throw_Spear();
    } else if (Hit(Close_Btn)) {
        Give_Up();
    } else if (Hit(Bottle_Sprite) && Bottle_Sprite->isVisible()) {
        Take_Bottle();
    } else {
        // The break limits a tap to one log, even where two overlap.
        for (int k = 1; k <= kMaxLogs; ++k) {
            if (!Log_Sprite[k]->isVisible() || !Hit(Log_Sprite[k])) continue;
            Tap_Log(k);
            break;
        }
    }
    return true;
}

void Log_Collect_View::Throw_Spear() {
    if (!Press(Spear_Btn, Press_Animation())) return;
    Shark_Nearest_Log_Attack();
    FishSpear[Tool::Spear] -= 1;
    if (FishSpear[Tool::Spear] <= 0) {
        FishSpear[Tool::Spear] = 0;
        Spear_Btn->setOpacity(kGreyed);
    }
    Save_Global(FishSpear[Tool::Spear]);
    Spear_Label->setString(Format("%d", FishSpear[Tool::Spear]));
}

// The countdown runs on: if it ends before the popup is closed, the popup comes again as time's up.
void Log_Collect_View::Give_Up() {
    if (!Press(Close_Btn, Press_Animation())) return;
    Obtain_Label->setString(tr("You could have tried at least."));
    Obtain_Popup->setTexture("CM_Obtain_PopUp_1.png");
    Obtain_Popoup_Come();
}

void Log_Collect_View::Take_Bottle() {
    Play_Effect("LogCollect.mp3");
    // Hiding the bottle is what stops a second tap from crediting it again.
    Bottle_Sprite->setVisible(false);
    MPRemainLifeINT[Meter::Bottles] += 1;
    Save_Global(MPRemainLifeINT[Meter::Bottles]);
    Rising_Text({.Text = tr("+1 Bottle"), .Size = 30, .At = Bottle_Sprite->getPosition(), .Z = 10, .By = {0, 200},
                 .Seconds = 1.0f});
}

void Log_Collect_View::Tap_Log(int k) {
    // The sharks are checked before anything is credited, so a log guarded by a shark is not
    // gained.
    if (Check_Fish_Nearest_Log(k)) {
        Shark_Attack();
        return;
    }
    Take_Log(k);
    if (Logs_Collected == Log_Count) All_Logs_Taken();
}

void Log_Collect_View::Shark_Attack() {
    // Without this the countdown could run out behind the popup and replace the attack's text and
    // picture with those for time up.
    unschedule("TimerSet");
    Play_Effect("Character_Fall.mp3");
    Attack_Sprite->setVisible(true);
    Obtain_Label->setString(tr("Shark Attack."));
    // Replace_MainPA and Back_Action read this tag to tell a death from an ordinary exit.
    Obtain_Label->setTag(kSharkAttackTag);
    Obtain_Popup->setTexture("CM_Obtain_PopUp_11.png");
    Obtain_Popoup_Come();
}

void Log_Collect_View::Take_Log(int k) {
    Sprite* log = Log_Sprite[k];
    Play_Effect("LogCollect.mp3");
    log->setVisible(false);
    log->setTag(0);
    // Must come before the log is moved away below, because the text starts from the log's
    // position.
    Rising_Text({.Text = "+1",
                 .Font = "CaviarDreams_Bold.ttf",
                 .Size = 25,
                 .At = log->getPosition() + Vec2{20, 0},
                 .By = {0, 100},
                 .Seconds = 0.5f,
                 .Colour = kWhite});
    MPRemainLifeINT[Meter::Logs] += 1;
    // Stored log by log, so those taken before an attack or the end of the time still count.
    Save_Global(MPRemainLifeINT[Meter::Logs]);
    // Out of every later touch test: markers, the spear's search and taps.
    log->setPosition(kOut, kOut);
    Logs_Collected += 1;
}

void Log_Collect_View::All_Logs_Taken() {
    // Reached only when every log is taken; the other endings in this class neither raise this
    // counter nor call Advance_Day themselves.
    isCoinGiveCNT += 1;
    unschedule("TimerSet");
    const char* logs = trn("%d Log!", "%d Logs!", static_cast<unsigned long>(Logs_Collected));
    Obtain_Label->setString(Format(logs, Logs_Collected));
    Obtain_Popup->setTexture("CM_Obtain_PopUp_1.png");
    Obtain_Popoup_Come();
    Advance_Day();
}

// Slides the three buttons down off the screen within a second before the shared popup code runs,
// so every ending clears them the same way.
void Log_Collect_View::Obtain_Popoup_Come(float delay) {
    Close_Btn->runAction(moveTo(1.0, Design(962, -300)));
    Fish_Btn->runAction(moveTo(1.0, Design(59, -300)));
    Spear_Btn->runAction(moveTo(1.0, Design(171, -300)));
    Task_Screen::Obtain_Popoup_Come(delay);
}

void Log_Collect_View::Replace_MainPA() {
    EnergyUnshedul();
    // The label's tag decides the exit: the death screen after an attack, the play area after any
    // other ending.
    if (Obtain_Label->getTag() == kSharkAttackTag) {
        DethReasone = 4;
        Replace_With_Death(4);
    } else {
        Leave(Screen_Id::Play_Area, 0);
    }
}

// The attack has already killed the character: leaving by the back key must not undo it.
void Log_Collect_View::Back_Action() {
    if (Obtain_Label->getTag() == kSharkAttackTag)
        Replace_MainPA();
    else
        Task_Screen::Back_Action();
}
