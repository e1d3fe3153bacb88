// The stepping-stone game played as a player would: the instructions, hops up the tower, coins
// and clocks, the time bar, each way a game ends (once), the closing tap and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random.h"
#include "game/globals.h"
#include "game/tasks/mini_game_run_jump_2.h"
#include "harness/draws.h"
#include "harness/game_harness.h"

namespace {

using Game = Mini_Game_RunJump_2;

struct MiniGameTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        DayCNT = 3;
        Save_Global(DayCNT);
        Change_Coins(5);
        MPRemainLifeINT[Meter::Rest] = 4;
        Save_Global(MPRemainLifeINT[Meter::Rest]);
    }

    // Every draw gives `draw` (0: each new stone the left one of its pair, no bonus).
    Game* Show(bool explained = true, uint32_t draw = 0) {
        h.store().setBool("ILG_MiniGame", explained);
        Script_Draws({}, draw);
        game = h.show<Game>();
        EXPECT_NE(game, nullptr);
        h.step(1.0);
        h.clearEvents();
        return game;
    }
    void Hop(bool right) {
        h.tapAt(h.windowPoint({right ? 800.0f : 200.0f, 300}));
        h.step(0.7);
    }
    // A hop's tap must reach the game before its layer turns input back on.
    bool Landed() const { return !game->Game_Ended; }

    GameHarness h;
    Game* game = nullptr;
};

}  // namespace

TEST_F(MiniGameTest, TowerStartsWithItsStonesAndOneCoinAndTheClockStill) {
    Script_Draws({2, 0});
    game = h.show<Game>();
    ASSERT_NE(game, nullptr);
    const int stones[] = {0, 2, 3, 3, 4};
    for (int r = 1; r <= Game::kRows; ++r) {
        EXPECT_EQ(game->Stone_Col[r], stones[r]);
        for (int c = 1; c <= Game::Columns(r); ++c) {
            SCOPED_TRACE(::testing::Message() << "cloud " << r << "," << c);
            EXPECT_EQ(game->Cloud[r][c]->getTextureName(), c == stones[r] ? "IG_MG_2_Stone.png" : "IG_MG_2_Cloud.png");
            EXPECT_EQ(game->Earn_Obj[r][c]->isVisible(), r == 3 && c == 3);
        }
    }
    EXPECT_EQ(game->Cloud[1][1]->getPosition(), Screen_Layer::Design(340, 113));
    EXPECT_EQ(game->Cloud[4][4]->getPosition(), Screen_Layer::Design(804, 875));
    EXPECT_EQ(game->Bonus_Type[3][3], Game::Coin);
    EXPECT_EQ(game->Char_Sprite->getPosition(), Screen_Layer::Design(518, 121));
    EXPECT_EQ(game->Char_Step, 2);
    EXPECT_EQ(game->Timer_Bg->getOpacity(), 253);
    EXPECT_FLOAT_EQ(game->Timer_Bar->getPercentage(), 100);
    EXPECT_TRUE(game->Help_Popup->isVisible()) << "not yet explained";
    // Blinks after 3 s (the first draw, 2 -> 3 s), for 0.2 s.
    h.step(2.9);
    EXPECT_FALSE(game->Char_Blink->isVisible());
    h.step(0.2);
    EXPECT_TRUE(game->Char_Blink->isVisible());
    h.step(0.2);
    EXPECT_FALSE(game->Char_Blink->isVisible());
    EXPECT_EQ(h.sounds(), std::vector<std::string>{}) << "no weather here";
}

TEST_F(MiniGameTest, InstructionsTakeOnlyTheirCloseAndAreNotShownAgain) {
    Show(false);
    Hop(true);
    EXPECT_EQ(game->Char_Step, 2) << "no hop while explaining";
    EXPECT_FALSE(game->Time_Started);
    h.tap("Help_Close");
    EXPECT_FALSE(game->Help_Popup->isVisible());
    EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_MiniGame bool true", "flush"}));
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    Hop(true);
    EXPECT_EQ(game->Char_Step, 3) << "now it hops";

    Show(true);
    EXPECT_FALSE(game->Help_Popup->isVisible());
}

TEST_F(MiniGameTest, ClockStartsOnTheFirstHopFromFullOverAMinute) {
    Show();
    h.step(10);
    EXPECT_FLOAT_EQ(game->Timer_Bar->getPercentage(), 100);
    Hop(true);
    EXPECT_EQ(game->Timer_Bg->getOpacity(), 255);
    h.step(29.3);
    EXPECT_NEAR(game->Timer_Bar->getPercentage(), 50, 0.1);
    EXPECT_FALSE(game->Game_Ended);
    h.step(30.1);
    EXPECT_TRUE(game->Game_Ended) << "the empty bar ends the game";
}

TEST_F(MiniGameTest, TapOnTheMiddleLineHopsRight) {
    struct Case {
        float x;
        int step;
        const char* facing;
        float scaleX;
    };
    for (const Case& c : {Case{512, 3, "Right", 1}, Case{511.5f, 1, "Left", -1}, Case{900, 3, "Right", 1}}) {
        SCOPED_TRACE(c.x);
        Show();
        h.tapAt(h.windowPoint({c.x * Screen_Layer::fx(), 300}));
        EXPECT_EQ(game->Char_Step, c.step);
        EXPECT_EQ(game->Char_Facing, c.facing);
        EXPECT_FLOAT_EQ(game->Char_Sprite->getScaleX(), c.scaleX * Screen_Layer::fx());
        EXPECT_FALSE(Input_On()) << "off through the hop";
        h.step(0.7);
        EXPECT_TRUE(Input_On());
        auto sounds = h.sounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Jump_Character.mp3"), 1);
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Character_Fall.mp3"), c.step == 1 ? 1 : 0)
            << "row 2's stone is to the right";
    }
}

// The stone of a recycled row from the one above it (p), by the random bit; the odd rows' edges
// take no draw for the column.
TEST_F(MiniGameTest, EachNewStoneIsOneHopFromTheLastTable) {
    struct Case {
        int row, above;
        uint32_t bit;
        int stone;
    };
    const Case cases[] = {
        {1, 1, 1, 1}, {1, 4, 0, 3}, {1, 2, 0, 1}, {1, 2, 1, 2}, {1, 3, 0, 2}, {1, 3, 1, 3},
        {2, 1, 0, 1}, {2, 1, 1, 2}, {2, 3, 0, 3}, {2, 3, 1, 4}, {3, 4, 1, 3}, {4, 2, 1, 3},
    };
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " above " << c.above << " bit " << c.bit);
        game->Stone_Col[c.row == 1 ? 4 : c.row - 1] = c.above;
        const bool edge = c.row % 2 == 1 && (c.above == 1 || c.above == 4);
        // The bonus draw gives 69 -> 70: a coin, which shows the draw ends after the column's.
        Script_Draws(edge ? std::vector<uint32_t>{69} : std::vector<uint32_t>{c.bit, 69}, 0);
        game->Stone_Set(c.row);
        EXPECT_EQ(game->Stone_Col[c.row], c.stone);
        for (int col = 1; col <= Game::Columns(c.row); ++col)
            EXPECT_EQ(game->Cloud[c.row][col]->getTextureName(),
                      col == c.stone ? "IG_MG_2_Stone.png" : "IG_MG_2_Cloud.png");
        EXPECT_EQ(game->Bonus_Type[c.row][c.stone], Game::Coin);
        EXPECT_EQ(game->Earn_Obj[c.row][c.stone]->getTextureName(), "IG_MG_2_Earn_Obj_1.png");
    }
}

TEST_F(MiniGameTest, BonusOddsAreSevenCoinsAndTwoClocksInSeventy) {
    Show();
    game->Stone_Col[4] = 1;  // row 1 then has one stone place and draws for its bonus alone
    int coins = 0, clocks = 0;
    for (uint32_t v = 0; v < 70; ++v) {
        Script_Draws({v});
        game->Stone_Set(1);
        coins += game->Bonus_Type[1][1] == Game::Coin;
        clocks += game->Bonus_Type[1][1] == Game::Time;
        EXPECT_EQ(game->Earn_Obj[1][1]->isVisible(), game->Bonus_Type[1][1] != Game::None) << v;
        if (game->Bonus_Type[1][1] == Game::Time) {
            EXPECT_EQ(game->Earn_Obj[1][1]->getTextureName(), "IG_MG_2_Earn_Obj_2.png");
        }
    }
    EXPECT_EQ(coins, 7);
    EXPECT_EQ(clocks, 2);

    engine::seedRandom(7);
    coins = clocks = 0;
    const int draws = 14000;
    for (int i = 0; i < draws; ++i) {
        game->Stone_Set(1);
        coins += game->Bonus_Type[1][1] == Game::Coin;
        clocks += game->Bonus_Type[1][1] == Game::Time;
    }
    EXPECT_NEAR(coins, draws / 10, 120);
    EXPECT_NEAR(clocks, draws * 2 / 70, 70);
}

// Every hop along the stones lands: up the right side for the coin of row 3, then back left.
TEST_F(MiniGameTest, HoppingAlongTheStonesLandsAndCollectsTheCoin) {
    Show();
    for (bool right : {true, true, true, false, false, false, false}) {
        Hop(right);
        ASSERT_TRUE(Landed()) << "step " << game->Char_Step;
    }
    EXPECT_EQ(game->Char_Step, 1);
    EXPECT_EQ(game->Coins_Won, 1);
    EXPECT_EQ(game->Coin_Label->getString(), "1");
    EXPECT_FALSE(game->Earn_Obj[3][3]->isVisible());
    auto sounds = h.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Reward_Collect.mp3"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Jump_Character.mp3"), 7);
    EXPECT_EQ(isTotalCoin, 5) << "nothing credited while playing";
    EXPECT_EQ(game->Bottom_Row, 4);
    EXPECT_FLOAT_EQ(game->Cloud[1][1]->getPositionY(), 367 * Screen_Layer::fy()) << "recycled twice, one row up";
}

TEST_F(MiniGameTest, MissingTheStoneFallsAndEndsTheGameCreditingTheCoinsAndTheRest) {
    Show();
    Hop(true);
    Hop(true);  // the coin of row 3
    h.clearEvents();
    h.tapAt(h.windowPoint({200, 300}));  // row 4's stone is to the right
    h.step(0.55);
    auto sounds = h.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Character_Fall.mp3"), 1);
    const float bar = game->Timer_Bar->getPercentage();
    h.step(0.5);
    EXPECT_TRUE(game->Game_Ended);
    EXPECT_FLOAT_EQ(game->Timer_Bar->getPercentage(), bar) << "the clock stops with the fall";
    EXPECT_EQ(isTotalCoin, 6);
    EXPECT_EQ(MPRemainLifeINT[Meter::Rest], 10);
    EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_isTotalCoin int 6", "flush",
                                                         "store ILG_MPRemainLifeINT6 int 10", "flush"}));
    h.step(1.3);
    ASSERT_TRUE(game->Obtain_Popup_Shown());
    EXPECT_EQ(game->Obtain_Label->getString(), "Fully Rested Now!");
    EXPECT_EQ(game->Btn_Done->getPosition(), Screen_Layer::Design(1500, 712));

    h.clearEvents();
    h.tapAt(h.windowPoint({300, 300}));
    EXPECT_EQ(DayCNT, 4);
    EXPECT_EQ(h.storeTrace(), std::vector<std::string>{"store ILG_Day int 4"});
    EXPECT_TRUE(h.runUntil("Play_Area", 1.5));
    EXPECT_EQ(isTotalCoin, 6);
}

TEST_F(MiniGameTest, ATapWhileFallingHopsNoMoreAndTheFallSoundsOnce) {
    Show();
    Hop(true);
    Hop(true);
    h.clearEvents();
    h.tapAt(h.windowPoint({200, 300}));  // row 4's stone is to the right
    h.step(0.65);
    ASSERT_TRUE(Input_On()) << "the missed hop gave input back";
    ASSERT_FALSE(game->Game_Ended);
    const int step = game->Char_Step, bottom = game->Bottom_Row;
    const float cloudY = game->Cloud[1][1]->getPositionY();
    h.tapAt(h.windowPoint({800, 300}));
    h.step(0.3);
    EXPECT_EQ(game->Char_Step, step) << "no hop in mid-air";
    EXPECT_FLOAT_EQ(game->Cloud[1][1]->getPositionY(), cloudY) << "the tower does not scroll";
    h.step(2.0);
    EXPECT_TRUE(game->Game_Ended);
    EXPECT_EQ(game->Bottom_Row, bottom);
    auto sounds = h.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Jump_Character.mp3"), 1) << "the missed hop's own";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Character_Fall.mp3"), 1);
}

// The bar rises by 2 points and drains the rest at the pace of its quarter.
TEST_F(MiniGameTest, ClockBonusRestartsTheBarFromTwoPointsHigherAtItsQuartersPace) {
    struct Case {
        float before, after, seconds;
    };
    for (const Case& c : {Case{80, 82, 60}, Case{74, 76, 60}, Case{60, 62, 45}, Case{40, 42, 30}, Case{10, 12, 15},
                          Case{99, 100, 60}}) {
        SCOPED_TRACE(c.before);
        Show();
        Hop(true);
        game->Timer_Bar->stopAllActions();
        game->Timer_Bar->setPercentage(c.before);
        game->_Progress_Increase();
        EXPECT_FLOAT_EQ(game->Timer_Bar->getPercentage(), c.after);
        h.step(c.seconds / 2);
        EXPECT_NEAR(game->Timer_Bar->getPercentage(), c.after / 2, 0.1);
        h.step(c.seconds / 2 - 0.1);
        EXPECT_FALSE(game->Game_Ended);
        h.step(0.2);
        EXPECT_TRUE(game->Game_Ended);
    }
}

TEST_F(MiniGameTest, LandingOnAClockShowsItsBonus) {
    Show();
    game->Stone_Col[4] = 4;
    Script_Draws({44});  // row 1's new stone (3, no column draw) carries a clock
    Hop(true);
    Hop(true);
    Hop(true);
    game->Timer_Bar->stopAllActions();
    game->Timer_Bar->setPercentage(50);
    h.clearEvents();
    Hop(false);  // onto row 1's stone
    ASSERT_TRUE(Landed());
    EXPECT_NEAR(game->Timer_Bar->getPercentage(), 52 - 52 * 0.2f / 45, 0.05) << "raised, then draining over 45 s";
    auto sounds = h.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Reward_Collect.mp3"), sounds.end());
    EXPECT_EQ(game->Coins_Won, 1) << "the coin of row 3 only";
}

TEST_F(MiniGameTest, DoneButtonEndsTheGameEvenWithTheInstructionsShowing) {
    Show(false);
    game->Coins_Won = 3;
    h.tap("Btn_Done");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(game->Game_Ended) << "after the press";
    h.step(0.35);
    EXPECT_TRUE(game->Game_Ended);
    EXPECT_EQ(isTotalCoin, 8);
    EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), 8);
    EXPECT_FALSE(h.store().getBool("ILG_MiniGame")) << "still to be read";
}

// Each way the end comes again after it came: the clock after the done button, the edge test after
// the landing test on one landing, a hop's late input after the clock ran out.
TEST_F(MiniGameTest, TheGameEndsOnceAndCreditsOnce) {
    Show();
    Hop(true);
    Hop(true);
    h.tap("Btn_Done");
    h.step(61);
    EXPECT_EQ(isTotalCoin, 6) << "done, then the empty bar";

    Show();
    Hop(true);
    Hop(true);
    Hop(true);  // on row 4's last stone, at the tower's right edge
    h.clearEvents();
    Hop(true);  // misses row 1's stone and leaves the tower: one fall all the same
    auto sounds = h.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Character_Fall.mp3"), 1);
    h.step(2);
    EXPECT_EQ(isTotalCoin, 7) << "one more coin, credited once";

    Show();
    Hop(true);
    h.step(59.0);
    h.tapAt(h.windowPoint({800, 300}));  // the bar runs out 0.3 s into this hop
    h.step(0.7);
    ASSERT_TRUE(game->Game_Ended);
    EXPECT_EQ(game->Coins_Won, 0) << "row 3's coin, reached after the end, is left";
    EXPECT_TRUE(game->Earn_Obj[3][3]->isVisible());
    ASSERT_TRUE(Input_On()) << "the hop turned input back on";
    h.clearEvents();
    h.tapAt(h.windowPoint({800, 300}));
    EXPECT_EQ(game->Char_Step, 4) << "no hop after the end";
    EXPECT_TRUE(h.sounds().empty());
    h.step(2);
    EXPECT_EQ(isTotalCoin, 7);
    EXPECT_EQ(h.storeTrace(), std::vector<std::string>{}) << "nothing written again";
}

TEST_F(MiniGameTest, BackKeyCreditsNothingAndPassesNoDay) {
    Show();
    Hop(true);
    Hop(true);
    ASSERT_EQ(game->Coins_Won, 1);
    h.step(1);
    h.tapAt(h.windowPoint({200, 300}));
    h.step(0.6);  // falling: the fall ends during the fade
    h.back();
    EXPECT_TRUE(h.runUntil("Play_Area", 0.6));
    h.step(1.0);
    EXPECT_EQ(isTotalCoin, 5);
    EXPECT_EQ(MPRemainLifeINT[Meter::Rest], 4);
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), 5);
}
