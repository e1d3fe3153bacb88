// The simulated phone host: the rewarded video pays only when watched to the end, from a thread
// of its own, and the exit dialog quits only when confirmed.
#include <gtest/gtest.h>

#include "app/desktop_services.h"
#include "game/globals.h"
#include "harness/game_harness.h"

namespace {

struct DesktopServicesTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        Set_Host_Services(&services);
    }
    void TearDown() override { Set_Host_Services(nullptr); }

    GameHarness h;
    int quits = 0;
    app::DesktopServices services{[this] { ++quits; }};
};

}  // namespace

TEST_F(DesktopServicesTest, VideoWatchedToTheEndPaysSeventyCoins) {
    ObjClass::rewardAd();
    ASSERT_NE(h.find("Host_Video_Progress"), nullptr);
    h.step(app::DesktopServices::kVideoSeconds - 0.5);
    EXPECT_EQ(isTotalCoin.load(), 0);
    for (int frame = 0; frame < 60 && h.eventsStartingWith("sound Reward_Collect.mp3").empty(); ++frame) h.frames(1);
    // Paid in the frame the video ends, so that a scripted run pays at the same moment every time.
    EXPECT_EQ(h.eventsStartingWith("host AfterWatchAdsReward2").size(), 1u);
    EXPECT_EQ(isTotalCoin.load(), 70);
    EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), 70);
    EXPECT_EQ(h.find("Host_Video_Progress"), nullptr) << "the overlay closes";
}

TEST_F(DesktopServicesTest, VideoClosedEarlyPaysNothingAndTheOverlayTakesTheTouches) {
    ObjClass::rewardAd();
    h.step(1.0);
    h.tap("Host_Video_Close");
    h.step(app::DesktopServices::kVideoSeconds);
    EXPECT_EQ(isTotalCoin.load(), 0);
    EXPECT_FALSE(engine::Director::shared().isOverlayActive());
}

TEST_F(DesktopServicesTest, ExitDialogQuitsOnlyWhenConfirmed) {
    ObjClass::exitGame();
    ASSERT_NE(h.find("Host_Exit_Yes"), nullptr);
    EXPECT_NE(h.find("Host_Exit_Yes")->pictureName(), h.find("Host_Exit_No")->pictureName())
        << "leaving and staying look different";
    h.tap("Host_Exit_No");
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(engine::Director::shared().isOverlayActive());
    ObjClass::exitGame();
    h.tap("Host_Exit_Yes");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(h.eventsStartingWith("host exitpopup").size(), 2u);
}

TEST_F(DesktopServicesTest, HostDialogsWorkWhateverTheGamesInputSwitchSays) {
    engine::Director::shared().getEventDispatcher().setEnabled(false);
    ObjClass::exitGame();
    h.tap("Host_Exit_Yes");
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled()) << "the game's switch is untouched";
}
