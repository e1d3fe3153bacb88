// The raft workshop played as a player would: parts dragged onto the raft stage by stage, logs used
// up, the raft finished, and how the visit ends.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/tasks/raft_making_view.h"
#include "harness/draws.h"
#include "harness/game_harness.h"

namespace {

using engine::Vec2;

// Each test gets its own booted game. Most go through Show, which puts the workshop in a known
// state, then act by touch and check three places: the view, the globals and the store.
struct RaftMakingTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        // The countdown loses one a second, so 40 outlasts the seconds any test here plays.
        EnergyTime = 40;
        DayCNT = 3;
        // The tests read the day from the store as well, so the global alone would not do.
        Save_Global(DayCNT);
    }

    // The workshop at that stage with that many logs, past its first second: the part has landed.
    RaftMaking_View* Show(int stage, int logs) {
        // Stage and logs are set before the view is made, since it takes its stage from the store
        // as it opens. The logs go to both the global and the store so that the two agree from the
        // start.
        Save_Key(Key::RaftStatus, stage);
        MPRemainLifeINT[Meter::Logs] = logs;
        Save_Global(MPRemainLifeINT[Meter::Logs]);
        view = h.show<RaftMaking_View>();
        // An ASSERT cannot be used in a function that returns a value.
        EXPECT_NE(view, nullptr);
        h.step(1.0);
        return view;
    }
    Vec2 Tray() const { return h.windowPoint(Screen_Layer::Design(195, 660)); }
    // Touches take window points, while the view's positions are compared in layer coordinates,
    // hence the conversion here and none in Offered.
    Vec2 Raft() const { return h.windowPoint(Screen_Layer::Design(683, 423)); }
    // The drag starts wherever the part is now, so it takes hold only once the part has landed in
    // the tray.
    void Drop_On_Raft() { h.drag(h.centreOf("Raft_Piece"), Raft(), 0.3); }
    // The place alone is not enough: a part with an action still running is not yet at rest.
    bool Offered() const {
        return view->Raft_Piece->getPosition() == Screen_Layer::Design(195, 660) &&
               view->Raft_Piece->getNumberOfRunningActions() == 0;
    }
    // A part that is not on offer is moved far aside, so its x tells that it is gone.
    bool Part_Gone() const { return view->Raft_Piece->getPositionX() == Hand_Indication::kOutOfSight; }
    // The part offered in the tray, or with none (null) the logs popup in its place.
    void Expect_Offer(const char* part) const {
        if (part) {
            EXPECT_TRUE(Offered());
            EXPECT_EQ(view->Raft_Piece->getTextureName(), part);
            EXPECT_FALSE(view->Obtain_Popup->isVisible());
            return;
        }
        EXPECT_TRUE(Part_Gone());
        EXPECT_TRUE(view->Obtain_Popup_Shown());
        EXPECT_EQ(view->Obtain_Popup->getPosition(), Screen_Layer::Centre());
        EXPECT_EQ(view->Obtain_Label->getString(), "Collect More Logs!");
    }
    // Read from the store, not from the view, so a stage that was shown but not saved fails the
    // test.
    int Stored_Stage() const { return h.store().getInt("ILG_RaftStatus"); }
    int Stored_Logs() const { return h.store().getInt("ILG_MPRemainLifeINT1"); }

    GameHarness h;
    // Set by Show or by the test itself. Once Btn_Done has left for the island, no test touches it
    // again.
    RaftMaking_View* view = nullptr;
};

}  // namespace

TEST_F(RaftMakingTest, OpensOnTheStoredStageWithItsPartFlyingIntoTheTray) {
    // Show is not used here because its one-second step would let the part land before the flight
    // could be checked.
    Save_Key(Key::RaftStatus, 4);
    MPRemainLifeINT[Meter::Logs] = 2;
    view = h.show<RaftMaking_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Raft_Stage, 4);
    EXPECT_EQ(view->Raft_Sprite->getTextureName(), "IG_RM_Raft_4.png");
    EXPECT_EQ(view->Counter_Label->getString(), "4 Out of 16");
    EXPECT_EQ(view->Raft_Piece->getTextureName(), "IG_RM_Option_1.png");
    // The ghost is the finished raft's picture, stage 16, tinted black and partly transparent,
    // whatever the current stage.
    EXPECT_EQ(view->Raft_Ghost->getTextureName(), "IG_RM_Raft_16.png");
    EXPECT_EQ(view->Raft_Ghost->getColor(), engine::kBlack);
    EXPECT_EQ(view->Raft_Ghost->getOpacity(), 100);
    EXPECT_FALSE(view->Obtain_Popup->isVisible());
    EXPECT_FALSE(Offered()) << "still flying in";

    h.tap("Raft_Piece");
    h.drag(h.centreOf("Raft_Piece"), Raft(), 0.2);
    EXPECT_EQ(Stored_Stage(), 4) << "a part cannot be taken while it flies in";
    EXPECT_FALSE(view->Is_Dragging);

    h.step(1.0);
    EXPECT_TRUE(Offered());
    Drop_On_Raft();
    EXPECT_EQ(Stored_Stage(), 5) << "positive control: the landed part is taken";
}

TEST_F(RaftMakingTest, ADropThatMissesTheRaftGoesBackToTheTrayAndChangesNothing) {
    Show(2, 3);
    h.drag(h.centreOf("Raft_Piece"), h.windowPoint(Screen_Layer::Design(195, 300)), 0.3);
    // The finger let go at design height 300 and the part hangs about 30 above it, at 330. This
    // has to be read before the next step, which sends the part home.
    EXPECT_NEAR(view->Raft_Piece->getPositionY(), Screen_Layer::Design(195, 330).y, 6) << "held above the finger";
    h.step(0.25);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Stored_Stage(), 2);
    EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 3);
    EXPECT_EQ(view->Raft_Sprite->getTextureName(), "IG_RM_Raft_2.png");
}

TEST_F(RaftMakingTest, EachDropAddsAStageAndTheLogPartsUseALogEach) {
    struct Case {
        int stage, logs;
        int logsAfter;
        const char* nextPart;  // null: none offered, the logs popup comes
    };
    // Up to stage 12 a drop uses one log; from 13 on it uses none. What comes next depends on the
    // logs left: from stage 12 with 2 logs, one remains and stage 13 offers its part, but with 1
    // log none remains and the popup comes. From stage 13 the single log is kept, and stage 15 is
    // offered even with none.
    const Case cases[] = {
        {0, 4, 3, "IG_RM_Option_1.png"},   {5, 1, 0, nullptr},
        {12, 1, 0, nullptr},               {12, 2, 1, "IG_RM_Option_1.png"},
        {13, 1, 1, "IG_RM_Option_2.png"},  {14, 0, 0, "IG_RM_Option_3.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " logs " << c.logs);
        Show(c.stage, c.logs);
        ASSERT_TRUE(Offered());
        Drop_On_Raft();
        // Stage, picture, counter and logs are checked before any further step, so they must
        // change with the drop itself and not after the animation.
        EXPECT_EQ(Stored_Stage(), c.stage + 1);
        EXPECT_EQ(view->Raft_Stage, c.stage + 1);
        EXPECT_EQ(view->Raft_Sprite->getTextureName(), Format("IG_RM_Raft_%d.png", c.stage + 1));
        EXPECT_EQ(view->Counter_Label->getString(), Format("%d Out of 16", c.stage + 1));
        EXPECT_EQ(MPRemainLifeINT[Meter::Logs], c.logsAfter);
        EXPECT_EQ(Stored_Logs(), c.logsAfter);
        EXPECT_EQ(h.store().getInt("ILG_Day"), 3) << "no day for a stage short of the last";
        // Long enough for either outcome, the next part's flight or the popup's arrival.
        h.step(1.3);
        Expect_Offer(c.nextPart);
    }
}

TEST_F(RaftMakingTest, WithNoLogsOnlyTheLastTwoPartsAreOffered) {
    struct Case {
        int stage;
        const char* part;  // null: the logs popup instead
    };
    // Stage 13 is the edge: its drop uses no log, yet without one in hand its part is not offered.
    // Stages 14 and 15 need none.
    const Case cases[] = {{0, nullptr}, {5, nullptr}, {13, nullptr}, {14, "IG_RM_Option_2.png"}, {15, "IG_RM_Option_3.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Show(c.stage, 0);
        h.step(0.3);
        Expect_Offer(c.part);
    }
}

TEST_F(RaftMakingTest, ClosingTheLogsPopupStopsTheCountdownAndTheDoneButtonLeavesForTheIsland) {
    Show(5, 0);
    h.step(0.3);
    ASSERT_TRUE(view->Obtain_Popup_Shown());
    const int before = EnergyTime;
    // Cleared so that the sound list holds only what the coming tap plays.
    h.clearEvents();
    h.tap("Obtain_Popup");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_TRUE(Input_On()) << "input comes back at once";
    h.step(0.5);
    EXPECT_FALSE(view->Obtain_Popup->isVisible());
    // A running countdown would lose three here, so an unchanged EnergyTime shows that it has
    // stopped.
    h.step(3.0);
    EXPECT_EQ(EnergyTime, before) << "the countdown stopped with the popup";
    EXPECT_EQ(h.screen(), "RaftMaking_View") << "the player leaves with the done button";

    h.clearEvents();
    h.tap("Btn_Done");
    EXPECT_TRUE(h.sounds().empty()) << "the done button is silent";
    EXPECT_TRUE(h.runUntil("Play_Area", 2.0));
    EXPECT_EQ(h.store().getInt("ILG_Day"), 3);
    EXPECT_EQ(Stored_Stage(), 5);
}

TEST_F(RaftMakingTest, TheLastPartFinishesTheRaftPassesTheDayAndTheCountdownRunsUntilDone) {
    // Stage 15 needs no log, so the raft can be finished with none.
    Show(15, 0);
    Drop_On_Raft();
    EXPECT_EQ(Stored_Stage(), 16);
    EXPECT_EQ(view->Raft_Sprite->getTextureName(), "IG_RM_Raft_16.png");
    EXPECT_EQ(view->Counter_Label->getString(), "16 Out of 16");
    EXPECT_TRUE(h.store().getBool("ILG_RaftDone"));
    // The day goes from 3 to 4 in the global and in the store at the drop, before the popup is
    // closed.
    EXPECT_EQ(DayCNT, 4);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 4);
    EXPECT_TRUE(Part_Gone());
    EXPECT_FALSE(Input_On()) << "while the popup comes";
    h.step(1.3);
    ASSERT_TRUE(Input_On());
    EXPECT_TRUE(view->Done_Popup->isVisible());
    EXPECT_EQ(view->Done_Popup->getOpacity(), 255);
    EXPECT_EQ(view->Done_Label->getString(),
              "Wonderful! You\u2019ve successfully made a raft and a way to escape.Well done.");
    EXPECT_TRUE(Part_Gone()) << "no part after the last";

    // Unlike the logs popup, closing this one leaves the countdown running.
    h.tap("Done_Popup");
    h.step(0.5);
    EXPECT_FALSE(view->Done_Popup->isVisible());
    EXPECT_EQ(h.screen(), "RaftMaking_View");
    const int before = EnergyTime;
    h.step(2.0);
    EXPECT_EQ(EnergyTime, before - 2) << "the countdown runs on after the raft is done";

    h.tap("Btn_Done");
    // Two seconds cover the change of screen, and a countdown still running would show in
    // EnergyTime.
    h.step(2.0);
    EXPECT_EQ(EnergyTime, before - 2) << "and stops with the done button";
    EXPECT_EQ(h.screen(), "Play_Area");
    EXPECT_EQ(DayCNT, 4) << "one day for the whole raft";
}

TEST_F(RaftMakingTest, TheBackKeyLeavesThePlayerInTheWorkshop) {
    Show(3, 2);
    // With Show's second this is 2.5 seconds, so the part is at rest and input is on when the back
    // key comes.
    h.step(1.5);
    h.back();
    h.step(1.5);
    EXPECT_EQ(h.screen(), "RaftMaking_View");
    EXPECT_EQ(Stored_Stage(), 3);
    h.tap("Btn_Done");
    EXPECT_TRUE(h.runUntil("Play_Area", 2.0)) << "positive control: the done button leaves";
}

TEST_F(RaftMakingTest, TheIslandsRaftButtonOpensTheWorkshop) {
    Save_Key(Key::InstructionDone, true);
    // One log, since below stage 14 an empty stock brings the popup in place of a part.
    MPRemainLifeINT[Meter::Logs] = 1;
    h.show(Create_Screen_Scene(Screen_Id::Play_Area));
    h.step(1.2);
    h.tap("Raft_Btn");
    ASSERT_TRUE(h.runUntil("RaftMaking_View", 2.0));
    h.step(1.2);
    // The game opened this screen itself through the button, so the view has to be looked up
    // rather than taken from show.
    view = h.findAs<RaftMaking_View>("RaftMaking_View");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Offered());
}
