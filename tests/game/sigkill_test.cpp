// The real game killed with SIGKILL just before, just after and in the middle of each I/O call of
// every save a short game makes (a preloaded library counts them): the file left is exactly the
// last one saved before the kill, never the one being written nor a torn one; every file that
// reached the disk holds the game as it stood between two steps (a purchase's coins with its
// item, the first launch's day with its coins), and the next launch starts on it without a word.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/store.h"
#include "harness/game_harness.h"
#include "harness/game_process.h"
#include "harness/read_file.h"
#include "harness/saved_game.h"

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

// A first launch, the shop, a reward, two purchases, the island's first visit and the water task
// to its next day. The writer may fold changes that come quickly into one save, so a trip to the
// background (which saves there and then) right after the first launch makes sure that save and
// at least one that replaces it are written.
constexpr const char* kShortGame =
    "until Main_Screen 120\nbackground\nforeground\nwait 4\ntap Shop_Button\nwait 2\ntap Item_Tab\nreward\n"
    "wait 1\ntap Item_Button[0]\nwait 1\ntap Item_Button[2]\nwait 1\nbackground\nforeground\nwait 1\n"
    "tap Close_Item\nwait 1\ntap Play_Button\nuntil Play_Area 2\nwait 1.5\ntap Info_Next\ntap Info_Close\nwait 1\n"
    "tap Life_Icon[3]\nuntil Water_View 2\nwait 8\ntap 512 400\nuntil Play_Area 1.5\nwait 1\nquit\n";

// Every state the store holds between two steps of the script's game (after the launch, each
// frame, touch, key, trip to the background and reward), the same game played here: a file on
// disk must hold one of them.
std::set<Saved_Entries> States_Between_Steps(const std::string& script) {
    std::set<Saved_Entries> states;
    GameHarness h(1);
    auto keep = [&] { states.insert(Entries_Of(h.store())); };
    h.boot();
    keep();
    EXPECT_EQ(h.playScript(script,
                           [&] {
                               engine::Director::shared().step(engine::kFrameInterval);
                               keep();
                               return true;
                           },
                           keep),
              "");
    return states;
}

}  // namespace

TEST(Reliability, TheGameKilledAtAnyIOCallOfASaveRestartsFromItsLastWholeSave) {
    const fs::path dir = fs::temp_directory_path() / ("island-sigkill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "reference");
    fs::create_directories(dir / "scratch");
    const fs::path script = dir / "game.txt", store = dir / "settings.dat", scratch = dir / "scratch" / "settings.dat";
    std::ofstream(script) << kShortGame;
    std::ofstream(dir / "quit.txt") << "quit\n";
    const std::set<Saved_Entries> states = States_Between_Steps(kShortGame);
    ASSERT_GE(states.size(), 6u) << "positive control: the game saved its steps";
    // What is wrong with a file on disk (none: before the first save), or an empty string.
    auto problem = [&](const std::optional<std::string>& bytes) -> std::string {
        if (!bytes) return {};
        std::optional<Saved_Entries> entries = Load_Bytes(bytes, scratch);
        if (!entries) return "a damaged file:\n" + *bytes;
        if (!states.count(*entries)) return "the game between two writes of one step:\n" + *bytes;
        return {};
    };
    // Every save renamed into place, in order (1, 2, ...): each must be whole.
    auto recorded = [&](const fs::path& folder) {
        long saves = 0;
        for (; fs::exists(folder / std::to_string(saves + 1)); ++saves)
            EXPECT_EQ(problem(Read_File(folder / std::to_string(saves + 1))), "") << "save " << saves + 1;
        return saves;
    };

    // The whole game once, keeping every file it saves, in order.
    Game_Process reference = Play(script, store, {"ISLAND_KILL_RECORD=" + (dir / "reference").string()});
    ASSERT_TRUE(reference.exitedWith(0)) << reference.errors;
    long calls = 0, writes = 0;
    std::sscanf(reference.errors.substr(reference.errors.rfind("store io calls ")).c_str(), "store io calls %ld writes %ld",
                &calls, &writes);
    ASSERT_GE(recorded(dir / "reference"), 2) << "positive control: a first save and one that replaces it\n"
                                             << reference.errors;
    EXPECT_EQ(reference.errors.find("settings"), std::string::npos) << reference.errors;

    struct Moment {
        const char* when;
        long count;  // the calls it can fall on: every call, or every write
    };
    int points = 0;
    for (const Moment& moment : {Moment{"before", calls}, Moment{"after", calls}, Moment{"middle", writes}}) {
        for (long at = 1; at <= moment.count; ++at) {
            SCOPED_TRACE(testing::Message() << "killed " << moment.when << " store I/O call " << at);
            fs::remove_all(dir / "kill");
            fs::create_directories(dir / "kill");
            fs::remove(store);
            for (const fs::path& left : Temporaries_Beside(store)) fs::remove(left);
            Game_Process killed = Play(script, store,
                                       {"ISLAND_KILL_AT=" + std::to_string(at), std::string("ISLAND_KILL_WHEN=") + moment.when,
                                        "ISLAND_KILL_RECORD=" + (dir / "kill").string()});
            // The writer may take two steps' changes in one save when the machine is busy, so a
            // run can make fewer calls than the first one did.
            if (killed.exitedWith(0)) continue;
            ASSERT_TRUE(killed.killed()) << killed.errors;
            ++points;
            // Saves renamed into place before the kill; the file must be the last of them.
            long saved = recorded(dir / "kill");
            std::optional<std::string> left = Read_File(store);
            if (saved == 0) {
                EXPECT_FALSE(left.has_value()) << "a file before the first save";
            } else {
                EXPECT_EQ(left, Read_File(dir / "kill" / std::to_string(saved))) << "not the last save, " << saved;
            }
            EXPECT_EQ(problem(left), "");
            Game_Process again = Play(dir / "quit.txt", store, {});
            EXPECT_TRUE(again.exitedWith(0)) << again.errors;
            EXPECT_EQ(again.errors.find("settings"), std::string::npos) << "the launch after the kill mended: " << again.errors;
            EXPECT_EQ(Temporaries_Beside(store), std::vector<fs::path>{}) << "the killed game's temporary is left";
        }
    }
    EXPECT_GT(points, (2 * calls + writes) / 2) << "positive control: most calls were kill points";
    fs::remove_all(dir);
    std::printf("reliability sigkill_points %d\n", points);
    std::printf("(%ld I/O calls and %ld writes in the game, killed before, after and in the middle; %zu states between steps)\n",
                calls, writes, states.size());
}
