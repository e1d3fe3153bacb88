// The real game killed with SIGKILL just before each I/O call of every save a short game makes
// (a preloaded library counts them): the file left is exactly the last one saved before the kill,
// never the one being written nor a torn one, and the next launch starts on it without a word.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "harness/game_process.h"
#include "harness/read_file.h"

namespace {

namespace fs = std::filesystem;

// Runs the game headless on the script and store with these extra environment entries.
Game_Process Play(const fs::path& script, const fs::path& store, const std::vector<std::string>& env) {
    std::vector<std::string> entries = env;
    entries.push_back(std::string("LD_PRELOAD=") + ISLAND_KILL_AT_LIBRARY);
    entries.push_back("ISLAND_KILL_STORE=" + store.string());
    // The preloaded library comes before the sanitizer's runtime, and the kill leaves no leak report.
    entries.push_back("ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0");
    return Run_Game({"--headless", "--seed", "1", "--store", store.string(), "--script", script.string()}, entries);
}

// The temporaries saves left beside the store ("settings.dat.tmp-PID-N").
std::vector<fs::path> Temporaries_Beside(const fs::path& store) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(store.parent_path()))
        if (entry.path().filename().string().starts_with(store.filename().string() + ".tmp-")) found.push_back(entry.path());
    return found;
}

// The files the preloaded library kept, one per save renamed into place: 1, 2, ...
long Saves_Recorded(const fs::path& folder) {
    long saves = 0;
    while (fs::exists(folder / std::to_string(saves + 1))) ++saves;
    return saves;
}

// A first launch, the shop, a reward, a purchase and a trip to the background. The writer may
// fold changes that come quickly into one save, so a trip to the background (which saves there
// and then) right after the first launch makes sure that save and at least one that replaces it
// are written.
constexpr const char* kShortGame =
    "until Main_Screen 120\nbackground\nforeground\nwait 4\ntap Shop_Button\nwait 2\ntap Item_Tab\nreward\n"
    "wait 1\ntap Item_Button[0]\nwait 1\ntap Item_Button[3]\nwait 1\nbackground\nforeground\nwait 1\nquit\n";

}  // namespace

TEST(Reliability, TheGameKilledBeforeEachIOCallOfASaveRestartsFromTheLastSave) {
    const fs::path dir = fs::temp_directory_path() / ("island-sigkill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "reference");
    const fs::path script = dir / "game.txt", store = dir / "settings.dat";
    std::ofstream(script) << kShortGame;
    std::ofstream(dir / "quit.txt") << "quit\n";

    // The whole game once, keeping every file it saves, in order.
    Game_Process reference = Play(script, store, {"ISLAND_KILL_RECORD=" + (dir / "reference").string()});
    ASSERT_TRUE(reference.exitedWith(0)) << reference.errors;
    long calls = 0;
    std::sscanf(reference.errors.substr(reference.errors.rfind("store io calls ")).c_str(), "store io calls %ld", &calls);
    ASSERT_GE(Saves_Recorded(dir / "reference"), 2)
        << "positive control: a first save and one that replaces it\n" << reference.errors;
    EXPECT_EQ(reference.errors.find("settings"), std::string::npos) << reference.errors;

    int points = 0;
    for (long at = 1; at <= calls; ++at) {
        SCOPED_TRACE(testing::Message() << "killed before store I/O call " << at);
        fs::remove_all(dir / "kill");
        fs::create_directories(dir / "kill");
        fs::remove(store);
        for (const fs::path& left : Temporaries_Beside(store)) fs::remove(left);
        Game_Process killed =
            Play(script, store, {"ISLAND_KILL_AT=" + std::to_string(at), "ISLAND_KILL_RECORD=" + (dir / "kill").string()});
        // The writer may take two steps' changes in one save when the machine is busy, so a run
        // can make fewer calls than the first one did.
        if (killed.exitedWith(0)) continue;
        ASSERT_TRUE(killed.killed()) << killed.errors;
        ++points;
        // Saves renamed into place before the kill; the file must be the last of them.
        long saved = Saves_Recorded(dir / "kill");
        std::optional<std::string> left = Read_File(store);
        if (saved == 0) {
            EXPECT_FALSE(left.has_value()) << "a file before the first save";
        } else {
            EXPECT_EQ(left, Read_File(dir / "kill" / std::to_string(saved))) << "not the last save, " << saved;
        }
        Game_Process again = Play(dir / "quit.txt", store, {});
        EXPECT_TRUE(again.exitedWith(0)) << again.errors;
        EXPECT_EQ(again.errors.find("settings"), std::string::npos) << "the launch after the kill mended: " << again.errors;
        EXPECT_EQ(Temporaries_Beside(store), std::vector<fs::path>{}) << "the killed game's temporary is left";
    }
    EXPECT_GT(points, calls / 2) << "positive control: most calls were kill points";
    fs::remove_all(dir);
    std::printf("reliability sigkill_points %d\n", points);
}
