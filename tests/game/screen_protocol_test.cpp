// The protocol every screen shares: input delays, the back key acting once, the tap sound, the
// press animation, the result popup and the layer prologue's geometry.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio.h"
#include "game/globals.h"
#include "game/hub/play_area.h"
#include "game/menus/congratulation_view.h"
#include "game/menus/main_screen.h"
#include "game/popup.h"
#include "game/screen.h"
#include "game/screen_map.h"
#include "game/tasks/fire_view.h"
#include "game/tasks/fish_collect_view.h"
#include "game/tasks/raft_making_view.h"
#include "harness/game_harness.h"

namespace {

// The smallest screen that still goes through the shared protocol: it counts the touches and back
// presses that get through to it and owns one popup with a label.
class Probe_Screen : public Screen<Probe_Screen> {
public:
    Screen_Style Style() const override { return {.Squeezed = true}; }
    bool init() override {
        Popup = Add(engine::Sprite::create("CM_Obtain_PopUp_1.png"), "Popup");
        // The label is a child of the popup, so it moves with it and its position is in the
        // popup's coordinates.
        Label = Add(engine::Sprite::create("CM_close.png"), "Label", 0, Popup);
        // Message() is built from the two pointers each time it is called, so both sprites have to
        // exist before this line.
        Message().Setup();
        return true;
    }
    bool onTouchesBegan(const engine::Touch&) override {
        ++touches;
        return true;
    }
    void Back_Action() override { ++backs; }

    ::Popup Message() const { return {Popup, Label}; }

    // This member hides the type of the same name inside the class, which is why the class writes
    // ::Popup when it means the type.
    engine::Sprite* Popup = nullptr;
    engine::Sprite* Label = nullptr;
    int touches = 0;
    int backs = 0;
};

// Each test starts with the probe just shown and no time stepped, so its input delays are still
// running. The screen pointer does not own the screen: once a test shows another scene it must not
// be used again.
struct ProtocolTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        screen = h.show<Probe_Screen>();
        ASSERT_NE(screen, nullptr);
    }
    GameHarness h;
    Probe_Screen* screen = nullptr;
};

}  // namespace

// Three moments are tried. At 0 s neither input gets through, at 1 s the touch does but the back
// key does not, and at 2 s the back key does.
TEST_F(ProtocolTest, TouchesWaitOneSecondAndTheBackKeyTwo) {
    h.tapAt({500, 400});
    h.back();
    EXPECT_EQ(screen->touches, 0);
    h.step(1.0);
    h.tapAt({500, 400});
    h.back();
    EXPECT_EQ(screen->touches, 1);
    EXPECT_EQ(screen->backs, 0);
    h.step(1.0);
    h.back();
    // The second press comes without any step between, and is dropped because the first one used
    // up the key.
    h.back();
    EXPECT_EQ(screen->backs, 1) << "the back key acts once";
    // Arms the key again at once, without another two-second wait.
    screen->KeyBackOn();
    h.back();
    EXPECT_EQ(screen->backs, 2);
}

TEST_F(ProtocolTest, TouchPositionIsInTheSqueezedLayersCoordinates) {
    h.step(1.0);
    // Squeezed to 88 % about the middle and raised by 46: the design frame's top edge sits on the
    // window's, its bottom edge 92 points up.
    h.tapAt({512, 92.08f});
    // The design frame's bottom edge lands at 384 + 46 - 0.88 * 384 = 92.08 in the window, so a
    // tap there has to come back as 0. The middle of the width does not move.
    EXPECT_NEAR(screen->Touch_Pos.x, 512, 0.01);
    EXPECT_NEAR(screen->Touch_Pos.y, 0, 0.05);
    h.tapAt({100, 767.92f});
    // The top edge lands at 384 + 46 + 0.88 * 384 = 767.92, which has to come back as 768.
    EXPECT_NEAR(screen->Touch_Pos.y, 768, 0.05);
}

// The tap sound does not test the sound switch: switched off as a player does it, on the main
// menu, the effect still plays, and the effects volume is what silences it.
TEST_F(ProtocolTest, TapSoundPlaysEvenWithSoundSwitchedOff) {
    h.show(Main_Screen::createScene());
    // Waits until the menu's buttons have moved in and take taps.
    h.step(5.1);
    h.tap("Sound_Button");
    ASSERT_EQ(isVocal, 0);
    // Drops what the tap on the switch itself recorded, so that the list below holds one sound
    // only.
    h.clearEvents();
    Screen_Layer::Tap_Sound();
    ASSERT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    const auto& call = h.audio().calls.back();
    EXPECT_EQ(call.what, "effect");
    EXPECT_FALSE(call.loop);
    EXPECT_FLOAT_EQ(call.pitch, 1.0f);
    // The gain is what the game asks for and stays at full; heard, checked below, is what is left
    // of it after the effects volume.
    EXPECT_FLOAT_EQ(call.gain, 1.0f);
    EXPECT_LT(call.heard, 0.001f) << "the player hears nothing";

    h.tap("Sound_Button");
    ASSERT_EQ(isVocal, 1);
    Screen_Layer::Tap_Sound();
    EXPECT_FLOAT_EQ(h.audio().calls.back().heard, 1.0f) << "heard in full with sound on";
}

// The animation has three legs of the given length: the width shrinks to 0.9 of its final scale,
// then the width comes back while the height shrinks to 0.9, then the height comes back and the
// call-back runs. Three frames step through one leg of 0.05 s.
TEST_F(ProtocolTest, PressAnimationEndsAtItsScaleThenCallsBack) {
    struct Case {
        const char* press;
        engine::Ref<engine::Action> (*make)(float, std::function<void()>);
        // The width scale at rest; the height always rests at 1.
        float scaleX;
    };
    const Case cases[] = {{"button-scaled", &Screen_Layer::Press_Animation, Scale_XY},
                          {"window-scaled", &Screen_Layer::Press_Animation_Window_Scaled, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        bool called = false;
        // The call-back holds a reference to called, so the animation has to end within this
        // round; the nine frames below see to that.
        screen->Label->runAction(c.make(0.05f, [&] { called = true; }));
        h.frames(3);
        // The scales are absolute targets: the second case starts from the width the first one
        // left and still lands on its own.
        EXPECT_FLOAT_EQ(screen->Label->getScaleX(), 0.9f * c.scaleX);
        EXPECT_FLOAT_EQ(screen->Label->getScaleY(), 1.0f);
        EXPECT_FALSE(called);
        h.frames(3);
        EXPECT_FLOAT_EQ(screen->Label->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(screen->Label->getScaleY(), 0.9f);
        h.frames(3);
        EXPECT_FLOAT_EQ(screen->Label->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(screen->Label->getScaleY(), 1.0f);
        EXPECT_TRUE(called);
    }
}

// A press sounds once, also when it opens the shop, and a press again while the first is still
// answered does nothing (it would sound, and rest, throw a fish or end the game again).
TEST_F(ProtocolTest, APressSoundsOnceAndARepeatWhileItIsAnsweredDoesNothing) {
    struct Case {
        Screen_Id screen;
        const char* button;
        int taps;
        double ready;  // until the button takes taps
    };
    const Case cases[] = {
        {Screen_Id::Play_Area, "Coin_Btn", 1, 1.0},           {Screen_Id::Play_Area, "Setting_Btn", 3, 1.0},
        {Screen_Id::FishCollect_View, "Spear2_Btn", 1, 1.0},  // none in stock: the shop on its items
        {Screen_Id::FishCollect_View, "Coin_Btn", 1, 1.0},    {Screen_Id::Main_Screen, "Shop_Button", 1, 3.6},
        {Screen_Id::Sleep_View, "Btn_Done", 3, 1.0},          {Screen_Id::Mini_Game_RunJump_2, "Btn_Done", 3, 1.0},
        {Screen_Id::Log_Collect_View, "Fish_Btn", 3, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // All rows share one harness, so the state that earlier taps may have changed is set again
        // before each screen is built.
        Save_Key(Key::InstructionDone, true);
        FishSpear[Tool::Spear2] = 0;
        MPRemainLifeFLT[Meter::Fish] = 5;
        h.show(Create_Screen_Scene(c.screen));
        h.step(c.ready);
        h.clearEvents();
        // The taps are two frames apart, so the repeats arrive while the first press is still
        // being answered.
        for (int i = 0; i < c.taps; ++i) {
            h.tap(c.button);
            h.frames(2);
        }
        // Leaves time for a late second sound, such as one from a screen that the press opened,
        // before the count is taken.
        h.step(2.0);
        const auto sounds = h.sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "tap button.mp3"), 1);
    }
}

TEST_F(ProtocolTest, PopupComesInAfterItsDelayAndGoesOut) {
    h.step(1.0);
    EXPECT_FALSE(screen->Popup->isVisible());
    screen->Message().Come(1.0f);
    // Input goes off as soon as the popup is called, not when it appears, so nothing can be
    // pressed during its delay.
    EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled());
    // The 1 s delay plus 0.2 s for the way in; by then input is back on.
    h.step(1.2);
    EXPECT_EQ(screen->Popup->getOpacity(), 255);
    EXPECT_EQ(screen->Popup->getPosition(), Screen_Layer::Centre());
    EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());
    screen->Message().Go();
    h.step(0.25);
    EXPECT_FALSE(screen->Popup->isVisible());
    EXPECT_EQ(screen->Label->getOpacity(), 0);
    // Going out leaves the popup 50 points below the middle of the 768-point frame, at 334 instead
    // of 384, ready to come in again from there.
    EXPECT_EQ(screen->Popup->getPosition(), engine::Vec2(512, 334));
}

// A second reason for the popup while it comes in (time running out as the player gives up):
// it comes in once, onto the centre.
TEST_F(ProtocolTest, APopupCalledAgainWhileItComesInStillLandsOnTheCentre) {
    // The first call is 0.1 s into its way in when the second one arrives. A second move by the
    // same distance, started from that halfway point, would carry the popup past the centre.
    h.step(1.0);
    screen->Message().Come(1.0f);
    h.step(1.1);
    screen->Message().Come(0);
    h.step(0.3);
    EXPECT_EQ(screen->Popup->getPosition(), Screen_Layer::Centre());
    EXPECT_EQ(screen->Popup->getOpacity(), 255);
    // Two calls still leave input on at the end, as one does.
    EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());
}

// The switch belongs to the shared event dispatcher and not to a screen, so it outlives the screen
// that turned it off. The next screen turns it on at the end of its own first second.
TEST_F(ProtocolTest, InputStaysOffAcrossAReplacementUntilTheNextScreenEnablesIt) {
    Screen_Layer::Touch_Disable();
    h.show(Probe_Screen::createScene());
    EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled());
    h.step(1.0);
    EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());
}

TEST(SqueezedScreens, WhatSitsAtTheTopStaysWhollyInsideTheWindow) {
    // Both allowances are in the picture's own points and are scaled to window points in the
    // check.
    struct Shown {
        const char* node;
        float ropes = 0;  // picture points at its top that hang in from above the window by design
        float clear = 0;  // transparent picture points around what it draws
    };
    struct Case {
        const char* screen;
        engine::Ref<engine::Scene> (*create)();
        double settle;  // until everything has moved in
        std::vector<Shown> nodes;
    };
    const Case cases[] = {
        {"Main_Screen", &Main_Screen::createScene, 5.1, {{"Sound_Button"}, {"Music_Button"}, {"Title_Sprite"}}},
        {"Congratulation_View", &Congratulation_View::createScene, 0.1, {{"Congrats_Board", 100}, {"Result_Label"}}},
        // Day 30, past the instructions: the tsunami clock shows beside the day card.
        {"Play_Area", &Play_Area::createScene, 2.0,
         {{"Day_Card"}, {"Day_Label"}, {"Setting_Btn", 0, 5}, {"Coin_Btn", 0, 5}, {"Tsunami_Clock"}}},
        // The label's line keeps a little room above its figures.
        {"Fire_View", &Fire_View::createScene, 0.1, {{"Percent_Label", 0, 5}, {"Done_Btn"}}},
        {"FishCollect_View", &FishCollect_View::createScene, 0.1, {{"Coin_Btn", 0, 5}}},
        {"RaftMaking_View", &RaftMaking_View::createScene, 0.1, {{"Log_Counter"}, {"Btn_Done"}}},
    };
    const engine::Rect window{0, 0, 1024, 768};
    for (const Case& c : cases) {
        GameHarness h;
        h.boot();
        // Set before the screen is created, which is when it decides what to show.
        DayCNT = 30;
        Save_Key(Key::InstructionDone, true);
        h.show(c.create());
        h.step(c.settle);
        for (const Shown& shown : c.nodes) {
            SCOPED_TRACE(std::string(c.screen) + " " + shown.node);
            engine::Node* node = h.find(shown.node);
            ASSERT_NE(node, nullptr);
            engine::Rect box = GameHarness::windowBox(*node);
            // A box without area would pass the edge checks without showing anything, so it is
            // ruled out first.
            ASSERT_GT(box.size.width * box.size.height, 0) << "the node shows something";
            // Window points for each picture point, taken from the box as shown, so the squeeze
            // and the node's own scale are both in it. At a scale of 0.88 a clear border of 5
            // picture points is 4.4 window points.
            float sx = box.size.width / node->getContentSize().width;
            float sy = box.size.height / node->getContentSize().height;
            // Only the top edge gets the rope allowance; the other three edges may pass the window
            // by the clear border alone.
            float top = box.maxY() - (shown.ropes + shown.clear) * sy;
            EXPECT_GE(box.minX() + shown.clear * sx, window.minX());
            EXPECT_GE(box.minY() + shown.clear * sy, window.minY());
            EXPECT_LE(box.maxX() - shown.clear * sx, window.maxX());
            EXPECT_LE(top, window.maxY()) << "top edge at " << top;
        }
    }
}

TEST(ScreenMap, EachScreenBuildsItsOwnClass) {
    GameHarness h;
    h.boot();
    for (Screen_Id id : kScreens) {
        const std::string screen = Screen_Name(id);
        SCOPED_TRACE(screen);
        // Starts each round from the same screen, with its input switched off as a leaving screen
        // does, so the check on input below depends on the new screen.
        h.show(Main_Screen::createScene());
        Screen_Layer::Touch_Disable();
        Replace_Screen(id, 0.5f);
        // One frame is enough to make the new screen the current one, while the half-second
        // transition is still running.
        h.frames(1);
        EXPECT_EQ(h.screen(), screen);
        EXPECT_TRUE(engine::Director::shared().isInTransition());
        EXPECT_NE(h.find(screen), nullptr) << "the layer carries its class name too";
        EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled()) << "the new screen's first second";
        // Lets the transition finish before the next round replaces the scene again.
        h.step(0.5);
    }
}

TEST(ScreenMap, DeathComesAtOnceWithItsType) {
    GameHarness h;
    h.boot();
    h.show(Main_Screen::createScene());
    // Cleared first, so the 3 found below can only come from the call. For type 2 the reason is
    // one higher than the type, while the background picture carries the type itself.
    DethReasone = 0;
    Replace_With_Death(2);
    h.frames(1);
    EXPECT_EQ(h.screen(), "Deth_View");
    EXPECT_FALSE(engine::Director::shared().isInTransition());
    EXPECT_EQ(WhichTypeDeth, 2);
    EXPECT_EQ(DethReasone, 3);
    EXPECT_EQ(h.find("Bg_Sprite")->pictureName(), "DV_DethBG_2.png");
}

namespace {

// A dialog over a screen, like the quit confirmation, that holds input off for its first second.
class Dialog_Probe : public Screen<Dialog_Probe> {
public:
    // Nothing is set up here, so the hold on input seen in the tests below comes from the shared
    // base class alone.
    bool init() override { return true; }
};

}  // namespace

TEST_F(ProtocolTest, ADialogTakenAwayDuringItsFirstSecondGivesInputBack) {
    // The probe screen's own first second has to be over, so that the input found off below is
    // held by the dialog.
    h.step(1.0);
    auto dialog = Dialog_Probe::create();
    screen->addChild(dialog.get(), 100);
    EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled());
    h.step(0.5);
    // Halfway through the hold. Without giving input back on its way out, the dialog would leave
    // the screen below deaf, as nothing else is waiting to turn it on.
    dialog->removeFromParent();
    EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());
    h.tapAt({500, 400});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(ProtocolTest, ADialogLeavingWithItsWholeSceneLeavesInputToTheNextScreen) {
    h.step(1.0);
    // The temporary reference ends with this statement, so the parent alone keeps the dialog and
    // the two go together.
    screen->addChild(Dialog_Probe::create().get(), 100);
    h.step(0.5);
    h.show(Probe_Screen::createScene());
    EXPECT_EQ(h.find("Dialog_Probe"), nullptr) << "the dialog went with its screen";
    // The dialog's way out differs from the test above: turning input on here would cut into the
    // delay of the screen that has just come.
    EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled()) << "the new screen's first second";
    h.step(1.0);
    EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());
}

// The lock takes effect at once and lifts after its 0.2 s without a second call.
TEST_F(ProtocolTest, InputLockEndsOnItsOwn) {
    h.step(1.0);
    screen->Lock_Input(0.2f);
    h.tapAt({500, 400});
    EXPECT_EQ(screen->touches, 0);
    h.step(0.2);
    h.tapAt({500, 400});
    EXPECT_EQ(screen->touches, 1);
}

TEST_F(ProtocolTest, HitFindsTheTouchedNodeInsideAPopupToo) {
    h.step(1.0);
    // In the popup's coordinates, since the label is its child. The popup has not come in yet and
    // is still hidden; Hit goes by the place of the node, not by whether it shows.
    screen->Label->setPosition(60, 60);
    // Hit takes no position and works from the last touch, so a tap has to come before each group
    // of checks.
    h.tapAt(h.centreOf("Label"));
    EXPECT_TRUE(screen->Hit(screen->Label));
    EXPECT_TRUE(screen->Hit(screen->Popup));
    // Turns a point of the design frame into the window point that taps are given in; this one is
    // well away from the popup.
    h.tapAt(h.windowPoint({100, 700}));
    EXPECT_FALSE(screen->Hit(screen->Label));
    EXPECT_FALSE(screen->Hit(screen->Popup));
}

TEST_F(ProtocolTest, RisingTextMovesByItsWayAndGoes) {
    // The text belongs to the screen, and this pointer is good only until the text removes itself
    // at the end of its way.
    engine::Label* text =
        screen->Rising_Text({.Text = "+2 Sec", .Size = 40, .At = {300, 300}, .Z = 10, .By = {-100, 100}, .Seconds = 0.2f});
    EXPECT_EQ(text->getParent(), screen);
    EXPECT_EQ(text->getLocalZOrder(), 10);
    EXPECT_EQ(h.find("Rising_Text")->text(), "+2 Sec");
    h.step(0.1);
    // The speed is even: after 0.1 of 0.2 s it has moved by half of (-100, 100), from (300, 300)
    // to (250, 350).
    EXPECT_EQ(text->getPosition(), engine::Vec2(250, 350)) << "half its way";
    h.step(0.1);
    // Looked up by name, because the pointer may no longer be used once the text is gone.
    EXPECT_EQ(h.find("Rising_Text"), nullptr) << "gone once there";
}

namespace {

class Weather_Probe : public Screen<Weather_Probe> {
public:
    bool init() override {
        // Both nodes are made whatever the weather, and Show_Weather settles which of them show.
        // They are arguments of one call, so C++ does not fix which one is added first.
        Show_Weather(Add_Rain(1), Add_Night_Overlay(5));
        return true;
    }
};

}  // namespace

TEST(Weather, RainAndNightShowAsTheGlobalsSayAndTheRainLoopEndsWithTheScreen) {
    struct Case {
        int night, rain;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "night " << c.night << ", rain " << c.rain);
        GameHarness h;
        h.boot();
        // The globals have to be set before the screen is built, since its init reads them.
        isNight = c.night;
        isRain = c.rain;
        h.audio().calls.clear();
        h.show<Weather_Probe>();
        EXPECT_EQ(h.find("Night_Overlay")->isVisible(), c.night == 1);
        EXPECT_EQ(h.find("Night_Overlay")->getOpacity(), 180);
        EXPECT_EQ(h.find("Rain_Sprite")->isVisible(), c.rain == 1);
        const auto& calls = h.audio().calls;
        // Rain makes exactly one sound call, its loop, and dry weather none. The assertion also
        // keeps calls[0] below from reading an empty list.
        ASSERT_EQ(calls.size(), c.rain ? 1u : 0u);
        if (c.rain) {
            EXPECT_EQ(calls[0].what, "effect");
            EXPECT_TRUE(calls[0].loop);
        }
        // The reference calls stays bound to this same list, so the search below sees only what
        // the change of screen adds.
        h.audio().calls.clear();
        h.show(Main_Screen::createScene());
        bool stopped = std::any_of(calls.begin(), calls.end(), [](const auto& call) { return call.what == "stopEffect"; });
        EXPECT_EQ(stopped, c.rain == 1) << "the loop goes with its screen";
    }
}

// The other side of the squeeze: a background of just 1024 by 768, centred in a squeezed layer,
// would reach only from 61.44 to 962.56 across and from 92.08 to 767.92 up, so it has to be made
// larger or shifted to reach every edge.
TEST(SqueezedScreens, TheirBackgroundStillCoversTheWholeWindow) {
    struct Case {
        Screen_Id screen;
        const char* background;
    };
    const Case cases[] = {
        {Screen_Id::Main_Screen, "BG_1"},
        {Screen_Id::Deth_View, "Bg_Sprite"},
        {Screen_Id::Congratulation_View, "Water_BG"},
        {Screen_Id::Play_Area, "Water_BG"},
        {Screen_Id::Log_Collect_View, "Bg_Sprite"},
        {Screen_Id::Water_View, "Bg_Sprite"},
        {Screen_Id::Fire_View, "Water_Sprite"},
        {Screen_Id::Fire_View, "Island_Sprite"},
        {Screen_Id::Sleep_View, "Water_Sprite"},
        {Screen_Id::Mini_Game_RunJump_2, "Bg_Sprite"},
        {Screen_Id::FishCollect_View, "Bg_Sprite"},
        {Screen_Id::RaftMaking_View, "Bg_Sprite1"},
        {Screen_Id::BottleSend_View, "Bg_Sprite"},
        {Screen_Id::BottleThrou_View, "Sky_Sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.background);
        GameHarness h;
        h.boot();
        h.show(Create_Screen_Scene(c.screen));
        engine::Node* background = h.find(c.background);
        ASSERT_NE(background, nullptr) << h.screen();
        engine::Rect box = GameHarness::windowBox(*background);
        EXPECT_LE(box.minX(), 0);
        EXPECT_LE(box.minY(), 0) << "a strip at the bottom stays bare";
        EXPECT_GE(box.maxX(), 1024);
        EXPECT_GE(box.maxY(), 768);
    }
}

// The back key on every screen of the screen table: off for the screen's first two seconds, then
// it does what the screen's row says, once; a second press does nothing more. A screen added to
// the table needs a row here.
TEST(BackKey, OnEveryScreenWaitsTwoSecondsThenActsOnceAsItsRowSays) {
    // Never ends the check after the first press, Nothing expects no event at all, Exit_Dialog
    // expects one call to the host, and Leaves expects a transition to the screen in the row's
    // third field.
    enum class Back { Never, Nothing, Exit_Dialog, Leaves };
    struct Rule {
        Screen_Id screen;
        Back back;
        // Read for Leaves only, where a row without it means the way back to the play area.
        Screen_Id to = Screen_Id::Play_Area;
    };
    const Rule rules[] = {
        // The splash takes no key at all, and moves on by itself at two seconds.
        {Screen_Id::Splace_Screen, Back::Never},
        {Screen_Id::Story_View_1, Back::Nothing},
        {Screen_Id::Story_View_2, Back::Nothing},
        {Screen_Id::Story_View_3, Back::Nothing},
        {Screen_Id::Story_View_4, Back::Nothing},
        {Screen_Id::Main_Screen, Back::Exit_Dialog},
        {Screen_Id::Deth_View, Back::Leaves, Screen_Id::Congratulation_View},
        {Screen_Id::Congratulation_View, Back::Nothing},
        {Screen_Id::Play_Area, Back::Leaves, Screen_Id::Main_Screen},
        {Screen_Id::Log_Collect_View, Back::Leaves},
        {Screen_Id::FishCollect_View, Back::Leaves},
        {Screen_Id::Fire_View, Back::Leaves},
        {Screen_Id::Water_View, Back::Leaves},
        {Screen_Id::Sleep_View, Back::Leaves},
        {Screen_Id::Mini_Game_RunJump_2, Back::Leaves},
        // The workshop and the thrown bottle are left only by their own buttons.
        {Screen_Id::RaftMaking_View, Back::Nothing},
        {Screen_Id::BottleSend_View, Back::Leaves},
        {Screen_Id::BottleThrou_View, Back::Nothing},
    };
    // Goes through the game's own list of screens and not through the rows, so a screen without a
    // row is found.
    for (Screen_Id screen : kScreens) {
        const std::string name = Screen_Name(screen);
        SCOPED_TRACE(name);
        const Rule* rule =
            std::find_if(std::begin(rules), std::end(rules), [&](const Rule& r) { return r.screen == screen; });
        // Has to stop the test, since the rule is used through this pointer from here on.
        ASSERT_NE(rule, std::end(rules)) << name << " has no row: say what its back key does";
        GameHarness h;
        h.boot();
        Save_Key(Key::InstructionDone, true);
        Save_Key(Key::MiniGame, true);
        DayCNT = 3;
        h.show(Create_Screen_Scene(screen));
        auto& director = engine::Director::shared();
        // Staying means all three: the same screen, no transition on its way, and no exit asked of
        // the host.
        auto stays = [&] { return h.screen() == name && !director.isInTransition() && h.host().exits == 0; };

        // 1.9 s and one frame is still short of two seconds, and the further 0.1 s below takes the
        // screen past them.
        h.step(1.9);
        h.back();
        h.frames(1);
        EXPECT_TRUE(stays()) << "the back key is off for the first two seconds";
        if (rule->back == Back::Never) continue;

        h.step(0.1);
        // Leaves out the events of the screen's arrival, so what follows comes from the two
        // presses.
        h.clearEvents();
        // The same expectations are checked after each press, so they hold only if the second one
        // adds nothing: the count of exits stays at 1, and the screen being opened stays the same.
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(press);
            h.back();
            h.frames(1);
            switch (rule->back) {
                case Back::Nothing:
                    EXPECT_TRUE(stays());
                    EXPECT_TRUE(h.events().empty()) << "nothing at all happens";
                    break;
                case Back::Exit_Dialog: EXPECT_EQ(h.host().exits, 1) << "the host's exit dialog, once"; break;
                case Back::Leaves:
                    EXPECT_EQ(h.screen(), Screen_Name(rule->to));
                    EXPECT_TRUE(director.isInTransition());
                    break;
                case Back::Never: break;
            }
        }
        if (rule->back == Back::Leaves) {
            // A second press during the transition could replace the scene with another of the
            // same name, which the checks above would not notice; the count of scene events does.
            EXPECT_EQ(h.eventsStartingWith("scene ").size(), 1u) << "one way out";
        }
    }
}
