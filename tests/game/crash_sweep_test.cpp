// The game killed at any moment of a save: at every I/O step of every save that the scripted games
// in tests/scripts, a long shop visit and a seeded monkey's game make, the files a crash would leave (the store and its temporaries) must load as
// the state before that save or the one after it, and a restart on them must start cleanly from
// that state. Between crashes, every frame must end with all of its writes on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/director.h"
#include "engine/store.h"
#include "game/host/obj_class.h"
#include "harness/game_harness.h"
#include "harness/monkey.h"
#include "harness/read_file.h"
#include "harness/saved_game.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using Entries = Saved_Entries;

// The bytes of the temporaries saves have left beside the store ("settings.dat.tmp-PID-N").
std::vector<std::string> Temporaries_Beside(const fs::path& store) {
    std::vector<std::string> found;
    const std::string prefix = store.filename().string() + ".tmp-";
    for (const auto& entry : fs::directory_iterator(store.parent_path()))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(Read_File(entry.path()).value_or(""));
    return found;
}

// The disk as a crash just before one I/O step of a save (or just after the save) leaves it.
struct Crash_Image {
    int save;
    SettingsStore::SaveStep step;
    std::optional<std::string> store;
    std::vector<std::string> temporaries;
};

class Crash_Recorder {
public:
    explicit Crash_Recorder(fs::path storePath) {
        path_ = std::move(storePath);
        images_.clear();
        save_ = 0;
        SettingsStore::setSaveHook(&Crash_Recorder::Reached, true);
    }
    ~Crash_Recorder() { SettingsStore::setSaveHook(nullptr); }
    const std::vector<Crash_Image>& images() const { return images_; }

private:
    static void Reached(SettingsStore::SaveStep step) {
        images_.push_back({save_, step, Read_File(path_), Temporaries_Beside(path_)});
        if (step == SettingsStore::SaveStep::Saved) ++save_;
    }
    // Saves run inline on the game thread while the recorder is installed.
    static inline fs::path path_;
    static inline std::vector<Crash_Image> images_;
    static inline int save_ = 0;
};

struct Scripted_Game {
    std::string name;
    std::string source;
    uint32_t seed = 1;
    std::string stored;  // "TYPE KEY VALUE" lines of the saved game it starts from
};

// The scripts that play a game through (those expecting an error exit test the driver instead).
std::vector<Scripted_Game> Scripted_Games() {
    std::vector<Scripted_Game> games;
    for (const auto& entry : fs::directory_iterator(ISLAND_TEST_SCRIPTS)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
        Scripted_Game game{entry.path().stem().string(), Read_File(entry.path()).value_or(""), 1, ""};
        bool playsThrough = true;
        std::istringstream lines(game.source);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("# exit:", 0) == 0) playsThrough = false;
            if (line.rfind("# seed: ", 0) == 0) game.seed = static_cast<uint32_t>(std::stoul(line.substr(8)));
            if (line.rfind("# store: ", 0) == 0) game.stored += line.substr(9) + '\n';
        }
        if (playsThrough) games.push_back(game);
    }
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return games;
}

// After every frame the disk must hold what the game holds: an acknowledged write is durable.
class Disk_Check {
public:
    explicit Disk_Check(const GameHarness& h) : h_(h), scratch_(h.storePath().parent_path() / "frame-check" / "settings.dat") {
        fs::create_directories(scratch_.parent_path());
    }
    // Called at the end of a frame: what the game holds that is not on disk, or an empty string.
    std::string Problem() {
        ++frames_;
        std::optional<std::string> bytes = Read_File(h_.storePath());
        if (bytes != lastBytes_) {
            lastBytes_ = bytes;
            lastOnDisk_ = Load_Bytes(bytes, scratch_);
        }
        if (lastOnDisk_ == std::optional<Entries>(Entries_Of(h_.store()))) return {};
        return "frame " + std::to_string(frames_) + " ended with writes that are not on disk";
    }
    // One frame of the game, then the check.
    void Step(const std::string& game) {
        engine::Director::shared().step(engine::kFrameInterval);
        ASSERT_EQ(Problem(), "") << game;
    }
    int frames() const { return frames_; }

private:
    const GameHarness& h_;
    fs::path scratch_;
    std::optional<std::string> lastBytes_;
    std::optional<Entries> lastOnDisk_;
    int frames_ = 0;
};

// Plays the script on the harness's game as the desktop host would.
void Play_Script(GameHarness& h, const Scripted_Game& game, Disk_Check& check) {
    std::string error = h.playScript(game.source, [&] {
        check.Step(game.name);
        return !testing::Test::HasFatalFailure();
    });
    EXPECT_EQ(error, "") << game.name;
}

// A seeded monkey's game from the launch on, every frame checked for the disk and the game whole.
void Monkey_Game(GameHarness& h, Disk_Check& check) {
    Monkey monkey(h, 1);
    bool whole = monkey.Play(Long_Reliability_Run() ? 50'000 : 1'500, [&] {
        std::string problem = check.Problem();
        return problem.empty() ? Whole_Game_Problem(h) : problem;
    });
    ASSERT_TRUE(whole) << monkey.failure();
}

// A long stay in the shop: every item bought in turn while rewards come in from the host's thread.
void Shop_Spree(GameHarness& h, Disk_Check& check) {
    const char* items[] = {"Item_Button[0]", "Item_Button[1]", "Item_Button[2]", "Item_Button[3]"};
    h.openShopFromMenu(4000);
    h.tap("Item_Tab");
    for (int round = 0; round < 80 && !testing::Test::HasFatalFailure(); ++round) {
        h.tap(items[round % 4]);
        check.Step("shop spree");
        std::thread([] { AfterWatchAdsReward2(); }).join();
        check.Step("shop spree");
    }
}

std::string Step_Name(SettingsStore::SaveStep step) {
    static const char* names[] = {"create temporary", "write", "sync file", "close", "rename", "sync directory", "saved"};
    return names[static_cast<int>(step)];
}

}  // namespace

TEST(Reliability, ACrashAtAnyStepOfAnySaveRestartsFromTheStateBeforeOrAfterIt) {
    auto games = Scripted_Games();
    ASSERT_GE(games.size(), 10u) << "positive control: the scripted games were found";
    games.push_back({"shop spree", "", 1, ""});
    games.push_back({"monkey", "", 1, ""});
    int crashPoints = 0, saves = 0, frames = 0, restarts = 0;
    for (const Scripted_Game& game : games) {
        SCOPED_TRACE(game.name);
        std::vector<Crash_Image> images;
        {
            GameHarness h(game.seed);
            if (!game.stored.empty()) {
                // A game saved by an earlier launch: its first launch here brings the file up to date.
                std::ofstream(h.storePath()) << "island-settings 1\n" << game.stored;
                h.boot();
                h.store().waitUntilWritten();
            }
            Crash_Recorder recorder(h.storePath());
            game.stored.empty() ? h.boot() : h.restart();
            Disk_Check check(h);
            if (game.name == "shop spree") {
                Shop_Spree(h, check);
            } else if (game.name == "monkey") {
                Monkey_Game(h, check);
            } else {
                Play_Script(h, game, check);
            }
            frames += check.frames();
            h.store().syncNow();
            images = recorder.images();
        }
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        ASSERT_FALSE(images.empty()) << "positive control: the game saved";

        GameHarness scratchOwner;
        const fs::path scratch = scratchOwner.storePath().parent_path() / "load" / "settings.dat";
        fs::create_directories(scratch.parent_path());
        // Before and after each save, as the file holds them when the save begins and ends.
        std::map<int, std::optional<Entries>> before, after;
        for (const Crash_Image& image : images) {
            if (image.step == SettingsStore::SaveStep::CreateTemporary) before[image.save] = Load_Bytes(image.store, scratch);
            if (image.step == SettingsStore::SaveStep::Saved) after[image.save] = Load_Bytes(image.store, scratch);
        }
        for (const auto& [save, state] : after) {
            ASSERT_TRUE(state.has_value()) << "save " << save << " left a damaged file";
            if (save > 0) {
                EXPECT_EQ(before[save], after[save - 1]) << "something else wrote the file between saves";
            }
        }

        std::set<std::pair<std::optional<std::string>, std::vector<std::string>>> restarted;
        for (const Crash_Image& image : images) {
            SCOPED_TRACE(testing::Message() << "save " << image.save << ", before " << Step_Name(image.step));
            ++crashPoints;
            std::optional<Entries> loaded = Load_Bytes(image.store, scratch);
            ASSERT_TRUE(loaded.has_value()) << "a torn file:\n" << image.store.value_or("");
            EXPECT_TRUE(loaded == before[image.save] || loaded == after[image.save]) << "neither before nor after the save";
            if (!restarted.insert({image.store, image.temporaries}).second) continue;

            // The launch after the crash, on exactly what the crash left; the killed game's
            // temporaries bear a process id that is not this one's.
            ++restarts;
            GameHarness again(game.seed);
            if (image.store) std::ofstream(again.storePath(), std::ios::binary) << *image.store;
            auto leftover = [&](size_t i) { return again.storePath().string() + ".tmp-4194304-" + std::to_string(i); };
            for (size_t i = 0; i < image.temporaries.size(); ++i)
                std::ofstream(leftover(i), std::ios::binary) << image.temporaries[i];
            testing::internal::CaptureStderr();
            again.boot();
            const std::string warnings = testing::internal::GetCapturedStderr();
            EXPECT_FALSE(again.store().recoveredFromCorruptFile());
            EXPECT_EQ(warnings, "") << "a saved game loads without mending";
            for (size_t i = 0; i < image.temporaries.size(); ++i) EXPECT_FALSE(fs::exists(leftover(i))) << "a leftover stays";
            if (loaded->empty()) {
                EXPECT_TRUE(again.store().getBool("IG_FirstTimeLaunch")) << "no file yet: a first launch";
            } else {
                EXPECT_EQ(Entries_Of(again.store()), *loaded) << "the restart plays on from the saved state";
            }
            again.frames(2);
        }
        saves += static_cast<int>(after.size());
    }
    EXPECT_GE(crashPoints, 1000);
    std::printf("reliability crash_points %d\n", crashPoints);
    std::printf("(%zu scripted games, %d saves, %d frames checked, %d restarts)\n", games.size(), saves, frames, restarts);
}
