// The end of a run: the death screen's picture, popup and message for each cause, its marking of
// the run as finished, its input timing, and the results screen's text and home button.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "game/globals.h"
#include "game/menus/congratulation_view.h"
#include "game/menus/deth_view.h"
#include "harness/game_harness.h"

namespace {

// Google Test builds a new fixture object for each test, so every test here boots its own harness
// and inherits no screen or events from another.
struct EndOfRunTest : ::testing::Test {
    void SetUp() override { h.boot(); }
    // The new screen's name is already reported while the fade runs, so the name alone can't tell
    // a fade from a finished change. Both conditions together mean the change has begun and is not
    // over.
    bool Fading_To(const std::string& screen) const {
        return h.screen() == screen && engine::Director::shared().isInTransition();
    }
    GameHarness h;
};

const char* const kFire = "Your protective fire extinguished and you died by animal attack.";
const char* const kWater = "You died of dehydration. Keep enough water to stay alive.";
const char* const kShark = "You died of a shark attack. Make wise decisions to collect enough logs.";
const char* const kHealth = "You died of bad health. Next time take rest while you do tasks.";
const char* const kHunger = "You died of hunger. Catch enough fish to stay alive.";

}  // namespace

TEST_F(EndOfRunTest, DeathScreenShowsItsCauseAndMarksTheRunFinished) {
    // The reason is given twice: callerReason is what the global holds before the screen is built,
    // reason what it must hold afterwards.
    struct Case {
        int type, callerReason;
        int reason;
        const char* message;
    };
    // Types 1 to 3 replace the caller's reason, so type 3 called with 6 ends at 8, while type 4
    // keeps what it was given. Reasons 12 and -1 have no message and leave the label empty, yet
    // still go into the picture name.
    const Case cases[] = {
        {2, 0, 3, kWater},   {1, 0, 5, kFire},   {3, 6, 8, kHunger}, {4, 6, 6, kHealth},
        {4, 4, 4, kShark},   {4, 12, 12, ""},    {4, -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " reason " << c.callerReason);
        // Cleared for each case, or the mark left by the case before would satisfy the check
        // below.
        h.store().setBool("ILG_Reset", false);
        // Must be set before the scene is built, because type 4 takes its reason from this global.
        DethReasone = c.callerReason;
        auto scene = Deth_View::createScene(c.type);
        EXPECT_TRUE(h.store().getBool("ILG_Reset")) << "marked as soon as the screen is built";
        h.show(scene);

        EXPECT_EQ(WhichTypeDeth, c.type);
        EXPECT_EQ(DethReasone, c.reason);
        EXPECT_EQ(h.find("Bg_Sprite")->pictureName(), Format("DV_DethBG_%d.png", c.type));
        auto* popup = h.find("Obtain_Popup");
        EXPECT_EQ(popup->pictureName(), Format("IG_DP_Deth_PopUp_%d.png", c.reason));
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getOpacity(), 255);
        EXPECT_EQ(h.find("Obtain_Label")->text(), c.message);
    }
}

TEST_F(EndOfRunTest, DeathScreenWaitsASecondThenTheFirstTapGoesToTheResults) {
    h.show(Deth_View::createScene(1));
    h.clearEvents();
    h.tapAt({512, 384});
    h.step(0.9);
    EXPECT_TRUE(h.sounds().empty());
    h.tapAt({512, 384});
    // A frame is run so that a screen change started by the tap would show.
    h.frames(1);
    EXPECT_EQ(h.screen(), "Deth_View");

    // With the 0.9 s and the single frame above, this takes the screen past its first second.
    h.step(0.1);
    h.tapAt({512, 384});
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    h.frames(1);
    EXPECT_TRUE(Fading_To("Congratulation_View"));
}

TEST_F(EndOfRunTest, ResultsShowTheDaysSurvivedAndCreditNothing) {
    struct Case {
        int day;
        const char* board;
        const char* text;
    };
    // The count is the day minus one, so day 12 gives 11. Only a count of 1 takes the singular
    // "day", and 0 has a board of its own.
    const Case cases[] = {
        {1, "IG_CS_Congrats_Oops.png", "You've survived 0 days \n and Earned 0"},
        {2, "IG_CS_Congrats.png", "You've survived 1 day \n and Earned 1"},
        {12, "IG_CS_Congrats.png", "You've survived 11 days \n and Earned 11"},
    };
    // A total other than 0 shows that the "Earned" figure is text only: it must still be 30 after
    // each case.
    Change_Coins(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        DayCNT = c.day;
        h.clearEvents();
        h.show(Congratulation_View::createScene());
        EXPECT_EQ(h.find("Congrats_Board")->pictureName(), c.board);
        EXPECT_EQ(h.find("Result_Label")->text(), c.text);
        EXPECT_EQ(isTotalCoin, 30);
        EXPECT_TRUE(h.eventsStartingWith("store ").empty());
    }
    // A positive control: it proves that a write made while a screen is built does reach the event
    // list, so the empty lists above mean something.
    h.clearEvents();
    h.show(Deth_View::createScene(1));
    EXPECT_EQ(h.eventsStartingWith("store "), std::vector<std::string>{"store ILG_Reset bool true"})
        << "the screen before it writes, and is seen to";
}

TEST_F(EndOfRunTest, ResultsHomeButtonAloneLeadsToTheMenuOnce) {
    DayCNT = 5;
    h.show(Congratulation_View::createScene());
    h.step(1.0);
    h.clearEvents();
    h.tapAt({60, 60});
    h.frames(1);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_EQ(h.screen(), "Congratulation_View");

    auto* home = h.find("Home_Button");
    // Both taps come before the next frame, so the second arrives before the change of screen has
    // begun. The single sound expected below shows that it was ignored.
    h.tap("Home_Button");
    h.tap("Home_Button");
    EXPECT_EQ(home->getOpacity(), 253);
    h.frames(1);
    EXPECT_TRUE(Fading_To("Main_Screen"));
    h.step(0.5);
    // This tap lands halfway through the fade and must reach neither screen, hence no second
    // sound.
    h.tapAt({797, 448});
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    h.step(0.5);
    EXPECT_EQ(h.screen(), "Main_Screen");
    EXPECT_FALSE(engine::Director::shared().isInTransition());
}
