// The message bottle played as a player would: a card into the bottle, the bottle sent, thrown and
// drifting away, and each way the two screens are left.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/tasks/bottle_send_view.h"
#include "game/tasks/bottle_throu_view.h"
#include "harness/draws.h"
#include "harness/game_harness.h"

namespace {

using engine::Vec2;

// Each test starts from a freshly booted game, puts one of the two bottle screens up through the
// harness and moves time on by hand, so taps and checks fall at known moments. Results are read in
// three places: the view's own nodes, the game's globals and the settings store. The writing
// screen's tests go through Show_Send, which sets the `send` pointer the helpers rely on; the
// throwing screen's tests hold their own view.
struct BottleTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        EnergyTime = 40;
        // Saved as well as set, because the tests read these back from the store. Day 3 and 4
        // throws are the baselines: one send must give 5 throws, one finished throw day 4.
        DayCNT = 3;
        Save_Global(DayCNT);
        Save_Key(Key::BottleThrueCNT, 4);
    }

    // The writing screen with that many bottles, past its first second.
    BottleSend_View* Show_Send(int bottles) {
        // The stock is set and saved before the screen is made, so the live and the stored count
        // agree when it opens.
        MPRemainLifeINT[Meter::Bottles] = bottles;
        Save_Global(MPRemainLifeINT[Meter::Bottles]);
        send = h.show<BottleSend_View>();
        // ASSERT_NE cannot stand in a function that returns a value, hence the EXPECT.
        EXPECT_NE(send, nullptr);
        h.step(1.0);
        return send;
    }
    Vec2 Bottle() const { return h.windowPoint(Screen_Layer::Design(270, 386)); }
    // The extra 0.3 seconds after the drop is the time the first test gives the input lock to end.
    void Card_Into_Bottle(int n) {
        h.drag(h.centreOf(Format("Msg_Card[%d]", n)), Bottle(), 0.3);
        h.step(0.3);
    }
    // Only full opacity counts as on the board, so a half-faded card does not. Show_Send must have
    // run first.
    bool On_Board(int n) const { return send->Msg_Card[n]->getOpacity() == 255; }
    // Reads the store and not a global, so a count that was changed but never saved fails the
    // test.
    int Stored_Throws() const { return h.store().getInt("ILG_BottleThrueCNT"); }
    int Stored_Bottles() const { return h.store().getInt("ILG_MPRemainLifeINT2"); }

    GameHarness h;
    BottleSend_View* send = nullptr;
};

}  // namespace

TEST_F(BottleTest, ACardInTheBottleBringsTheDoneButtonAndAMissFliesBack) {
    Show_Send(2);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(On_Board(n));
        EXPECT_EQ(send->Msg_Card[n]->getScaleX(), Screen_Layer::fx()) << "cards start window-scaled";
    }
    h.clearEvents();
    // The drop point is 150 to the right of the bottle's (270, 386) and 186 off in height, which
    // is far enough to miss.
    h.drag(h.centreOf("Msg_Card[3]"), h.windowPoint(Screen_Layer::Design(420, 200)), 0.3);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"LogCollect.mp3"});
    EXPECT_FALSE(Input_On()) << "a short lock after the drop";
    h.step(0.3);
    EXPECT_TRUE(Input_On());
    EXPECT_TRUE(On_Board(3)) << "the card missed the bottle and came back";
    // Once a card has flown back its x scale carries the extra Scale_XY factor while y is plain
    // fy, so the axes are checked apart.
    EXPECT_EQ(send->Msg_Card[3]->getScaleX(), Scale_XY * Screen_Layer::fx());
    EXPECT_EQ(send->Msg_Card[3]->getScaleY(), Screen_Layer::fy());
    // Cards are numbered from 1, which leaves 0 to mean that no card is in the bottle.
    EXPECT_EQ(send->Chosen_Msg, 0);
    EXPECT_EQ(send->Drag_Msg->getPositionX(), Hand_Indication::kOutOfSight);
    EXPECT_EQ(send->Bottle_Sprite->getTextureName(), "IG_BV_Bottle_1.png");

    Card_Into_Bottle(3);
    EXPECT_FALSE(On_Board(3));
    EXPECT_EQ(send->Chosen_Msg, 3);
    EXPECT_EQ(send->Bottle_Sprite->getTextureName(), "IG_BV_Bottle_2.png");
    EXPECT_EQ(send->Drag_Msg->getPositionX(), Hand_Indication::kOutOfSight);
    h.clearEvents();
    // Only 0.3 seconds have passed since the drop, so this tap meets the button on its way.
    h.tap("Btn_Done");
    EXPECT_EQ(Stored_Throws(), 4) << "the done button cannot be pressed while it slides in";
    h.step(1.0);
    // The two buttons trade places: the one in use stands at x 960 and the other waits at 1300.
    EXPECT_EQ(send->Btn_Done->getPosition(), Screen_Layer::Design(960, 712));
    EXPECT_EQ(send->Btn_Back->getPosition(), Screen_Layer::Design(1300, 712));
    h.tap("Btn_Done");
    EXPECT_EQ(Stored_Throws(), 5) << "positive control: in place it sends";
}

TEST_F(BottleTest, ASecondCardEmptiesTheBottleAndPutsTheFirstBack) {
    Show_Send(2);
    Card_Into_Bottle(1);
    h.step(1.0);
    ASSERT_EQ(send->Btn_Done->getPosition(), Screen_Layer::Design(960, 712));
    h.drag(h.centreOf("Msg_Card[2]"), h.windowPoint(Screen_Layer::Design(420, 200)), 0.3);
    // Checked before any time passes: dragging the second card is enough to empty the bottle,
    // wherever that card is dropped.
    EXPECT_EQ(send->Bottle_Sprite->getTextureName(), "IG_BV_Bottle_1.png");
    EXPECT_TRUE(On_Board(1));
    h.step(1.0);
    EXPECT_EQ(send->Msg_Card[1]->getScaleX(), Scale_XY * Screen_Layer::fx());
    EXPECT_EQ(send->Btn_Done->getPosition(), Screen_Layer::Design(1300, 712)) << "the done button went again";
    EXPECT_EQ(send->Btn_Back->getPosition(), Screen_Layer::Design(960, 712));
    EXPECT_TRUE(On_Board(2)) << "the second card missed and came back too";
    EXPECT_EQ(send->Chosen_Msg, 0);
}

TEST_F(BottleTest, SendingUsesABottleCountsTheThrowAndSpinsIntoTheSea) {
    Show_Send(2);
    Card_Into_Bottle(4);
    h.step(1.0);
    // Taken after the waiting, since the countdown may run until the tap.
    const int before = EnergyTime;
    h.clearEvents();
    h.tap("Btn_Done");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(Stored_Throws(), 5);
    EXPECT_EQ(MPRemainLifeINT[Meter::Bottles], 1);
    EXPECT_EQ(Stored_Bottles(), 1);
    EXPECT_FALSE(Input_On());
    EXPECT_EQ(send->Bottle_Sprite->getLocalZOrder(), 25);
    h.step(0.5);
    EXPECT_GT(send->Bottle_Sprite->getRotation(), 90) << "spinning";
    EXPECT_TRUE(h.runUntil("BottleThrou_View", 2.0));
    EXPECT_EQ(EnergyTime, before) << "the writing screen's countdown stopped at the tap";
    EXPECT_EQ(h.store().getInt("ILG_Day"), 3) << "the day passes on the throwing screen";
}

TEST_F(BottleTest, WithNoBottleInStockNothingIsSent) {
    Show_Send(0);
    Card_Into_Bottle(2);
    h.step(1.0);
    h.clearEvents();
    h.tap("Btn_Done");
    h.step(1.5);
    EXPECT_EQ(h.screen(), "BottleSend_View");
    EXPECT_EQ(Stored_Throws(), 4);
    EXPECT_EQ(Stored_Bottles(), 0);
    // Not even the button's click is heard, unlike in a real send.
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(Input_On());
}

TEST_F(BottleTest, LeavingTheWritingScreenCountsNothing) {
    struct Case {
        const char* how;
        bool key;
    };
    // Both rounds share one game and nothing resets the throw count, so a throw wrongly counted in
    // the first would still show in the second.
    for (const Case& c : {Case{"back button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.how);
        Show_Send(2);
        Card_Into_Bottle(1);
        h.step(1.0);
        h.tap("Msg_Card[2]");  // the bottle emptied: the back button is back
        h.step(1.5);
        if (c.key)
            h.back();
        else
            h.tap("Btn_Back");
        EXPECT_TRUE(h.runUntil("Play_Area", 2.0));
        EXPECT_EQ(Stored_Throws(), 4);
        EXPECT_EQ(Stored_Bottles(), 2);
        EXPECT_EQ(h.store().getInt("ILG_Day"), 3);
    }
}

TEST_F(BottleTest, TheThrowFliesSplashesAndDriftsUntilATapBringsThePopup) {
    auto* view = h.show<BottleThrou_View>();
    ASSERT_NE(view, nullptr);
    h.clearEvents();
    h.step(1.5);
    h.tapAt({512, 400});
    EXPECT_FALSE(view->Obtain_Popup->isVisible()) << "input is off for two seconds";
    h.step(1.0);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"WaterPut.mp3"});
    h.step(2.0);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"WaterPut.mp3", "WaterPut.mp3"}));
    // About 7.1 seconds in by now (1.5 + 1 + 2 + 2.6), just after the landing.
    h.step(2.6);
    EXPECT_NEAR(view->Bottle_Sprite->getPositionX(), Screen_Layer::Design(520, 380).x, 6) << "landed, drifting off";
    h.step(10.0);
    EXPECT_GT(view->Bottle_Sprite->getPositionX(), 700) << "drifting away";
    EXPECT_FALSE(view->Obtain_Popup->isVisible()) << "the popup never comes by itself";
    h.step(10.0);
    EXPECT_LT(view->Water_Top_Layer->getPositionX(), 3072) << "the sea started again";

    h.tapAt({512, 400});
    EXPECT_FALSE(Input_On());
    h.step(1.3);
    ASSERT_TRUE(view->Obtain_Popup_Shown());
    EXPECT_EQ(view->Obtain_Label->getString(),
              "Your Message is on its Way.\n Send more bottles and\n if you are LUCKY someone will find it");
    h.back();
    h.step(0.5);
    EXPECT_EQ(h.screen(), "BottleThrou_View") << "the back key does nothing here";

    h.tapAt({512, 400});
    // The tap that closes the popup passes the day, 3 to 4, in memory and in the store alike.
    EXPECT_EQ(DayCNT, 4);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 4);
    EXPECT_TRUE(h.runUntil("Play_Area", 1.5));
}

TEST_F(BottleTest, ATapDuringTheThrowBringsThePopupAtOnce) {
    auto* view = h.show<BottleThrou_View>();
    ASSERT_NE(view, nullptr);
    // Just past the two seconds without input; the checks at about 3.4 seconds still come well
    // before the landing at seven.
    h.step(2.1);
    h.tapAt({300, 300});
    h.step(1.25);
    EXPECT_TRUE(view->Obtain_Popup_Shown());
    EXPECT_EQ(view->Obtain_Popup->getPosition(), Screen_Layer::Centre());
    EXPECT_LT(view->Bottle_Sprite->getPositionX(), Screen_Layer::Design(520, 380).x) << "still in the air";
}

// Landed after seven seconds, the bottle bobs on its drift the whole way to x 1500 (hops of about
// 40 in every five seconds), is out of the window once there, and never comes back into it.
TEST_F(BottleTest, TheThrownBottleBobsAcrossTheSeaAndStaysGone) {
    auto* view = h.show<BottleThrou_View>();
    ASSERT_NE(view, nullptr);
    const engine::Sprite* bottle = view->Bottle_Sprite;
    h.step(7.0);
    for (int window = 0; window < 4; ++window) {
        float lowest = 1e9f, highest = -1e9f, lastX = bottle->getPositionX();
        // 300 frames make five seconds, so the four windows cover seconds 7 to 27 and the step
        // after them reaches 30.
        for (int frame = 0; frame < 300; ++frame) {
            h.frames(1);
            lowest = std::min(lowest, bottle->getPositionY());
            highest = std::max(highest, bottle->getPositionY());
            EXPECT_GT(bottle->getPositionX(), lastX) << "drifting";
            lastX = bottle->getPositionX();
        }
        EXPECT_NEAR(highest - lowest, 40, 1) << "bobbing in the five seconds from " << 7 + 5 * window << " s";
    }
    h.step(3.0);
    EXPECT_EQ(bottle->getPositionX(), Screen_Layer::Design(1500, 380).x) << "the drift ends on its target";
    for (int second = 0; second < 60; ++second) {
        // The box's left edge must be at or past the window's right edge, so no part of the bottle
        // shows.
        EXPECT_GE(h.windowBox(*bottle).minX(), Screen_Layer::W()) << "out of sight " << second << " s after";
        h.step(1.0);
    }
}
