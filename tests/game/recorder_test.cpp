// A recording is a whole script on disk after every event and frame, so what a crash leaves
// replays up to the crash; its points read back as the very floats the game got.
#include "app/core/recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <sstream>

#include "app/core/script.h"

namespace {

// A recorder over real files in a temporary folder, with a frame number the test sets by hand.
// Time in the recording comes from that number alone, at 60 frames a second, so no test has to
// wait.
struct RecorderTest : ::testing::Test {
    RecorderTest() {
        std::filesystem::create_directories(dir);
        std::ofstream(store) << "island-settings 1\n";
        std::ofstream(script) << "wait 1\n";
    }
    ~RecorderTest() override { std::filesystem::remove_all(dir); }

    // The recorder asks the lambda for the current frame. It captures the fixture, so a recorder
    // must not outlive its test. On refusal the result is null and error says why.
    std::unique_ptr<app::Recorder> open(const std::filesystem::path& path, std::string& error) {
        return app::Recorder::open(
            path, 7, store, script, [this] { return frame; }, error);
    }
    std::unique_ptr<app::Recorder> open() {
        std::string error;
        auto recorder = open(file, error);
        EXPECT_TRUE(recorder) << error;
        return recorder;
    }
    // Mostly called while the recorder is still open, so it sees only what has already left the
    // recorder's own buffers.
    static std::string read(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A script that does not parse is reported here and comes back empty, so the caller's check of
    // the count then stops the test.
    std::vector<app::Command> replayed() {
        std::string error;
        auto commands = app::parseScript(read(file), "recording", error);
        EXPECT_TRUE(commands) << error;
        return commands ? *commands : std::vector<app::Command>{};
    }

    // Members are initialised in the order they are declared, so the folder must stand before the
    // paths built from it. The process number keeps test processes running side by side apart.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("recorder-test-" + std::to_string(::getpid()));
    std::filesystem::path file = dir / "session.txt";
    std::filesystem::path store = dir / "settings.dat";
    std::filesystem::path script = dir / "drive.txt";
    uint64_t frame = 0;
};

}  // namespace

TEST_F(RecorderTest, TheFileHoldsEveryEventAndTheWaitUpToTheLastFrame) {
    auto recorder = open();
    EXPECT_EQ(read(file), "# seed: 7\n");
    frame = 12;
    recorder->touchBegan({511.5f, 383.99997f});
    frame = 42;
    recorder->touchMoved({600, 300});
    recorder->touchEnded({600.25f, 300});
    // Waits are frame differences over 60: 12 / 60 is 0.2 and (42 - 12) / 60 is 0.5. The move and
    // the up share frame 42, so no wait stands between them.
    std::string events =
        "# seed: 7\nwait 0.200000000\ndown 511.5 383.99997\nwait 0.500000000\nmove 600 300\n"
        "up 600.25 300\n";
    EXPECT_EQ(read(file), events);
    // The wait since the last event grows in place, frame by frame, and stays one valid line.
    for (uint64_t at : {43, 101, 642}) {
        frame = at;
        recorder->reachFrame();
    }
    // Counted from the last event, not from the last frame reached: (642 - 42) / 60 is 10.
    EXPECT_EQ(read(file), events + "wait 10.000000000\n");
    frame = 643;
    recorder->keyBack();
    recorder->background();
    recorder->foreground();
    recorder->reward();
    // The same wait grows once more, to 601 / 60, and is then closed by the event. The other three
    // events fall in the same frame and add no wait.
    EXPECT_EQ(read(file), events + "wait 10.016666667\nkey back\nbackground\nforeground\nreward\n");
    EXPECT_EQ(recorder->error(), "");
}

TEST_F(RecorderTest, APauseLongerThanADayIsSplitIntoWaitsAScriptTakes) {
    auto recorder = open();
    // Two days of frames and 30 more, which is half a second. The recording must hold two full
    // waits of 86400 seconds and the rest.
    frame = 24 * 60 * 60 * 60 * 2 + 30;
    recorder->reachFrame();
    auto commands = replayed();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].seconds, 86400);
    EXPECT_EQ(commands[1].seconds, 86400);
    EXPECT_NEAR(commands[2].seconds, 0.5, 1e-9);
}

TEST_F(RecorderTest, PointsReadBackAsTheSameFloats) {
    // Values without a short decimal form, very small ones and ones just under a whole number,
    // where rounding in the text would show.
    const std::vector<engine::Vec2> points = {
        {0, 0}, {1024, 768}, {0.1f, 767.9f}, {1023.99994f, 1e-5f}, {1.0f / 3, 2.0f / 3}, {511.99997f, 0.70000005f}};
    auto recorder = open();
    for (engine::Vec2 p : points) recorder->touchMoved(p);
    auto commands = replayed();
    // The frame stays at 0, so there are no waits and each command matches one point.
    ASSERT_EQ(commands.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(commands[i].kind, app::Command::Kind::Move);
        // The bits are compared so that not even the last digit of a float may differ.
        EXPECT_EQ(std::bit_cast<uint32_t>(commands[i].from.x), std::bit_cast<uint32_t>(points[i].x)) << i;
        EXPECT_EQ(std::bit_cast<uint32_t>(commands[i].from.y), std::bit_cast<uint32_t>(points[i].y)) << i;
    }
}

// The replay needs the saved game the recorded one started from.
TEST_F(RecorderTest, TheSavedGameItStartsFromIsCopiedBesideIt) {
    auto copy = app::Recorder::storeCopyOf(file);
    EXPECT_EQ(copy, dir / "session.txt.store");
    auto recorder = open();
    EXPECT_EQ(read(copy), "island-settings 1\n");
    // The first recorder is closed before another opens on the same path.
    recorder.reset();

    std::filesystem::remove(store);
    recorder = open();
    EXPECT_FALSE(std::filesystem::exists(copy)) << "a first launch leaves no older saved game beside it";
}

// A recording never takes the place of a folder, the run's store (also through a link, or before
// the store exists) or anything that is not a plain file; what it names is left as it was.
TEST_F(RecorderTest, RefusesToWriteOverWhatIsNotItsOwn) {
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink(store, dir / "link.dat");
    // The store is named directly, through a link and with a dot in the path, so comparing the
    // text of the paths would not be enough. The last case has no parent folder, and none is made
    // for it.
    const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
        {dir / "folder", "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {store, "which this run uses"},
        {dir / "link.dat", "which this run uses"},
        {dir / "." / "settings.dat", "which this run uses"},
        {script, "which this run uses"},
        {dir / "missing" / "session.txt", "cannot write the recording"},
    };
    for (const auto& [path, reason] : cases) {
        std::string error;
        EXPECT_FALSE(open(path, error)) << path;
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // Opening a file for writing would empty it, so the unchanged text shows that the refusal came
    // first.
    EXPECT_EQ(read(store), "island-settings 1\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));

    // With the store gone there is no file to compare with, yet its path must still be refused and
    // nothing created there.
    std::filesystem::remove(store);
    std::string error;
    EXPECT_FALSE(open(store, error)) << "a store still to be made is the run's too";
    EXPECT_FALSE(std::filesystem::exists(store));
}
