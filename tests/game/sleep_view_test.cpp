// The rest task played as a player would: the rest button, its popup and the new day, the game
// button leaving for the stepping-stone game, its wobble, the weather and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/tasks/sleep_view.h"
#include "harness/draws.h"
#include "harness/game_harness.h"

namespace {

struct SleepViewTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        // Set after boot(), because booting loads the globals and would overwrite values given
        // earlier.
        EnergyTime = 40;
        DayCNT = 3;
        // Memory and store must agree on day 3: the back key test also reads the day from the
        // store.
        Save_Global(DayCNT);
    }

    // Shows the screen, lets one second pass and then drops the events of building it, so the
    // traces a test reads start with its own taps.
    Sleep_View* Show_Ready() {
        view = h.show<Sleep_View>();
        EXPECT_NE(view, nullptr);
        h.step(1.0);
        h.clearEvents();
        return view;
    }

    // Finds the call anywhere in the recorded audio calls, whatever was played before or after it.
    bool All_Effects_Stopped() const {
        const auto& calls = h.audio().calls;
        return std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.what == "stopAllEffects"; });
    }

    GameHarness h;
    // Set anew each time the screen is shown. A test that shows it in a loop must use the new
    // pointer, not one kept from an earlier pass.
    Sleep_View* view = nullptr;
};

}  // namespace

TEST_F(SleepViewTest, BuildsTheIslandWithTheSleeperTheFireAndBothButtons) {
    struct Case {
        int wood;
        const char* fire;
        float flameScale;
    };
    // The flame's scale is 0.2 for each piece of wood and is not held at zero: 3 gives 0.6 and -1
    // gives -0.2. The picture does stop at MP_Fire_0.png.
    for (const Case& c : {Case{3, "MP_Fire_3.png", 0.6f}, Case{0, "MP_Fire_0.png", 0}, Case{-1, "MP_Fire_0.png", -0.2f}}) {
        SCOPED_TRACE(c.wood);
        // The wood, like the night and rain below, has to be set before the screen is built from
        // it.
        isFireWoodCNT = c.wood;
        view = h.show<Sleep_View>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Fire_Sprite->getTextureName(), c.fire);
        EXPECT_FLOAT_EQ(view->Fire_Particle->getScaleX(), c.flameScale);
        EXPECT_EQ(view->Fire_Sprite->getPosition(), Screen_Layer::Design(85, 359));
        EXPECT_EQ(view->Char_Sleep->getTextureName(), "Char_slept.png");
        EXPECT_EQ(view->Char_Sleep->getPosition(), Screen_Layer::Design(278, 353));
        EXPECT_EQ(view->Sleep_Particle->getPosition(), Screen_Layer::Design(194, 420));
        EXPECT_EQ(view->Tree_Top->getParent(), view->Tree_Base);
        EXPECT_EQ(view->Btn_Done->getPosition(), Screen_Layer::Design(960, 712));
        EXPECT_EQ(view->Btn_Game->getPosition(), Screen_Layer::Design(842, 712));
        EXPECT_EQ(view->Btn_Done->getLocalZOrder(), 10);
        EXPECT_EQ(view->Night_Overlay->getLocalZOrder(), 5);
        EXPECT_EQ(view->Obtain_Label->getString(), "Fully Rested Now!");
        EXPECT_EQ(view->Obtain_Popup->getTextureName(), "CM_Obtain_PopUp_6.png");
        EXPECT_FALSE(view->Obtain_Popup->isVisible());
        // The global must follow the newest screen; one left from the pass before would fail here.
        EXPECT_EQ(hnd_SV, view->Guide_Hand);
    }
}

TEST_F(SleepViewTest, NightAndRainShowAsTheySay) {
    struct Case {
        int night, rain;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << "night " << c.night << " rain " << c.rain);
        isNight = c.night;
        isRain = c.rain;
        // Cleared before the screen is shown, because the rain sound starts while it is being
        // built.
        h.clearEvents();
        view = h.show<Sleep_View>();
        EXPECT_EQ(view->Night_Overlay->isVisible(), c.night == 1);
        EXPECT_EQ(view->Rain_Sprite->isVisible(), c.rain == 1);
        auto sounds = h.sounds();
        // Rain is 0 or 1, so this asks for no sound in dry weather and exactly one in rain.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "rain_Snd.mp3"), c.rain);
    }
}

TEST_F(SleepViewTest, RestButtonAlwaysFillsTheMeterAtOnceAndTheDayPassesOnlyOnClosing) {
    // A full meter is included: at 10 the button still writes the value, flushes and brings the
    // popup.
    for (int before : {1, 7, 10}) {
        SCOPED_TRACE(before);
        MPRemainLifeINT[Meter::Rest] = before;
        Show_Ready();
        h.tap("Btn_Done");
        EXPECT_EQ(MPRemainLifeINT[Meter::Rest], 10);
        // The whole trace is compared, so it also shows that the day was not written by this tap.
        EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_MPRemainLifeINT6 int 10", "flush"}));
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});

        h.step(0.35);
        EXPECT_FLOAT_EQ(view->Btn_Done->getScaleX(), Screen_Layer::fx()) << "the press ends window-scaled";
        EXPECT_TRUE(view->Obtain_Popup->isVisible());
        // Input stays off while the popup arrives and is back once it is fully shown, 1.65 s after
        // the tap.
        EXPECT_FALSE(Input_On());
        h.step(1.3);
        EXPECT_TRUE(view->Obtain_Popup_Shown());
        EXPECT_TRUE(Input_On());
        // Both buttons have moved 540 to the right, 960 to 1500 and 842 to 1382, keeping their
        // distance.
        EXPECT_EQ(view->Btn_Done->getPosition(), Screen_Layer::Design(1500, 712));
        EXPECT_EQ(view->Btn_Game->getPosition(), Screen_Layer::Design(1382, 712));
        EXPECT_EQ(DayCNT, 3) << "not before closing";
        EXPECT_LT(EnergyTime, 40) << "the countdown runs until the popup is closed";

        h.clearEvents();
        const int energy = EnergyTime;
        // A point away from both buttons: once the popup is fully shown, a tap there closes it.
        h.tapAt(h.windowPoint({100, 100}));
        EXPECT_EQ(DayCNT, 4);
        EXPECT_EQ(h.storeTrace(), std::vector<std::string>{"store ILG_Day int 4"});
        EXPECT_TRUE(All_Effects_Stopped());
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
        EXPECT_TRUE(h.runUntil("Play_Area", 1.5));
        EXPECT_EQ(EnergyTime, energy) << "stopped on closing";
        // All passes share one game, so the day goes back to 3 for the next pass to expect 3 and
        // then 4.
        DayCNT = 3;
        Save_Global(DayCNT);
    }
}

// The popup is in but not yet opaque: what the tap hits is a button, not the popup.
TEST_F(SleepViewTest, QuickSecondAndThirdTapsOnTheRestButtonBringNoMorePopups) {
    Show_Ready();
    for (int i = 0; i < 3; ++i) {
        h.tap("Btn_Done");
        h.frames(2);
    }
    // One write for three taps: the second and third grant nothing.
    EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_MPRemainLifeINT6 int 10", "flush"}));
    h.step(0.35);
    // A second popup would start another action on the same node and make the count 2.
    EXPECT_EQ(view->Obtain_Popup->getNumberOfRunningActions(), 1u) << "one arrival";
    EXPECT_EQ(view->Btn_Done->getNumberOfRunningActions(), 1u) << "sent away once";
}

TEST_F(SleepViewTest, ATapWhileThePopupFadesInIsAButtonTap) {
    MPRemainLifeINT[Meter::Rest] = 4;
    Show_Ready();
    h.tap("Btn_Done");
    h.step(1.4);
    ASSERT_TRUE(view->Obtain_Popup->isVisible());
    // The two opacity checks hold the test to the middle of the fade. If the timing changes it
    // stops here instead of passing for another reason.
    ASSERT_GT(view->Obtain_Popup->getOpacity(), 0);
    ASSERT_LT(view->Obtain_Popup->getOpacity(), 255);
    // Input is off while the popup arrives, so it is switched on by hand to let the tap through.
    Screen_Layer::Touch_Enable();
    h.tap("Btn_Game");
    EXPECT_EQ(DayCNT, 3) << "not closed";
    EXPECT_TRUE(h.runUntil("Mini_Game_RunJump_2", 1.5));
    EXPECT_EQ(DayCNT, 3);
}

TEST_F(SleepViewTest, GameButtonLeavesForTheGameTouchingNeitherDayNorMeter) {
    MPRemainLifeINT[Meter::Rest] = 4;
    // Gives the screen a running sound for the tap to stop.
    isRain = 1;
    Show_Ready();
    h.tap("Btn_Game");
    EXPECT_TRUE(All_Effects_Stopped()) << "the rain stops";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(Input_On()) << "one tap leaves once";
    // Read right after the tap; the same value at the end shows that no tick came in between.
    const int energy = EnergyTime;
    h.step(0.25);
    EXPECT_EQ(h.screen(), "Sleep_View") << "the press first";
    EXPECT_TRUE(h.runUntil("Mini_Game_RunJump_2", 1.2));
    EXPECT_EQ(EnergyTime, energy) << "the countdown stopped with the tap";
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(MPRemainLifeINT[Meter::Rest], 4);
    EXPECT_TRUE(h.storeTrace().empty());
}

TEST_F(SleepViewTest, GameButtonWobblesUntilTheGameWasOnceExplained) {
    for (bool explained : {false, true}) {
        SCOPED_TRACE(explained);
        // Set before the screen is shown, so that it is built with this answer.
        h.store().setBool("ILG_MiniGame", explained);
        Show_Ready();
        // Larger than the scales expected below, so the first frame replaces it. The loop then
        // keeps the smallest scale seen in 30 frames.
        float least = 10;
        for (int i = 0; i < 30; ++i) {
            h.frames(1);
            least = std::min(least, view->Btn_Game->getScaleX());
        }
        if (explained) {
            // Scale_XY is 0.8 after start-up, so the resting button is smaller than the wobble's
            // smallest size of 0.9. The two branches can't be mistaken for each other.
            EXPECT_FLOAT_EQ(least, Scale_XY * Screen_Layer::fx());
        } else {
            EXPECT_NEAR(least, 0.9f * Screen_Layer::fx(), 0.02f);
        }
    }
}

TEST_F(SleepViewTest, BackKeyLeavesForTheIslandKeepingARestAlreadyGranted) {
    MPRemainLifeINT[Meter::Rest] = 4;
    Show_Ready();
    h.step(1.0);
    h.tap("Btn_Done");
    // Pressed with no step after the tap, so the popup has not been closed. The meter was already
    // filled and saved by the tap, while the day waits for the closing and stays 3.
    h.back();
    EXPECT_TRUE(h.runUntil("Play_Area", 0.6));
    EXPECT_EQ(MPRemainLifeINT[Meter::Rest], 10);
    EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT6"), 10);
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 3);
}
