// The guide hand's path and the task energy countdown: when it drains, in which order the
// meters die, what it stores, and that it stands still in the background.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/screen.h"
#include "harness/game_harness.h"

using engine::Vec2;

namespace {

// Drives a lone Hand_Indication layer through frames and checks its two jobs: the energy countdown
// and the hand that moves across the screen. The fixture boots the harness, shows a scene holding
// only that layer and fills the meters; a test then calls the layer and moves time on by frames or
// seconds. The countdown works on globals (the meters, EnergyTime, the wood count, the death
// codes) that outlive a scene, so a test with several cases sets them again for each.
constexpr int kFramesPerSecond = 60;

struct HandTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        Show_Probe();
        // High enough that one drain kills nobody: 10 falls to 8 and 5 to 4.5.
        Set_Meters(10, 10, 5, 5);
    }
    // A bare scene with nothing but the guide-hand layer on it.
    void Show_Probe() {
        auto scene = engine::Scene::create();
        scene->setName("Hand_Probe");
        hand = Hand_Indication::create();
        scene->addChild(hand.get(), 100);
        h.show(scene);
    }
    // The meters live in two arrays, whole numbers for fire and rest and floats for water and
    // fish. The store keys in the drain test follow the same split: INT5 is fire, INT6 rest, FLT3
    // water and FLT4 fish.
    static void Set_Meters(int fire, int rest, float water, float fish) {
        MPRemainLifeINT[Meter::Fire] = fire;
        MPRemainLifeINT[Meter::Rest] = rest;
        MPRemainLifeFLT[Meter::Water] = water;
        MPRemainLifeFLT[Meter::Fish] = fish;
    }
    engine::Sprite* Hand() const { return hand->Hand_Sprite; }
    // Opacity alone would not do: during the delay of a move the hand is transparent too, but
    // already stands at the start of its way. Only a hand that was put away is also parked at
    // kOutOfSight on both axes.
    bool Hand_Out_Of_Sight() const {
        Vec2 p = Hand()->getPosition();
        return Hand()->getOpacity() == 0 && p.x == Hand_Indication::kOutOfSight && p.y == Hand_Indication::kOutOfSight;
    }

    GameHarness h;
    // Show_Probe puts a new layer here, so a sprite taken from Hand() before that call belongs to
    // the old one and must be fetched again.
    engine::Ref<Hand_Indication> hand;
};

}  // namespace

TEST_F(HandTest, FirstDrainComesWhenTheRemainingSecondsRunOut) {
    // A full period and the shortest one. From 40, 2399 frames make 39 whole seconds and leave
    // EnergyTime at 1; from 1, 59 frames make none and leave it at 1 as well. One more frame
    // drains in both.
    for (int start : {40, 1}) {
        SCOPED_TRACE(start);
        Set_Meters(10, 10, 5, 5);
        EnergyTime = start;
        hand->Energyshedul_hnd();
        h.frames(start * kFramesPerSecond - 1);
        EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 10) << "no drain before the last second is up";
        EXPECT_EQ(EnergyTime, 1);
        h.frames(1);
        EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8);
        EXPECT_EQ(EnergyTime, 40) << "the next period is a full one";
        // Both rounds use the same layer, so the countdown is stopped before the next round
        // schedules it again.
        hand->EnergyUnshedul_hnd();
    }
}

TEST_F(HandTest, CountdownStandsStillInTheBackgroundAndStopsWhenUnscheduled) {
    hand->Energyshedul_hnd();
    h.step(10);
    h.background();
    h.step(100);
    h.foreground();
    // Ten seconds ran in the foreground, 40 - 10 = 30; the hundred in the background count for
    // nothing.
    EXPECT_EQ(EnergyTime, 30);
    h.frames(30 * kFramesPerSecond - 1);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 10);
    h.frames(1);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8);

    hand->EnergyUnshedul_hnd();
    // A countdown still running would drain twice in this time, at 40 and 80 seconds.
    h.step(100);
    EXPECT_EQ(EnergyTime, 40);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8);
}

TEST_F(HandTest, DrainStopsAtTheFirstDeathInTheOrderFireRestWaterFish) {
    struct Case {
        const char* name;
        int fire, rest;
        float water, fish;
        // After the drain; deathType 0 means the game goes on.
        int fireAfter, restAfter, woodAfter;
        float waterAfter, fishAfter;
        int deathType, reason;
        std::vector<std::string> writes;
    };
    const std::vector<std::string> deathMark{"store ILG_Reset bool true", "flush"};
    // The first list is taken by value, so the death mark is appended to a copy and deathMark can
    // be shared by the rows.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // One drain takes 2 from fire and rest and 0.5 from water and fish, stopping at 0, and stores
    // each value before it goes on. Between rest and water it sets the wood count from the new
    // fire level: 8 gives 4, 5 gives 2. A meter that reaches 0 ends the drain, so in "rest out"
    // fire is stored as 8, rest as 0, and wood, water and fish stay untouched. The levels are
    // exact binary fractions, so plain equality holds.
    const Case cases[] = {
        {"fire out before water", 2, 10, 0.5f, 5, 0, 10, 4, 0.5f, 5, 1, 5,
         with({"store ILG_MPRemainLifeINT5 int 0", "flush"}, deathMark)},
        {"rest out", 10, 2, 5, 5, 8, 0, 4, 5, 5, 4, 6,
         with({"store ILG_MPRemainLifeINT5 int 8", "flush", "store ILG_MPRemainLifeINT6 int 0", "flush"}, deathMark)},
        {"fire out from an odd level stops at empty", 1, 10, 5, 5, 0, 10, 4, 5, 5, 1, 5,
         with({"store ILG_MPRemainLifeINT5 int 0", "flush"}, deathMark)},
        {"rest out from an odd level stops at empty", 10, 1, 5, 5, 8, 0, 4, 5, 5, 4, 6,
         with({"store ILG_MPRemainLifeINT5 int 8", "flush", "store ILG_MPRemainLifeINT6 int 0", "flush"}, deathMark)},
        {"water out", 10, 10, 0.5f, 0.5f, 8, 8, 4, 0, 0.5f, 2, 3,
         with({"store ILG_MPRemainLifeINT5 int 8", "flush", "store ILG_MPRemainLifeINT6 int 8", "flush",
               "store ILG_isFireWoodCNT int 4", "flush", "store ILG_MPRemainLifeFLT3 float 0.0", "flush"},
              deathMark)},
        {"fish out: hunger", 10, 10, 5, 0.25f, 8, 8, 4, 4.5f, 0, 3, 8,
         with({"store ILG_MPRemainLifeINT5 int 8", "flush", "store ILG_MPRemainLifeINT6 int 8", "flush",
               "store ILG_isFireWoodCNT int 4", "flush", "store ILG_MPRemainLifeFLT3 float 4.5", "flush",
               "store ILG_MPRemainLifeFLT4 float 0.0", "flush"},
              deathMark)},
        {"nobody dies", 7, 9, 4.25f, 3.75f, 5, 7, 2, 3.75f, 3.25f, 0, 0,
         {"store ILG_MPRemainLifeINT5 int 5", "flush", "store ILG_MPRemainLifeINT6 int 7", "flush",
          "store ILG_isFireWoodCNT int 2", "flush", "store ILG_MPRemainLifeFLT3 float 3.75", "flush",
          "store ILG_MPRemainLifeFLT4 float 3.25", "flush"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fatal row leaves Deth_View on the screen, so each row needs a new scene and a new
        // layer.
        Show_Probe();
        Set_Meters(c.fire, c.rest, c.water, c.fish);
        isFireWoodCNT = 4;
        // Cleared so that the codes of the row before cannot pass for this row's.
        DethReasone = 0;
        WhichTypeDeth = 0;
        h.clearEvents();
        hand->Energy_Down_hnd();
        h.frames(1);

        EXPECT_EQ(MPRemainLifeINT[Meter::Fire], c.fireAfter);
        EXPECT_EQ(MPRemainLifeINT[Meter::Rest], c.restAfter);
        EXPECT_EQ(isFireWoodCNT, c.woodAfter);
        EXPECT_EQ(MPRemainLifeFLT[Meter::Water], c.waterAfter);
        EXPECT_EQ(MPRemainLifeFLT[Meter::Fish], c.fishAfter);
        // The whole trace is compared, so the order of the writes, the flush after each and the
        // absence of writes past the death are checked together.
        EXPECT_EQ(h.storeTrace(), c.writes);
        if (c.deathType == 0) {
            EXPECT_EQ(h.screen(), "Hand_Probe");
            continue;
        }
        EXPECT_EQ(h.screen(), "Deth_View");
        EXPECT_FALSE(engine::Director::shared().isInTransition()) << "death replaces the scene at once";
        EXPECT_EQ(WhichTypeDeth, c.deathType);
        EXPECT_EQ(DethReasone, c.reason);
    }
}

TEST_F(HandTest, OneWayMoveShowsTheHandOnceThenPutsItAway) {
    ASSERT_EQ(Hand(), h.find("Hand_Sprite"));
    EXPECT_EQ(Hand()->pictureName(), "Hand_Indication.png");
    EXPECT_TRUE(Hand_Out_Of_Sight());
    const Vec2 from{100, 200}, to{400, 300};
    hand->OneWayMove({.From = from, .To = to, .Angle = -30, .Delay = 0.5f, .Move_Time = 1.0f, .Scale = 0.8f, .Times = 1});
    // The scale asked for is multiplied by the mean of the two screen factors.
    EXPECT_FLOAT_EQ(Hand()->getScaleX(), (Screen_Layer::fx() + Screen_Layer::fy()) * 0.5f * 0.8f);
    EXPECT_EQ(Hand()->getRotation(), -30);
    h.step(0.4);
    EXPECT_EQ(Hand()->getOpacity(), 0) << "hidden during the delay";
    EXPECT_EQ(Hand()->getPosition(), from);
    h.step(0.6);
    EXPECT_EQ(Hand()->getOpacity(), 255);
    EXPECT_GT(Hand()->getPositionX(), from.x);
    EXPECT_LT(Hand()->getPositionX(), to.x);
    // Now 1.6 seconds in: the delay of 0.5 and the move of 1.0 ended at 1.5, and the fade has
    // begun.
    h.step(0.6);
    EXPECT_EQ(Hand()->getPosition(), to);
    EXPECT_LT(Hand()->getOpacity(), 255) << "fading out at the end of the way";
    h.step(0.5);
    EXPECT_TRUE(Hand_Out_Of_Sight());
    // Looked at in every frame, since a short second showing could fall between two coarser
    // checks.
    for (int i = 0; i < 5 * kFramesPerSecond; ++i) {
        h.frames(1);
        ASSERT_TRUE(Hand_Out_Of_Sight()) << "shown a second time at frame " << i;
    }
}

TEST_F(HandTest, HideHandDuringTheDelayKeepsTheHandAway) {
    // Hidden at 0.5 seconds, halfway through the delay, with all three showings still to come. The
    // six seconds watched below run well past the moment the delay would have ended.
    hand->OneWayMove({.From = {100, 200}, .To = {400, 300}, .Delay = 1.0f, .Times = 3});
    h.step(0.5);
    hand->HideHand();
    for (int i = 0; i < 6 * kFramesPerSecond; ++i) {
        h.frames(1);
        ASSERT_TRUE(Hand_Out_Of_Sight()) << "appeared at frame " << i;
    }
}
