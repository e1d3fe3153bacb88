// Bad input of every kind: random command lines and scripts are either taken or refused with a
// one-line reason naming the argument or the script line; a store whose folder refuses files or
// whose disk is full gets a warning while play goes on, and nothing saved before is lost.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/core/options.h"
#include "app/core/script.h"
#include "engine/assets.h"
#include "engine/store.h"
#include "game/globals.h"
#include "harness/game_harness.h"

namespace {

// Words a hurried hand or a damaged file puts on a command line or in a script.
const std::vector<std::string> kWords = {
    "--headless", "--seed", "--store", "--script", "--trace", "--help", "-h", "--", "-", "", " ", "x.txt",
    "/", "/tmp/", "/dev/null", "0", "1", "-1", "4294967295", "4294967296", "1e9", "nan", "inf", "-inf",
    "1e999", "0x10", "3.5", "wait", "until", "tap", "drag", "cancel", "key", "back", "background", "foreground",
    "reward", "screenshot", "dump", "quit", "Main_Screen", "Play_Button", "1024", "768", "1025", "#",
    "\t", "\xff\xfe", "é", std::string(1, '\0'), std::string(300, 'a'), "86400", "86401", "\r"};

std::string Some_Word(std::mt19937& random) {
    return kWords[std::uniform_int_distribution<size_t>(0, kWords.size() - 1)(random)];
}

std::string Some_Script(std::mt19937& random) {
    std::string source;
    int lines = std::uniform_int_distribution<int>(0, 6)(random);
    for (int l = 0; l < lines; ++l) {
        int words = std::uniform_int_distribution<int>(0, 6)(random);
        for (int w = 0; w < words; ++w) source += (w ? " " : "") + Some_Word(random);
        if (std::uniform_int_distribution<int>(0, 9)(random)) source += '\n';
    }
    return source;
}

bool One_Line(const std::string& text) { return !text.empty() && text.find('\n') == std::string::npos; }

// A message a terminal shows as it is: one line of a few hundred characters, no control byte in
// it (nothing to clear the screen or retitle the window) and no byte UTF-8 never has.
bool Shown_Safely(const std::string& text) {
    if (!One_Line(text) || text.size() > 1000) return false;
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f || c == 0xc0 || c == 0xc1 || c >= 0xf5) return false;
    return true;
}

std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file size limit a full disk puts on writes; the signal it raises is ignored, so a write
// past it fails with an error as on a full disk.
class Full_Disk {
public:
    Full_Disk() {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit full = old_;
        full.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~Full_Disk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    sighandler_t oldSignal_;
};

// Catches stderr through a pipe, which no file size limit touches.
class Stderr_Pipe {
public:
    Stderr_Pipe() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::fflush(stderr);
        saved_ = dup(2);
        dup2(ends[1], 2);
        close(ends[1]);
        reader_ = std::thread([this, in = ends[0]] {
            char chunk[4096];
            for (ssize_t n; (n = read(in, chunk, sizeof chunk)) > 0;) text_.append(chunk, static_cast<size_t>(n));
            close(in);
        });
    }
    ~Stderr_Pipe() {
        if (reader_.joinable()) Close();
    }
    Stderr_Pipe(const Stderr_Pipe&) = delete;
    Stderr_Pipe& operator=(const Stderr_Pipe&) = delete;
    // Everything written to stderr since the pipe was made; stderr is itself again.
    std::string Close() {
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        reader_.join();
        return text_;
    }

private:
    int saved_ = -1;
    std::thread reader_;
    std::string text_;
};

}  // namespace

TEST(Reliability, RandomCommandLinesAndScriptsAreTakenOrRefusedWithTheirReason) {
    std::mt19937 random(13);
    const int kInputs = 20'000;
    int refused = 0;
    for (int i = 0; i < kInputs; ++i) {
        std::vector<std::string> args;
        for (int n = std::uniform_int_distribution<int>(0, 5)(random); n > 0; --n) args.push_back(Some_Word(random));
        std::string error;
        auto options = app::parseOptions(args, error);
        if (!options) {
            ++refused;
            EXPECT_TRUE(Shown_Safely(error)) << "no safe one-line reason: " << testing::PrintToString(error);
        } else {
            EXPECT_TRUE(options->help || !options->headless || !options->scriptPath.empty())
                << "headless without a script: " << testing::PrintToString(args);
        }

        const std::string source = Some_Script(random);
        error.clear();
        auto script = app::parseScript(source, "s.txt", error);
        if (!script) {
            ++refused;
            EXPECT_EQ(error.rfind("s.txt:", 0), 0u) << "the reason names no line: " << error;
            EXPECT_TRUE(Shown_Safely(error)) << testing::PrintToString(error);
            continue;
        }
        for (const app::Command& c : *script) {
            EXPECT_TRUE(c.seconds >= 0 && c.seconds <= 86400) << "line " << c.line << " of\n" << source;
        }
    }
    EXPECT_GT(refused, kInputs / 2) << "positive control: most random input is bad";
    EXPECT_LT(refused, 2 * kInputs - 100) << "positive control: some random input is good";
    std::printf("reliability bad_inputs %d\n", 2 * kInputs);
}

// Outside text in a message: escape sequences that would clear the screen or retitle the
// terminal, and a line of a megabyte, each where the game quotes what it was given.
TEST(Reliability, OutsideTextIsShownEscapedAndCutWhereverAMessageQuotesIt) {
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J";
    const std::string escaped = R"(\x1b]0;owned\x07\x1b[2J)";
    const std::string huge(1 << 20, 'x');
    auto scriptError = [](const std::string& source) {
        std::string error;
        EXPECT_FALSE(app::parseScript(source, "s.txt", error));
        return error;
    };
    auto optionsError = [](const std::vector<std::string>& args) {
        std::string error;
        EXPECT_FALSE(app::parseOptions(args, error));
        return error;
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("island-outside-" + std::to_string(getpid()));
    auto storeWarning = [&](const std::string& key) {
        testing::internal::CaptureStderr();
        engine::SettingsStore(folder / "settings.dat").setInt(key, 1);
        return testing::internal::GetCapturedStderr();
    };
    auto pictureWarning = [](const std::string& name) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(engine::Assets::picture(name));
        return testing::internal::GetCapturedStderr();
    };
    struct Case {
        const char* where;
        std::string message;
        std::string shows;
    };
    const Case cases[] = {
        {"script verb", scriptError(hostile + " 1\n"), escaped},
        {"script line of 1 MB", scriptError(huge + "\n"), "(cut, 1048576 bytes in all)"},
        {"script file name", [&] {
             std::string error;
             app::parseScript("wait\n", hostile, error);
             return error;
         }(), escaped + ":1:"},
        {"command-line value", optionsError({"--seed", hostile}), escaped},
        {"command-line argument of 1 MB", optionsError({huge}), "(cut, 1048576 bytes in all)"},
        {"store path", optionsError({"--store", hostile + "/"}), escaped},
        {"store key", storeWarning(hostile + "key"), escaped + "key"},
        {"asset name", pictureWarning(hostile + ".png"), escaped + ".png"},
    };
    for (const Case& c : cases) {
        std::string line = c.message.substr(0, c.message.find_last_not_of('\n') + 1);
        EXPECT_TRUE(Shown_Safely(line)) << c.where << ": " << testing::PrintToString(c.message);
        EXPECT_NE(c.message.find(c.shows), std::string::npos) << c.where << ": " << c.message;
    }
    std::filesystem::remove_all(folder);
}

TEST(Reliability, AStoreThatCannotBeWrittenWarnsWhilePlayGoesOnAndLosesNothing) {
    // A saved game, then a launch on a disk that has filled up since.
    GameHarness h;
    h.boot();
    DayCNT = 12;
    Save_Global(DayCNT);
    Change_Coins(300);
    h.restart();
    const std::string saved = Read_File(h.storePath());
    auto leftovers = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(h.storePath().parent_path()))
            if (entry.path().filename() != h.storePath().filename()) names.push_back(entry.path().filename().string());
        return names;
    };
    engine::SettingsStore::setRetryDelays(std::chrono::milliseconds(5), std::chrono::milliseconds(20));
    Stderr_Pipe stderrPipe;
    {
        Full_Disk full;
        h.restart();
        h.openShopFromMenu(300);
        h.tap("Item_Tab");
        h.tap("Item_Button[3]");
        h.frames(2);
        h.store().waitUntilWritten();
        EXPECT_EQ(isTotalCoin.load(), 230) << "play goes on: the purchase is made";
        EXPECT_EQ(Read_File(h.storePath()), saved) << "the game saved before is kept whole";
    }
    // Room again, and nothing more done: the store's own retry saves the purchase, so a kill now
    // would lose nothing.
    EXPECT_TRUE(h.store().waitUntilDurable(std::chrono::seconds(20))) << "not saved by itself";
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "a failed save left its half-written file";
    const std::string errors = stderrPipe.Close();
    engine::SettingsStore::setRetryDelays();
    EXPECT_NE(errors.find("settings not saved"), std::string::npos) << errors;
    EXPECT_NE(errors.find("settings saved again"), std::string::npos) << errors;
    const engine::SettingsStore onDisk(h.storePath());
    EXPECT_EQ(onDisk.getInt(Key::isTotalCoin.text), 230);
    EXPECT_EQ(onDisk.getInt(Key::FishSpear1.text), 1);
    EXPECT_EQ(onDisk.getInt(Key::Day.text), 12);

    // Saves on the game thread from here on.
    engine::SettingsStore::setSaveHook(nullptr, true);
    // A folder that takes no files at all (even for root): the game warns and plays.
    GameHarness nowhere(1, "/proc/island-saves/settings.dat");
    testing::internal::CaptureStderr();
    nowhere.boot();
    nowhere.frames(60);
    Change_Coins(70);
    nowhere.store().waitUntilWritten();
    const std::string nowhereErrors = testing::internal::GetCapturedStderr();
    EXPECT_NE(nowhereErrors.find("settings not saved"), std::string::npos) << nowhereErrors;
    EXPECT_EQ(isTotalCoin.load(), 70);
    EXPECT_FALSE(std::filesystem::exists("/proc/island-saves"));
    engine::SettingsStore::setSaveHook(nullptr);
}
