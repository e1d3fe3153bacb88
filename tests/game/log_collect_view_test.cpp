// The log task played as a player would: logs among sharks within the countdown, the fish throw
// and its luring, the spear, the bottle, and each way a visit ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/tasks/log_collect_view.h"
#include "harness/draws.h"
#include "harness/game_harness.h"

namespace {

using engine::Vec2;

struct LogCollectTest : ::testing::Test {
    void SetUp() override {
        // The first launch's meters outlast the longest test's one drain.
        h.boot();
        EnergyTime = 40;
        // Set in memory and in the store together, since the tests of the endings compare both
        // with 3. It must come before the view is built, because the day helps decide how many
        // logs there are.
        DayCNT = 3;
        Save_Global(DayCNT);
    }

    // Every draw of the build gives `draw`: with 0 one log (layout bit 0), no bottle, five sharks.
    Log_Collect_View* Show(uint32_t draw = 0) {
        // With no single draws listed, the fallback value answers all of them. It has to be in
        // place before the view is shown, because building the view is what draws.
        Script_Draws({}, draw);
        view = h.show<Log_Collect_View>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value, which a
        // function that returns a pointer cannot do.
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Built, every shark held still below the beach, away from every log, and past the first second.
    Log_Collect_View* Show_Still(uint32_t draw = 0) {
        Show(draw);
        // Sharks count from 1 to Shark_Count inclusive. The swim is stopped before the shark is
        // moved, as a running one would carry it off again.
        for (int i = 1; i <= view->Shark_Count; ++i) {
            view->Shark_Sprite[i]->stopAllActions();
            view->Shark_Sprite[i]->setPosition(100.0f * i, -400);
        }
        // This second also comes off the 15 s countdown, so a test that times the clock has to
        // count from one second in.
        h.step(1.0);
        return view;
    }
    // The shark lands 10 points beside the log's own position, close enough to count as touching
    // it. A swim that is still running is not stopped here, so hold the shark still first.
    void Put_On_Log(int shark, int log) {
        view->Shark_Sprite[shark]->setPosition(view->Log_Sprite[log]->getPosition() + Vec2{10, 0});
    }
    // Counts running actions of whatever kind, so a swimming shark passes too. The answer means
    // bobbing just for a shark whose swim has been stopped or that has been killed.
    bool Bobbing(int shark) const { return view->Shark_Sprite[shark]->getNumberOfRunningActions() > 0; }
    // Tag 0 is dead and 1 is alive. The picture is checked as well, so a shark whose tag a test
    // set to 0 by hand is dead to the game but not to this helper.
    bool Dead(int shark) const {
        auto* s = view->Shark_Sprite[shark];
        return s->getTag() == 0 && s->getTextureName() == "IG_LC_Shark_Dead.png";
    }

    GameHarness h;
    Log_Collect_View* view = nullptr;
};

}  // namespace

// Where the logs, the bait and the sharks go is the screen's layout table, placed in design points;
// the draws choose the count and which of the count's two layouts (its lowest bit).
TEST_F(LogCollectTest, LogsSharksAndBottleFollowTheDayAndTheDraws) {
    struct Case {
        int day;
        uint32_t draw;
        int logs;
        int layout;
        bool bottle;
    };
    // The log count is the draw's remainder plus one: by 2 on day 14 (draw 3 gives 1 + 1 = 2), by
    // 4 on day 15 (draw 7 gives 3 + 1 = 4). The layout is the draw's lowest bit, so 2 gives layout
    // 0 and 7 gives layout 1. Day 14 and day 15 stand on either side of the change.
    const Case cases[] = {
        {14, 0, 1, 0, false}, {14, 1, 2, 1, false}, {14, 2, 1, 0, false}, {14, 3, 2, 1, false},
        {15, 0, 1, 0, false}, {15, 1, 2, 1, false}, {15, 2, 3, 0, false}, {15, 3, 4, 1, false},
        {15, 7, 4, 1, true},  {15, 23, 4, 1, true},
    };
    auto design = [](Vec2 p) { return Screen_Layer::Design(p.x, p.y); };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "day " << c.day << " draw " << c.draw);
        DayCNT = c.day;
        Show(c.draw);
        EXPECT_EQ(view->Log_Count, c.logs);
        // Sprites exist up to kMaxLogs whatever the count, and the ones beyond it are hidden.
        for (int k = 1; k <= Log_Collect_View::kMaxLogs; ++k)
            EXPECT_EQ(view->Log_Sprite[k]->isVisible(), k <= c.logs) << "log " << k;
        const Log_Collect_View::Log_Layout& layout = Log_Collect_View::Layout(c.logs, c.layout);
        EXPECT_EQ(view->Bait_Pos, design(layout.bait));
        // The layout table counts logs from 0 and the sprites count from 1, hence the k - 1.
        for (int k = 1; k <= c.logs; ++k) EXPECT_EQ(view->Log_Sprite[k]->getPosition(), design(layout.logs[k - 1])) << k;
        EXPECT_EQ(view->Bottle_Sprite->isVisible(), c.bottle);
        // Between 5 and 15 sharks: draw 7 gives 7 + 5 = 12, and draw 23 wraps round to 1 + 5 = 6.
        EXPECT_EQ(view->Shark_Count, static_cast<int>(c.draw % 11) + 5);
        for (int i = 1; i <= Log_Collect_View::kSharkStarts; ++i)
            EXPECT_EQ(view->Shark_Pos[i], design(Log_Collect_View::Shark_Start(i))) << i;
        // No time has been stepped since the view was shown, so the highest-numbered shark still
        // stands on its own start.
        EXPECT_EQ(view->Shark_Sprite[view->Shark_Count]->getPosition(), view->Shark_Pos[view->Shark_Count]);
        EXPECT_EQ(view->Timer_Label->getString(), "00:15");
        EXPECT_EQ(hnd_CLV, view->Guide_Hand);
    }
}

TEST_F(LogCollectTest, SharksSwimToTheirTargetAt40PointsASecondLeaningByTheTargetHeight) {
    struct Case {
        Vec2 from;
        uint32_t tx, ty;  // draws: target (tx + 100, ty + 100)
        float heading;
    };
    // The lean is a tenth of the target's height. In the first case the target is (300 + 100, 300
    // + 100), so the lean is 40 and the heading 90 - 40 = 50. Swimming up takes the lean off 90,
    // swimming down adds it, and going left turns the sign.
    const Case cases[] = {
        {{300, 200}, 300, 300, 90 - 40.0f},     // right and up
        {{300, 600}, 300, 200, 90 + 30.0f},     // right and down
        {{800, 200}, 100, 500, -(90 - 60.0f)},  // left and up
        {{800, 600}, 100, 100, -(90 + 20.0f)},  // left and down
    };
    Show_Still();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tx << "," << c.ty);
        auto* shark = view->Shark_Sprite[1];
        // The swim of the case before has to end here, or two moves would pull at the same shark.
        // The rotation goes back to 0 so that a heading left over cannot pass the check.
        shark->stopAllActions();
        shark->setPosition(c.from);
        shark->setRotation(0);
        // The target's x is drawn before its y, and 100 is added to both.
        Script_Draws({c.tx, c.ty});
        view->FishMove_Rand(1);
        Vec2 target{float(c.tx + 100), float(c.ty + 100)};
        // The first case covers 100 across and 200 up, about 223.6 points, which takes about 5.6 s
        // at 40 points a second.
        double seconds = std::hypot(target.x - c.from.x, target.y - c.from.y) / 40;
        h.step(1.0);
        EXPECT_NEAR(shark->getRotation(), c.heading, 0.01);
        // Stops 0.05 s short of arrival, when 2 points should be left. Checking on arrival would
        // let a shark that swam too fast pass, since it would be waiting at the target.
        h.step(seconds - 1.0 - 0.05);
        Vec2 p = shark->getPosition();
        EXPECT_NEAR(std::hypot(target.x - p.x, target.y - p.y), 40 * 0.05, 0.5) << "40 points a second";
    }
}

TEST_F(LogCollectTest, ALogTouchedOnlyByADeadSharkIsTakenAndOneTouchedByALiveSharkKills) {
    for (bool sharkDead : {true, false}) {
        SCOPED_TRACE(sharkDead ? "dead shark" : "live shark");
        // Given anew on both passes, because the first pass spends the spear.
        FishSpear[Tool::Spear] = 1;
        Show_Still();  // one log: the last one needed
        Put_On_Log(1, 1);
        // One frame lets the view notice the new position, since the marker follows what the
        // sharks touch.
        h.frames(1);
        EXPECT_TRUE(view->Shark_Marker[1]->isVisible()) << "a live shark on a log is marked";
        EXPECT_FALSE(view->Shark_Marker[2]->isVisible());
        if (sharkDead) {
            h.tap("Spear_Btn");
            h.frames(1);
            EXPECT_TRUE(Dead(1));
            EXPECT_FALSE(view->Shark_Marker[1]->isVisible()) << "dead sharks are no danger";
        }
        const int logs = MPRemainLifeINT[Meter::Logs];
        h.clearEvents();
        h.tap("Log_Sprite[1]");
        if (sharkDead) {
            EXPECT_EQ(h.sounds(), std::vector<std::string>{"LogCollect.mp3"});
            EXPECT_EQ(MPRemainLifeINT[Meter::Logs], logs + 1);
            EXPECT_EQ(view->Obtain_Label->getString(), "1 Log!");
            EXPECT_FALSE(view->Attack_Sprite->isVisible());
        } else {
            EXPECT_EQ(h.sounds(), std::vector<std::string>{"Character_Fall.mp3"});
            EXPECT_EQ(MPRemainLifeINT[Meter::Logs], logs);
            EXPECT_EQ(view->Obtain_Label->getString(), "Shark Attack.");
            EXPECT_EQ(view->Obtain_Label->getTag(), Log_Collect_View::kSharkAttackTag);
            EXPECT_TRUE(view->Attack_Sprite->isVisible());
        }
        // Holds on both passes: the taken log has been stored, and the attack has left memory and
        // store at the same count.
        EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT1"), MPRemainLifeINT[Meter::Logs]);
    }
}

TEST_F(LogCollectTest, TheSpearKillsASharkOnALogFirstElseTheLowestLiveOneAndTheCountStopsAtZero) {
    FishSpear[Tool::Spear] = 3;
    Show_Still(3);  // two logs
    // Just the tag changes, which is enough for the spear to pass this shark over and take number
    // 2 as the lowest live one.
    view->Shark_Sprite[1]->setTag(0);  // killed earlier

    h.tap("Spear_Btn");
    EXPECT_TRUE(Dead(2)) << "no shark on a log: the lowest live one";
    EXPECT_FALSE(Bobbing(2)) << "stops where it is";

    Put_On_Log(4, 2);
    h.tap("Spear_Btn");
    EXPECT_FALSE(Dead(4)) << "a press while the last one is still answered does nothing";
    EXPECT_EQ(FishSpear[Tool::Spear], 2);
    // Lets the answer to the first press finish. The press made before this neither killed a shark
    // nor cost a spear.
    h.step(0.2);
    h.tap("Spear_Btn");
    EXPECT_TRUE(Dead(4)) << "the one on a log before the lower-numbered shark 3";
    EXPECT_TRUE(Bobbing(4));
    EXPECT_EQ(view->Shark_Sprite[3]->getTag(), 1);
    EXPECT_EQ(FishSpear[Tool::Spear], 1);
    EXPECT_EQ(view->Spear_Btn->getOpacity(), 255);

    h.step(0.2);
    // Cleared so that the store and sound checks below see this one press: a single write of the
    // new count, then the flush.
    h.clearEvents();
    h.tap("Spear_Btn");
    EXPECT_TRUE(Dead(3));
    EXPECT_EQ(FishSpear[Tool::Spear], 0);
    EXPECT_EQ(view->Spear_Label->getString(), "0");
    EXPECT_EQ(view->Spear_Btn->getOpacity(), 180);
    EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_FishSpear2 int 0", "flush"}));
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});

    h.clearEvents();
    // Long enough for the last press to be over, so what refuses the next one is the empty stock
    // and not the wait between presses. Shark 5 would have been next in line.
    h.step(0.5);
    h.tap("Spear_Btn");
    EXPECT_EQ(view->Shark_Sprite[5]->getTag(), 1) << "a greyed button kills nothing";
    EXPECT_EQ(FishSpear[Tool::Spear], 0);
    EXPECT_TRUE(h.sounds().empty());
    EXPECT_TRUE(h.storeTrace().empty());
}

// What a rule reads of a stock is what its "%.1f" label shows, also a hair off a tenth and on the
// ties that printf rounds to even.
TEST(Stocks, ARuleReadsAStockInTheTenthsItsLabelShows) {
    for (int tenth = 0; tenth <= 200; ++tenth) {
        // At stocks near 20 neighbouring floats lie about 2e-6 apart, so a smaller nudge could be
        // rounded away and test nothing.
        for (float nudge : {-2e-6f, 0.0f, 2e-6f}) {
            const float stock = tenth / 10.0f + nudge;
            if (stock < 0) continue;  // no stock goes below empty
            EXPECT_EQ(Format("%.1f", Tenths(stock) / 10.0), Format("%.1f", static_cast<double>(stock))) << stock;
        }
    }
    // These three are exact in binary and so are true ties: the labels read 0.2, 0.8 and 2.2.
    for (float tie : {0.25f, 0.75f, 2.25f}) EXPECT_EQ(Format("%.1f", Tenths(tie) / 10.0), Format("%.1f", double(tie)));
    // 0.29999924 shows as 0.3 and pays for 0.3, while 0.24 shows as 0.2 and does not.
    EXPECT_TRUE(Covers(0.29999924f, 0.3f));
    EXPECT_FALSE(Covers(0.24f, 0.3f));
}

TEST_F(LogCollectTest, ThrownFishIsTheFirstDrawnThatTheStockPaysFor) {
    struct Case {
        float stock;
        std::vector<uint32_t> draws;  // fish picture = draw % 7 + 1
        int picture;
        float left;
        const char* label;
        bool greyed;
    };
    // With 0.5 in stock the draws 0 to 5 offer pictures 1 to 6, and the sixth is the first that
    // can be paid for, leaving nothing. Picture 7 costs 0.3, so 0.5 leaves 0.2, which greys the
    // button because no fish is that light. In the fourth case the price is a hair above the
    // stock, yet the label must read "0.0" and not "-0.0".
    const Case cases[] = {
        {0.5f, {0, 1, 2, 3, 4, 5}, 6, 0.0f, "0.0", true},
        {0.5f, {6}, 7, 0.2f, "0.2", true},
        {0.35f, {0, 1, 2, 3, 4, 5, 6}, 7, 0.05f, "0.0", true},
        // Float sums leave a hair under what the label reads, "0.3": that pays for the 0.3 kg fish.
        {0.29999924f, {0, 1, 2, 3, 4, 5, 6}, 7, 0.0f, "0.0", true},
        {5.0f, {2}, 3, 3.6f, "3.6", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stock);
        // Set before the view is built, so that the button's first state is judged by this stock.
        MPRemainLifeFLT[Meter::Fish] = c.stock;
        Show_Still();
        EXPECT_EQ(view->Fish_Btn->getOpacity(), 255);
        h.clearEvents();
        Script_Draws(c.draws);
        h.tap("Fish_Btn");
        EXPECT_EQ(view->Thrown_Fish->getTextureName(), Format("IG_LC_FishThr_%d.png", c.picture));
        EXPECT_NEAR(MPRemainLifeFLT[Meter::Fish], c.left, 1e-5);
        EXPECT_NEAR(h.store().getFloat("ILG_MPRemainLifeFLT4"), c.left, 1e-5);
        EXPECT_EQ(h.storeTrace().size(), 1u) << "written without a flush request";
        EXPECT_EQ(view->Fish_Label->getString(), c.label);
        EXPECT_EQ(view->Fish_Btn->getOpacity(), c.greyed ? 180 : 255);
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
        // Covers the whole flight; the splash sounds when the fish reaches the bait.
        h.step(0.55);
        EXPECT_EQ(view->Thrown_Fish->getPosition(), view->Bait_Pos);
        EXPECT_EQ(h.sounds(), (std::vector<std::string>{"tap button.mp3", "WaterPut.mp3"}));

        h.clearEvents();
        // Draw 6 gives picture 7 at 0.3, so the last case goes from 3.6 to 3.3 and the greyed ones
        // keep what they had.
        Script_Draws({6});  // the lightest fish
        h.tap("Fish_Btn");
        EXPECT_NEAR(MPRemainLifeFLT[Meter::Fish], c.greyed ? c.left : c.left - 0.3f, 1e-5)
            << (c.greyed ? "a greyed button throws nothing" : "a second throw");
        EXPECT_EQ(h.sounds().empty(), c.greyed);
    }
}

// A fish thrown while the last one flies is that fish thrown again: from the button, onto the
// bait, with one splash.
TEST_F(LogCollectTest, AFishThrownWhileTheLastOneFliesLandsOnTheBait) {
    MPRemainLifeFLT[4] = 5.0f;
    Show_Still();
    h.tap("Fish_Btn");
    h.step(0.25);
    // Drops the first press but not the first splash, which is still to come at this point. Had
    // the first flight been left running, a second "WaterPut.mp3" would show up below.
    h.clearEvents();
    h.tap("Fish_Btn");
    EXPECT_EQ(view->Thrown_Fish->getPosition(), view->Fish_Btn->getPosition()) << "from the button again";
    h.step(0.55);
    EXPECT_EQ(view->Thrown_Fish->getPosition(), view->Bait_Pos);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"tap button.mp3", "WaterPut.mp3"}));
    // Time for a leftover move from the first throw to drag the fish off the bait, if there were
    // one.
    h.step(1.0);
    EXPECT_EQ(view->Thrown_Fish->getPosition(), view->Bait_Pos);
}

TEST_F(LogCollectTest, ThrownFishLuresEveryLiveSharkToCircleTheBaitWhileDeadOnesBob) {
    Show_Still();
    Put_On_Log(1, 1);
    h.tap("Spear_Btn");
    ASSERT_TRUE(Dead(1));
    const Vec2 deadAt = view->Shark_Sprite[1]->getPosition();
    // Sets the live sharks swimming, so that the throw has moves of its own to replace and not
    // just resting sharks.
    for (int i = 2; i <= view->Shark_Count; ++i) view->FishMove_Rand(i);
    // Ends the fixed draws: the sharks now get varied numbers that are the same on each run.
    engine::seedRandom(5);
    h.tap("Fish_Btn");
    h.step(35.0);  // long enough to reach the bait from anywhere
    // Twenty looks half a second apart follow the circling for 10 s. The bounds are 50 points
    // either side of the bait and 10 for the bob, plus a little for rounding.
    for (int sample = 0; sample < 20; ++sample) {
        h.step(0.5);
        for (int i = 2; i <= view->Shark_Count; ++i) {
            Vec2 p = view->Shark_Sprite[i]->getPosition();
            EXPECT_LE(std::abs(p.x - view->Bait_Pos.x), 50.5f) << "shark " << i;
            EXPECT_LE(std::abs(p.y - view->Bait_Pos.y), 50.5f) << "shark " << i;
            EXPECT_LE(view->Shark_Sprite[i]->getNumberOfRunningActions(), 6u) << "laps do not pile up animations";
        }
        EXPECT_TRUE(Dead(1));
        EXPECT_TRUE(Bobbing(1));
        EXPECT_NEAR(view->Shark_Sprite[1]->getPosition().x, deadAt.x, 0.01);
        EXPECT_LE(std::abs(view->Shark_Sprite[1]->getPosition().y - deadAt.y), 10.01f);
    }
}

TEST_F(LogCollectTest, CountdownTurnsRedAtFiveAndTheLastLogStopsIt) {
    Show_Still();
    EXPECT_EQ(view->Timer_Label->getColor(), engine::kWhite);
    // With the second spent in Show_Still this makes 9.9 s, so nine whole seconds are gone and 6
    // are left. The next 0.2 s passes the tenth.
    h.step(8.9);
    EXPECT_EQ(view->Timer_Label->getString(), "00:06");
    EXPECT_EQ(view->Timer_Label->getColor(), engine::kWhite);
    h.step(0.2);
    EXPECT_EQ(view->Timer_Label->getString(), "00:05");
    EXPECT_EQ(view->Timer_Label->getColor(), (engine::Color3B{255, 0, 0}));
    h.tap("Log_Sprite[1]");
    // A clock still running would pass zero in this time and replace the text with "Time's Up!".
    h.step(6.0);
    EXPECT_EQ(view->Timer_Label->getString(), "00:05") << "stopped with the last log";
    EXPECT_EQ(view->Obtain_Label->getString(), "1 Log!");
}

TEST_F(LogCollectTest, ATapInTheFirstSecondIsIgnored) {
    Show();
    // These sharks are still swimming, since Show does not hold them. Marked dead, they cannot
    // turn the tap on the log into an attack.
    for (int i = 1; i <= view->Shark_Count; ++i) view->Shark_Sprite[i]->setTag(0);
    h.step(0.5);
    h.clearEvents();
    h.tap("Log_Sprite[1]");
    EXPECT_TRUE(view->Log_Sprite[1]->isVisible());
    EXPECT_TRUE(h.sounds().empty());
    h.step(0.5);
    h.tap("Log_Sprite[1]");
    EXPECT_FALSE(view->Log_Sprite[1]->isVisible()) << "taken once input is on";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"LogCollect.mp3"});
}

TEST_F(LogCollectTest, TheBottleIsTakenOnceAndStoredAtOnce) {
    Show_Still(7);
    ASSERT_TRUE(view->Bottle_Sprite->isVisible());
    // Kept from before the tap, so that the second tap hits the same spot after the bottle is
    // hidden.
    const Vec2 at = GameHarness::windowBox(*view->Bottle_Sprite).origin + Vec2{20, 20};
    h.clearEvents();
    h.tapAt(at);
    EXPECT_FALSE(view->Bottle_Sprite->isVisible());
    EXPECT_EQ(MPRemainLifeINT[Meter::Bottles], 3);
    EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_MPRemainLifeINT2 int 3", "flush"}));
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"LogCollect.mp3"});
    auto* text = h.findAs<engine::Label>("Rising_Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "+1 Bottle");
    h.step(1.1);
    EXPECT_EQ(h.find("Rising_Text"), nullptr) << "it rose and went";

    h.clearEvents();
    h.tapAt(at);
    EXPECT_EQ(MPRemainLifeINT[Meter::Bottles], 3) << "only once";
    EXPECT_TRUE(h.sounds().empty());
}

// Every way a visit ends: its popup, the day, what is stored, and where closing the popup leads.
TEST_F(LogCollectTest, EachEndingShowsItsPopupAndClosingItLeadsOn) {
    struct Case {
        const char* name;
        uint32_t draw;
        // Takes the fixture as a parameter, so the lambdas in the table need no capture and reach
        // the view built for their own pass.
        std::function<void(LogCollectTest&)> play;
        const char* text;
        const char* picture;
        int logsTaken, days;
        const char* next;
    };
    const Case cases[] = {
        {"one log", 0, [](LogCollectTest& t) { t.h.tap("Log_Sprite[1]"); }, "1 Log!", "CM_Obtain_PopUp_1.png", 1, 1,
         "Play_Area"},
        {"every log", 1,
         [](LogCollectTest& t) {
             t.h.tap("Log_Sprite[2]");
             t.h.tap("Log_Sprite[1]");
         },
         "2 Logs!", "CM_Obtain_PopUp_1.png", 2, 1, "Play_Area"},
        {"shark attack", 1,
         [](LogCollectTest& t) {
             t.h.tap("Log_Sprite[1]");
             t.Put_On_Log(3, 2);
             t.h.tap("Log_Sprite[2]");
         },
         "Shark Attack.", "CM_Obtain_PopUp_11.png", 1, 0, "Deth_View"},
        {"give up", 1,
         [](LogCollectTest& t) {
             t.h.tap("Log_Sprite[1]");
             t.h.tap("Close_Btn");
         },
         "You could have tried at least.", "CM_Obtain_PopUp_1.png", 1, 0, "Play_Area"},
        {"time's up", 1,
         [](LogCollectTest& t) {
             // One log is left on purpose, as taking both would end the visit. The 14 s added to
             // the first one make up the full 15.
             t.h.tap("Log_Sprite[2]");
             t.h.step(14.0);
         },
         "Time's Up!", "CM_Obtain_PopUp_8.png", 1, 0, "Play_Area"},
    };
    const auto missingBefore = engine::Assets::missingNames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DayCNT = 3;
        Save_Global(DayCNT);
        // Set in memory alone. The store can still be compared below because each case takes at
        // least one log, and that writes the count.
        MPRemainLifeINT[Meter::Logs] = 4;
        isCoinGiveCNT = 1;
        Show_Still(c.draw);
        c.play(*this);
        EXPECT_EQ(view->Obtain_Label->getString(), c.text);
        EXPECT_EQ(view->Obtain_Popup->getTextureName(), c.picture);
        EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 4 + c.logsTaken);
        EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT1"), 4 + c.logsTaken);
        EXPECT_EQ(DayCNT, 3 + c.days);
        EXPECT_EQ(h.store().getInt("ILG_Day"), 3 + c.days);
        EXPECT_EQ(isCoinGiveCNT, 1 + c.days) << "a reached target counts towards the coin reward";
        EXPECT_FALSE(Input_On());

        // The popup is shown between 1.1 and 1.2 s after the ending, and input stays off until
        // then so that a tap cannot close it early.
        h.step(1.1);
        EXPECT_FALSE(view->Obtain_Popup_Shown());
        EXPECT_EQ(view->Fish_Btn->getPosition(), Screen_Layer::Design(59, -300)) << "the buttons slid away";
        h.step(0.1);
        EXPECT_TRUE(view->Obtain_Popup_Shown());
        EXPECT_TRUE(Input_On());

        h.clearEvents();
        h.tapAt({512, 400});
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
        // Closing stops the energy timer before the next scene arrives, so it cannot go on
        // draining behind the change.
        EXPECT_FALSE(hnd_CLV->isScheduled("Energy_Counter_hnd"));
        h.step(0.2);
        EXPECT_TRUE(h.runUntil(c.next, 0.1)) << "no fade on the way";
        EXPECT_EQ(DayCNT, 3 + c.days) << "closing passes no second day";
        if (std::string(c.next) == "Deth_View") {
            EXPECT_EQ(DethReasone, 4);
            EXPECT_EQ(WhichTypeDeth, 4);
        }
        // Lets the next scene run for a while, so pictures it lacks are caught by the check after
        // the loop too.
        h.step(1.5);
    }
    for (const auto& missing : engine::Assets::missingNames())
        if (std::find(missingBefore.begin(), missingBefore.end(), missing) == missingBefore.end())
            ADD_FAILURE() << "missing " << missing;
}

TEST_F(LogCollectTest, AfterGivingUpTheCountdownRunsOnAndBringsThePopupAgainAsTimesUp) {
    Show_Still();
    h.tap("Close_Btn");
    h.step(1.2);
    ASSERT_TRUE(view->Obtain_Popup_Shown());
    EXPECT_EQ(view->Obtain_Label->getString(), "You could have tried at least.");

    // 1 + 1.2 + 13 = 15.2 s since the view was built, just past the end of the countdown.
    h.step(13.0);
    EXPECT_EQ(view->Obtain_Label->getString(), "Time's Up!");
    EXPECT_EQ(view->Obtain_Popup->getTextureName(), "CM_Obtain_PopUp_8.png");
    EXPECT_FALSE(Input_On()) << "the popup comes once more";
    h.step(1.2);
    EXPECT_TRUE(Input_On());
    h.tapAt({512, 400});
    h.step(0.2);
    EXPECT_TRUE(h.runUntil("Play_Area", 0.1));
    EXPECT_EQ(DayCNT, 3);
}

TEST_F(LogCollectTest, BackKeyLeavesForTheHubKeepingTheStocksButNotAfterASharkAttack) {
    for (bool attacked : {false, true}) {
        SCOPED_TRACE(attacked ? "after a shark attack" : "while playing");
        Show_Still();
        h.step(1.0);
        h.tap("Spear_Btn");
        if (attacked) {
            // The spear has just killed shark 1, the lowest live one with none on a log, so shark
            // 2 is needed for the attack.
            view->Shark_Sprite[2]->setPosition(view->Log_Sprite[1]->getPosition());
            h.tap("Log_Sprite[1]");
            h.step(1.2);
        }
        h.back();
        EXPECT_FALSE(hnd_CLV->isScheduled("Energy_Counter_hnd"));
        EXPECT_TRUE(h.runUntil(attacked ? "Deth_View" : "Play_Area", 0.6));
        EXPECT_EQ(DayCNT, 3);
        EXPECT_EQ(h.store().getInt("ILG_FishSpear2"), 0) << "the spear stays spent";
        // Handed back for the second pass, whose own press must again bring the stored count to 0.
        FishSpear[Tool::Spear] = 1;
        h.step(1.5);
    }
}
