// The rewarded-video callback arrives on the host's thread, also while the game is in the
// background, and its coins are stored before it returns.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "game/globals.h"
#include "game/host/obj_class.h"
#include "harness/game_harness.h"

namespace {

std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Reward, InTheBackgroundStillReachesTheStoreAndTheDisk) {
    GameHarness h;
    h.boot();
    h.background();
    std::thread([] { AfterWatchAdsReward2(); }).join();
    EXPECT_EQ(isTotalCoin.load(), 70);
    EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), 70) << "stored before the callback returned";
    // No frame runs in the background, yet the flush hands the balance to the writer at once.
    h.store().waitUntilWritten();
    EXPECT_NE(fileText(h.storePath()).find("int ILG_isTotalCoin 70"), std::string::npos);
    h.foreground();
}

TEST(Reward, TwoRewardsAddUpAndSurviveARestart) {
    GameHarness h;
    h.boot();
    std::thread([] { AfterWatchAdsReward2(); }).join();
    std::thread([] { AfterWatchAdsReward2(); }).join();
    h.restart();
    EXPECT_EQ(isTotalCoin.load(), 140);
}
