// The endings played out on the hub: the tsunami clock and storm, the raft escape and the rescue
// boat, each with its popup, and what each leaves in the store for the next game.
#include <algorithm>

#include "engine/store.h"
#include "hub_fixture.h"

using engine::Vec2;

namespace {

// Brings each ending about by setting the day, and for some the store, before the hub is shown,
// then moves time on and reads the hub's nodes, sounds and store writes. Days 30 and 32 start the
// tsunami clock, a finished raft waits for a tap, and six thrown bottles on day 26 with a scripted
// draw bring the boat. Each ending marks ILG_Reset in the store, and the way back to the main menu
// turns that mark into a new game on day 1. The steps within a test add up, so changing one shifts
// every check after it.
struct EndingsTest : HubTest {
    bool Hand_Showing() const { return hnd_PA->Hand_Sprite->getOpacity() > 0; }
};

}  // namespace

TEST_F(EndingsTest, TsunamiClockBlinksFromTenSecondsAndTheStormEndsTheGame) {
    DayCNT = 30;
    Show_Hub();
    auto* label = hub->Tsunami_Clock_Label;
    EXPECT_EQ(label->getString(), "01:00");
    // The label loses one each second: 49 seconds from 01:00 leave 00:11, the last value without a
    // blink.
    h.step(49.0);
    EXPECT_EQ(label->getString(), "00:11");
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    h.step(1.0);
    EXPECT_EQ(label->getString(), "00:10");
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u) << "blinks from the tick that shows 00:10";
    // From here to the storm only its own sound may be heard, so the blinking seconds must be
    // silent.
    h.clearEvents();
    h.step(9.0);
    EXPECT_EQ(label->getString(), "00:01");
    EXPECT_FALSE(hub->Tsunami_Effect->isVisible());
    h.step(1.0);
    EXPECT_EQ(label->getString(), "00:00");
    EXPECT_TRUE(hub->Tsunami_Effect->isVisible()) << "the storm begins in the tick that shows 00:00";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"Tsunami_snd.mp3"});
    EXPECT_FALSE(Input_On());
    EXPECT_EQ(EnergyTime, 40) << "no countdown on a tsunami visit";

    // Counted from the start of the storm, the checks below fall at 1.5, 2.6, 4.5, 5.7 and 6.5
    // seconds.
    h.step(1.5);
    EXPECT_EQ(hub->Water_BG->getLocalZOrder(), 1) << "the sea covers the island";
    // Children in the order they are drawn, so a smaller index lies beneath a larger one. The
    // sea's own z-order does not show that rain and night still come after it.
    const auto& drawn = hub->sortedChildren();
    auto drawnAt = [&](engine::Node* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
    EXPECT_LT(drawnAt(hub->Island_Sprite), drawnAt(hub->Water_BG));
    EXPECT_LT(drawnAt(hub->Water_BG), drawnAt(hub->Rain_Sprite)) << "the rain still falls over the sea";
    EXPECT_LT(drawnAt(hub->Rain_Sprite), drawnAt(hub->Night_Overlay)) << "and the night stays dark";
    // 1300 lies past the right edge of a screen 1024 wide: the icons are moved out, not hidden.
    EXPECT_EQ(hub->Life_Icon[1]->getPositionX(), 1300 * Screen_Layer::fx());
    h.step(1.1);
    auto* wreck = hub->Floating_Sprite;
    EXPECT_TRUE(wreck->isVisible());
    EXPECT_TRUE(Input_On());
    h.step(1.9);
    // 454.5 is the middle between 400 and the final 509.
    EXPECT_NEAR(wreck->getPositionX(), Screen_Layer::Design(454.5f, 0).x, 0.5) << "halfway on its float";
    EXPECT_NEAR(wreck->getPositionY(), Screen_Layer::Design(0, 415).y, 0.5) << "at the top of its bob";
    // The popup is up before the wreck has reached its place; the float goes on behind it.
    h.step(1.2);
    EXPECT_TRUE(hub->Over_Popup->isVisible());
    EXPECT_EQ(hub->Over_Label->getOpacity(), 255);
    h.step(0.8);
    EXPECT_NEAR(wreck->getPositionX(), Screen_Layer::Design(509, 0).x, 0.01) << "floated to its place";
    EXPECT_NEAR(wreck->getPositionY(), Screen_Layer::Design(0, 405).y, 0.01);
    h.clearEvents();
    h.tapAt({512, 400});
    EXPECT_EQ(Store_Writes(), std::vector<std::string>{"store ILG_Reset bool true"});
    // Input goes off with the tap, so a second one cannot start another change of scene.
    EXPECT_FALSE(Input_On());
    ASSERT_TRUE(h.runUntil("Congratulation_View", 1.5));
}

TEST_F(EndingsTest, TheStormClosesTheInstructionPagesAndTheSettingsSoItsPopupTakesTheTap) {
    DayCNT = 30;
    Show_Hub_Ready();
    h.tap("Setting_Btn");
    h.step(0.5);
    h.tap("Help_Btn");
    ASSERT_TRUE(hub->Info_Popup->isVisible());
    ASSERT_TRUE(hub->Home_Btn->isVisible());
    // The open settings and instruction pages do not hold the clock: its whole minute runs out
    // during this step.
    h.step(60.0);
    ASSERT_TRUE(hub->Tsunami_Effect->isVisible()) << "the storm has begun";
    // The casts give the list one element type, which the loop needs for members of different
    // classes.
    for (engine::Node* node : {static_cast<engine::Node*>(hub->Info_Popup), static_cast<engine::Node*>(hub->Info_Arrow),
                               static_cast<engine::Node*>(hub->Music_Btn), static_cast<engine::Node*>(hub->Sound_Btn),
                               static_cast<engine::Node*>(hub->Home_Btn)})
        EXPECT_FALSE(node->isVisible()) << node->getName();
    // The popup comes less than six seconds after the storm begins. A page left open could take
    // the tap meant for it.
    h.step(6.0);
    ASSERT_TRUE(hub->Over_Popup->isVisible());
    h.tapAt({512, 400});
    EXPECT_TRUE(h.runUntil("Congratulation_View", 1.5));
}

TEST_F(EndingsTest, LeavingDuringTheTsunamiCountdownStartsItAgainNextVisit) {
    DayCNT = 32;
    Show_Hub_Ready();
    h.step(20.0);
    // 21 seconds have gone, not 20: Show_Hub_Ready has already used up the first.
    EXPECT_EQ(hub->Tsunami_Clock_Label->getString(), "00:39");
    Show_Hub();
    EXPECT_EQ(hub->Tsunami_Clock_Label->getString(), "01:00");
}

TEST_F(EndingsTest, RaftSailsAwayOnceAndTheNextGameStartsAfresh) {
    // Set before the hub is shown, because the hub lays itself out for the raft as it appears.
    h.store().setBool("ILG_RaftDone", true);
    DayCNT = 20;
    Show_Hub_Ready();
    EXPECT_FALSE(hub->Raft_Btn->isVisible());
    EXPECT_FALSE(hub->Char_Sprite->isVisible());
    EXPECT_TRUE(hub->Bye_Sprite->isVisible());
    // Controls that would lead away from the raft are parked beyond the edges: x -300 on the left,
    // 1300 on the right, y 1025 above the top.
    EXPECT_EQ(hub->Help_Btn->getPosition(), Screen_Layer::Design(-300, 137));
    EXPECT_EQ(hub->Life_Icon[4]->getPositionX(), 1300 * Screen_Layer::fx());
    EXPECT_EQ(hub->Day_Card->getPosition(), Screen_Layer::Design(512, 1025));
    EXPECT_FALSE(Hand_Showing());
    h.step(3.5);
    EXPECT_TRUE(Hand_Showing()) << "the hand points at the raft after four seconds";

    h.clearEvents();
    h.tap("Raft_Sprite");
    EXPECT_FALSE(Hand_Showing());
    // Two seconds into the sailing the raft is still on its way, so the second tap does reach it.
    h.step(2.0);
    h.tap("Raft_Sprite");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"boat_water.mp3"}) << "the second tap is ignored";
    EXPECT_EQ(hub->Bye_Sprite->getNumberOfRunningActions(), 1u) << "the panda waves";
    // The reset is not written until the raft has gone, 8.1 seconds after the first tap at the
    // latest.
    EXPECT_TRUE(h.eventsStartingWith("store ILG_Reset").empty());
    h.step(6.1);
    EXPECT_EQ(hub->Raft_Sprite->getPosition(), Screen_Layer::Design(1500, 1000));
    EXPECT_TRUE(hub->Done_Popup->isVisible());
    EXPECT_TRUE(h.store().getBool("ILG_Reset"));
    EXPECT_TRUE(Input_On());

    h.tapAt({512, 400});
    ASSERT_TRUE(h.runUntil("Main_Screen", 1.5));
    // The new game clears the raft as well, otherwise the hub would offer the same escape again.
    EXPECT_FALSE(h.store().getBool("ILG_RaftDone"));
    EXPECT_EQ(DayCNT, 1);
}

TEST_F(EndingsTest, SettingsStayUsableWhileTheRaftWaitsEvenAfterTheDayTurned) {
    h.store().setBool("ILG_RaftDone", true);
    // The day is one ahead of PreDayCNT while isDayChange is still false: the hub meets a new day
    // and a waiting raft at once.
    DayCNT = 21;
    PreDayCNT = 20;
    isDayChange = false;
    Show_Hub_Ready();
    h.step(1.0);
    // Y 724 is the buttons' place on the screen; the boat test finds the same button at 900, above
    // the top.
    EXPECT_EQ(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 724));
    EXPECT_EQ(hub->Coin_Btn->getPosition(), Screen_Layer::Design(127, 724));
    EXPECT_EQ(hub->Help_Btn->getPosition(), Screen_Layer::Design(-300, 137)) << "out of reach with the raft";
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(hub->Life_Icon[i]->getPositionX(), 1300 * Screen_Layer::fx()) << i;
    h.tap("Setting_Btn");
    EXPECT_TRUE(hub->Home_Btn->isVisible());
}

struct BoatTest : EndingsTest {
    // The base set-up runs first and the hub is shown last: bottles, day and draw must be in place
    // when it decides whether the boat comes.
    void SetUp() override {
        EndingsTest::SetUp();
        h.store().setInt("ILG_BottleThrueCNT", 6);
        DayCNT = 26;
        Script_Draws(1);
        Show_Hub();
    }
    // The boat has come in and its popup has been tapped away.
    void Boat_Waiting() {
        // The boat needs about four seconds to come in, and its popup opens only then. It has to
        // be tapped away before the character can be dragged.
        h.step(4.1);
        ASSERT_TRUE(hub->Boat_Popup->isVisible());
        h.tapAt({512, 400});
        ASSERT_FALSE(hub->Boat_Popup->isVisible());
    }
};

TEST_F(BoatTest, BoatComesInAndThePlayerCannotWalkWhileItWaits) {
    EXPECT_TRUE(hub->Ship_Sprite->isVisible());
    h.step(0.3);
    EXPECT_EQ(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 900)) << "every button goes away";
    EXPECT_EQ(hub->Life_Icon[2]->getPositionX(), 1300 * Screen_Layer::fx());
    EXPECT_FALSE(hub->Boat_Popup->isVisible());
    Boat_Waiting();
    EXPECT_EQ(hub->Ship_Sprite->getPosition(), Screen_Layer::Design(732, 611));
    h.step(0.5);
    EXPECT_TRUE(Hand_Showing()) << "the hand points from the character to the boat";

    h.tapAt({250, 400});
    h.frames(1);
    // Tag 1 is a standing character and 0 a walking one.
    EXPECT_EQ(hub->Char_Sprite->getTag(), 1) << "taps do not walk the character";
    // 4.9 seconds have passed, so six more take the visit over the idle walk's tick at ten.
    h.step(6.0);
    EXPECT_EQ(hub->Char_Sprite->getTag(), 0) << "the idle walk still does";
    EXPECT_EQ(EnergyTime, 40);
}

TEST_F(BoatTest, CharacterDroppedAwayFromTheBoatGoesBackAndCanBeDraggedAgain) {
    Boat_Waiting();
    const Vec2 jack = Centre_Of("Char_Sprite");
    // Held over the idle walk's tick, ten seconds into the visit: the idle walk leaves it be.
    h.drag(jack, {200, 300}, 6.5);
    // Time for the character to get back to its waiting place. The negative scale below mirrors
    // it.
    h.step(2.5);
    EXPECT_EQ(hub->Char_Sprite->getPosition(), Screen_Layer::Design(440, 225));
    EXPECT_EQ(hub->Char_Sprite->getTag(), 1);
    EXPECT_FLOAT_EQ(hub->Char_Sprite->getScaleX(), -0.78f * Screen_Layer::fx());
    EXPECT_TRUE(hub->Char_Sprite->isVisible());
    EXPECT_FALSE(Hand_Showing()) << "the hand does not come back";
    // The drag has to be released fully, or the second one below could not begin.
    EXPECT_EQ(hub->Drag_Active, 0);

    h.clearEvents();
    // Both centres are taken anew, as the character has moved since the first drag.
    h.drag(Centre_Of("Char_Sprite"), Centre_Of("Ship_Sprite"), 0.5);
    EXPECT_FALSE(hub->Char_Sprite->isVisible());
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"boat_engine.mp3"});
    // Once aboard there is no way back: input stays off while the boat leaves.
    EXPECT_FALSE(Input_On());
}

TEST_F(BoatTest, RescueEndsTheGameSoTheNextOneStartsOnDayOne) {
    Boat_Waiting();
    h.drag(Centre_Of("Char_Sprite"), Centre_Of("Ship_Sprite"), 0.5);
    h.step(3.9);
    EXPECT_FALSE(h.store().getBool("ILG_Reset")) << "the boat is still leaving";
    // 3.9 and 0.2 seconds bracket the end of the trip at about four. The reset is written when the
    // boat is out of sight at x -500, not when the character boards.
    h.step(0.2);
    EXPECT_EQ(hub->Ship_Sprite->getPosition(), Screen_Layer::Design(-500, 611));
    EXPECT_TRUE(hub->Done_Popup->isVisible());
    EXPECT_TRUE(h.store().getBool("ILG_Reset"));
    // Starting again shows what reached the disk and not just what the store held in memory.
    h.restart();
    EXPECT_TRUE(h.store().getBool("ILG_Reset")) << "flushed: it survives closing the game";

    ASSERT_TRUE(h.runUntil("Main_Screen", 120));
    EXPECT_EQ(DayCNT, 1);
    EXPECT_EQ(h.store().getInt("ILG_BottleThrueCNT"), 0) << "no second rescue from the same bottles";
}

TEST_F(BoatTest, DonePopupLeadsToTheMainMenu) {
    Boat_Waiting();
    h.drag(Centre_Of("Char_Sprite"), Centre_Of("Ship_Sprite"), 0.5);
    // Just past the boat's trip of about four seconds, when the popup is up and takes taps again.
    h.step(4.2);
    h.tapAt({512, 400});
    EXPECT_FALSE(Input_On());
    ASSERT_TRUE(h.runUntil("Main_Screen", 1.5));
    EXPECT_EQ(DayCNT, 1);
}
