// Start-up: first-launch defaults, loading a saved game, and what the delegate sets up before
// the first screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio.h"
#include "game/globals.h"
#include "harness/game_harness.h"

TEST(Startup, FreshInstallLoadsFirstLaunchStocks) {
    GameHarness h;
    h.boot();
    GameHarness::expectFirstLaunchStocks();
    EXPECT_EQ(isTotalCoin.load(), 0);
    // This key starts with IG_, unlike the ILG_ keys of the other saved values.
    EXPECT_TRUE(h.store().getBool("IG_FirstTimeLaunch"));
    EXPECT_FALSE(h.store().getBool("ILG_Story"));
}

TEST(Startup, SecondLaunchDoesNotWriteDefaultsAgain) {
    GameHarness h;
    h.boot();
    // Without this check the loop below would also pass if no store events were recorded at all.
    EXPECT_FALSE(h.eventsStartingWith("store ").empty()) << "the first launch writes its defaults";
    h.clearEvents();
    h.restart();
    for (const auto& e : h.eventsStartingWith("store ")) ADD_FAILURE() << "second launch wrote " << e;
}

TEST(Startup, SavedStocksSurviveARestartWithTheirFraction) {
    GameHarness h;
    h.boot();
    MPRemainLifeFLT[Meter::Water] = 4.5f;
    // The global and the store are both set by hand. The day is changed in the store alone, so the
    // 7 after the restart can only have been loaded.
    h.store().setFloat("ILG_MPRemainLifeFLT3", 4.5f);
    h.store().setInt("ILG_Day", 7);
    h.restart();
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 4.5f);
    EXPECT_EQ(DayCNT, 7);
}

TEST(Startup, StateIsLoadedBeforeTheSplashAndMusicStartsQuiet) {
    GameHarness h;
    h.boot();
    const auto& events = h.events();
    // Gives an event's position, or the size of the list if it is missing, so a missing store or
    // music line fails the comparisons below.
    auto at = [&](const std::string& e) { return std::find(events.begin(), events.end(), e) - events.begin(); };
    EXPECT_LT(at("store ILG_isFireWoodCNT int 4"), at("scene Splace_Screen"));
    EXPECT_LT(at("music Island_GameBG.mp3"), at("scene Splace_Screen"));
    EXPECT_FLOAT_EQ(engine::Audio::shared().backgroundMusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(Scale_XY, 0.8f);
    EXPECT_TRUE(isIphon5);
    EXPECT_EQ(h.screen(), "Splace_Screen");
}

TEST(Startup, MusicSwitchIsNotRememberedAcrossLaunches) {
    GameHarness h;
    h.boot();
    // Switch and volume are both changed, and the restart has to bring back both.
    isMusic = 0;
    engine::Audio::shared().setBackgroundMusicVolume(0);
    h.restart();
    EXPECT_EQ(isMusic, 1);
    EXPECT_FLOAT_EQ(engine::Audio::shared().backgroundMusicVolume(), 0.2f);
}

TEST(Startup, CorruptStoreStartsFreshAndKeepsTheBadFile) {
    GameHarness h;
    {
        // The inner block closes the stream, so the text is in the file before boot() reads it.
        std::ofstream bad(h.storePath());
        bad << "this is not a settings file\n";
    }
    h.boot();
    EXPECT_EQ(DayCNT, 1);
    EXPECT_TRUE(h.store().recoveredFromCorruptFile());
    EXPECT_TRUE(std::filesystem::exists(h.storePath().string() + ".corrupt"));
}
