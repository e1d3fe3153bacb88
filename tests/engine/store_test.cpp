/*
 * Runs a SettingsStore against real files in a fresh temporary directory and compares what it
 * writes, traces and prints with exact text. Many tests set values on one store, let its
 * destruction or syncNow() put them on disk, then open a second store on the same path, so the
 * answer comes from the file and not from memory. Loading is tested the other way round, with
 * bytes planted before a store opens them. A medium that fails on demand stands in for the file
 * where retries are timed. Retry delays, save hook, trace settings and the installed store are
 * shared by the whole process, so a test that changes one puts it back before it ends.
 */
#include "engine/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/trace.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A file that cannot be opened gives an empty string, the same as an empty file, so a test that
// cares about the difference checks fs::exists as well.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream is a temporary, closed at the end of the statement,
// so the bytes are in the file before a store opens it.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path withSuffix(fs::path path, const std::string& suffix) {
    // Appends to the file name without a separator, where / would make a child: "settings.dat"
    // becomes "settings.dat.corrupt". The path is taken by value, so the caller's stays as it was.
    path += suffix;
    return path;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the six X's, so it needs a writable string, and
        // pattern holds the created directory afterwards.
        std::string pattern = (fs::temp_directory_path() / "store_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "settings.dat";
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    fs::path path_;
};

TEST_F(StoreTest, WritesSortedTextFileThatReadsBackAfterReopen) {
    {
        // The keys are set out of order on purpose, and nothing is flushed: leaving the scope
        // destroys the store, and that alone has to write the file.
        SettingsStore store(path_);
        store.setInt("ILG_Day", 12);
        store.setBool("IG_FirstTimeLaunch", false);
        store.setFloat("ILG_Water", 4.5f);
        store.setInt("ILG_Coins", -3);
        store.setFloat("ILG_Whole", 5.0f);
        store.setBool("IG_Sound", true);
    }
    const std::string text = readBytes(path_);
    // The order is by key, not by type or time of setting: "IG_" comes before "ILG_" because G
    // sorts before L. The whole float keeps its ".0".
    const std::string body =
        "island-settings 2\n"
        "bool IG_FirstTimeLaunch false\n"
        "bool IG_Sound true\n"
        "int ILG_Coins -3\n"
        "int ILG_Day 12\n"
        "float ILG_Water 4.5\n"
        "float ILG_Whole 5.0\n";
    EXPECT_EQ(text.substr(0, body.size()), body);
    // What is left is the end line: "end 6 " for six entries takes 6 characters, the checksum 8
    // and the newline 1, which makes 15.
    const std::string end = text.substr(body.size());
    EXPECT_EQ(end.substr(0, 6), "end 6 ") << text;
    EXPECT_EQ(end.size(), 15u) << "eight hex digits of checksum and a newline: " << end;

    SettingsStore reopened(path_);
    EXPECT_FALSE(reopened.recoveredFromCorruptFile());
    EXPECT_EQ(reopened.getInt("ILG_Day"), 12);
    EXPECT_EQ(reopened.getInt("ILG_Coins"), -3);
    EXPECT_FALSE(reopened.getBool("IG_FirstTimeLaunch"));
    EXPECT_TRUE(reopened.getBool("IG_Sound"));
    EXPECT_EQ(reopened.getFloat("ILG_Water"), 4.5f);
    EXPECT_EQ(reopened.getFloat("ILG_Whole"), 5.0f);
    std::vector<std::string> keys;
    for (const auto& entry : reopened.entries()) keys.push_back(entry.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"IG_FirstTimeLaunch", "IG_Sound", "ILG_Coins", "ILG_Day",
                                              "ILG_Water", "ILG_Whole"}));
}

// Built by append: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + std::string.
std::string Float_Key(size_t i) { return std::string("f").append(std::to_string(i)); }

TEST_F(StoreTest, FloatsRoundTripBitForBit) {
    // Covers values with no exact short decimal form, such as a third, and both ends of the range
    // down to the smallest denormal. The comparison below is exact, so one digit too few in the
    // file would fail it.
    const std::vector<float> floats = {4.5f,
                                       0.1f,
                                       1.0f / 3.0f,
                                       -2.0f,
                                       1e20f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min()};
    {
        SettingsStore store(path_);
        for (size_t i = 0; i < floats.size(); ++i) store.setFloat(Float_Key(i), floats[i]);
    }
    SettingsStore reopened(path_);
    for (size_t i = 0; i < floats.size(); ++i) {
        EXPECT_EQ(reopened.getFloat(Float_Key(i)), floats[i]) << "float #" << i;
    }
}

TEST_F(StoreTest, MissingKeysReadAsZeroAndOtherTypesConvert) {
    SettingsStore store(path_);
    EXPECT_FALSE(store.getBool("ILG_Never"));
    EXPECT_EQ(store.getInt("ILG_Never"), 0);
    EXPECT_EQ(store.getFloat("ILG_Never"), 0.0f);

    // A float read as an int drops its fraction, so 2.75 gives 2. One outside the int range is
    // held at the nearest limit, since a plain C++ cast of 1e20f to int would be undefined.
    store.setFloat("f", 2.75f);
    store.setFloat("huge", 1e20f);
    store.setFloat("hugeNegative", -1e20f);
    store.setInt("i", 3);
    store.setBool("b", true);
    EXPECT_EQ(store.getInt("f"), 2);
    EXPECT_TRUE(store.getBool("f"));
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    EXPECT_EQ(store.getInt("hugeNegative"), INT_MIN);
    EXPECT_EQ(store.getFloat("i"), 3.0f);
    EXPECT_EQ(store.getInt("b"), 1);
}

TEST_F(StoreTest, MissingFileIsAnEmptyStoreAndFirstSaveCreatesTheDirectory) {
    const fs::path nested = dir_ / "profile" / "island" / "settings.dat";
    // The capture spans only the constructor: a missing file is the normal first start and must
    // not print a message.
    testing::internal::CaptureStderr();
    SettingsStore store(nested);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.recoveredFromCorruptFile());

    store.setInt("ILG_Day", 2);
    store.syncNow();
    EXPECT_EQ(SettingsStore(nested).getInt("ILG_Day"), 2);
}

TEST_F(StoreTest, BackgroundWriterSavesWhatAStepEndOrFlushHandsOver) {
    SettingsStore store(path_);
    store.setInt("ILG_Day", 3);
    // Nothing has been handed over yet, so this wait has no save to wait for and returns with the
    // file still absent.
    store.waitUntilWritten();
    EXPECT_FALSE(fs::exists(path_)) << "a set alone must not touch the disk";

    // The step is empty. Its end still hands over the value set before it began, so sets made
    // outside a step are not lost to the writer.
    store.beginStep();
    store.endStep();
    store.waitUntilWritten();
    EXPECT_EQ(SettingsStore(path_).getInt("ILG_Day"), 3);

    store.setInt("ILG_Day", 4);
    store.flush();
    store.waitUntilWritten();
    EXPECT_EQ(SettingsStore(path_).getInt("ILG_Day"), 4);
}

// A purchase sets coins and flushes, then sets the item: the disk must never hold one without
// the other, even when the writer is asked to save in between or another thread's step ends.
TEST_F(StoreTest, WritesOfOneStepReachTheDiskTogether) {
    SettingsStore store(path_);
    store.setInt("ILG_Coins", 70);
    store.setInt("ILG_Spear", 0);
    // Puts 70 coins and no spear on disk as the known state, so a later read of 70 shows that
    // nothing of the open step got out.
    store.syncNow();

    store.beginStep();
    store.setInt("ILG_Coins", 30);
    store.flush();
    store.waitUntilWritten();
    // This second step begins and ends while the first is still open on the main thread. Its end
    // must not release the half-done purchase, so ILG_Other has to wait as well. Joining before
    // the check makes the order certain.
    std::thread host([&] {
        store.beginStep();
        store.setInt("ILG_Other", 1);
        store.flush();
        store.endStep();
    });
    host.join();
    // Even an explicit sync holds back while a step is open; the reopened store must still read
    // 70.
    store.syncNow();
    EXPECT_EQ(SettingsStore(path_).getInt("ILG_Coins"), 70) << "saved in the middle of a step";
    store.setInt("ILG_Spear", 1);
    // The last open step ends here, and all three values reach the disk in one save.
    store.endStep();
    store.waitUntilWritten();

    SettingsStore reopened(path_);
    EXPECT_EQ(reopened.getInt("ILG_Coins"), 30);
    EXPECT_EQ(reopened.getInt("ILG_Spear"), 1);
    EXPECT_EQ(reopened.getInt("ILG_Other"), 1);
}

// A medium whose first saves fail (a full disk that empties), keeping the time of every try.
struct FailingMedium final : StoreMedium {
    using Tries = std::vector<std::chrono::steady_clock::time_point>;
    FailingMedium(int failures, Tries& tries) : failures(failures), tries(tries) {}
    Found read() override { return {}; }
    void keepAside(const std::string&) override {}
    // Answers inside the call, which is why blocking() is true. The try is recorded before the
    // comparison, so with failures = 5 the fifth gives 5 > 5, a failure, and the sixth 6 > 5, a
    // success.
    void save(std::string, Saved saved) override {
        tries.push_back(std::chrono::steady_clock::now());
        saved(static_cast<int>(tries.size()) > failures);
    }
    bool blocking() const override { return true; }
    fs::path location() const override { return "failing"; }

    int failures;
    Tries& tries;  // one save at a time: the store's file lock keeps them apart
};

// A failed save is tried again by itself, with nothing new set: after each failure the wait
// doubles up to its longest, and the save that works again is said once.
TEST_F(StoreTest, AFailedSaveIsTriedAgainByItselfWithABackOffUntilItWorks) {
    using std::chrono::milliseconds;
    // The first wait is 20 ms and the longest 80 ms, which keeps the whole series to about 300 ms.
    SettingsStore::setRetryDelays(milliseconds(20), milliseconds(80));
    // Declared outside the store's scope because the medium only refers to it, and the times are
    // read after the store and its medium are gone.
    FailingMedium::Tries tries;
    testing::internal::CaptureStderr();
    {
        SettingsStore store(std::make_unique<FailingMedium>(5, tries));
        store.setInt("ILG_Coins", 70);
        store.flush();
        // Waits for success, not merely for a finished try. The 20 seconds only stop a hang; a
        // working store returns far sooner.
        EXPECT_TRUE(store.waitUntilDurable(milliseconds(20'000))) << "never tried again";
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    SettingsStore::setRetryDelays();
    ASSERT_EQ(tries.size(), 6u) << "one save, five tries again, none after it worked";
    // The wait doubles from 20 to 40 to 80, and the next doubling, to 160, is held at 80. Only
    // lower bounds are checked, since a busy machine can make a try late but not early.
    const milliseconds waits[] = {milliseconds(20), milliseconds(40), milliseconds(80), milliseconds(80), milliseconds(80)};
    for (size_t i = 0; i < std::size(waits); ++i)
        EXPECT_GE(tries[i + 1] - tries[i], waits[i]) << "try " << i + 2;
    EXPECT_EQ(errors, "settings saved again to \"failing\" after 5 failed tries\n");
}

// Millions of stores made one after another (the loader's fuzzer) each leave the sanitizer a
// record of their thread: only a store that saves in the background has one.
TEST_F(StoreTest, AStoreOnlyReadOrSavingInlineStartsNoThread) {
    // Linux lists one entry in /proc/self/task for each thread of the process, so the distance
    // between the iterators is the thread count.
    auto threads = [] { return std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()); };
    const auto before = threads();
    {
        SettingsStore read(path_);
        EXPECT_EQ(read.getInt("ILG_Day"), 0);
        EXPECT_EQ(threads(), before) << "a store only read";
    }
    // The second argument makes saves run on the calling thread. It applies to stores in general,
    // so the call after the scope turns it off again.
    SettingsStore::setSaveHook(nullptr, true);
    {
        SettingsStore store(path_);
        store.setInt("ILG_Day", 6);
        store.flush();
        EXPECT_EQ(threads(), before) << "a store saving inline";
    }
    SettingsStore::setSaveHook(nullptr);
    // Shows that the inline store did save; without this, a store that wrote nothing would pass
    // the thread count too.
    EXPECT_EQ(SettingsStore(path_).getInt("ILG_Day"), 6);
}

TEST_F(StoreTest, SaveStepsComeInOrderAndSavedIsTracedOnceTheFileIsDurable) {
    // Static so that the hook, a lambda without captures, can reach it. It is cleared first
    // because it would keep its steps if the test ran again in the same process.
    static std::vector<SettingsStore::SaveStep> steps;
    steps.clear();
    SettingsStore::setSaveHook([](SettingsStore::SaveStep step) { steps.push_back(step); });
    std::vector<std::string> lines;
    trace::setSink([&](std::string_view line) {
        lines.emplace_back(line);
        // Opens a second store from inside the sink, at the very moment "saved" is traced: day 8
        // must already be readable under the final name. That store only reads, so it adds no
        // trace lines of its own.
        if (line.ends_with(" saved")) {
            EXPECT_EQ(SettingsStore(path_).getInt("ILG_Day"), 8);
        }
    });
    trace::setEnabled(true);
    {
        SettingsStore store(path_);
        store.setInt("ILG_Day", 8);
        store.flush();
        store.waitUntilWritten();
    }
    trace::setEnabled(false);
    trace::setSink(nullptr);
    SettingsStore::setSaveHook(nullptr);
    using S = SettingsStore::SaveStep;
    // The order is what makes a save survive a crash: the contents are synced before the rename,
    // so the final name never points at half-written data, and the directory is synced after it,
    // so the rename itself lasts.
    EXPECT_EQ(steps, (std::vector<S>{S::CreateTemporary, S::Write, S::SyncFile, S::Close, S::Rename,
                                     S::SyncDirectory, S::Saved}));
    // One line each for the set, the flush and the save. Destroying the store adds none, because
    // nothing newer was left to write.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2].ends_with(" saved")) << lines[2];
}

TEST_F(StoreTest, InvalidKeysAreIgnoredSoTheFileStaysReadable) {
    {
        // Keeps whatever the refused keys print out of the test output; the text itself is not
        // checked.
        testing::internal::CaptureStderr();
        SettingsStore store(path_);
        store.setInt("", 1);
        store.setInt("two words", 2);
        store.setBool("tab\there", true);
        // The s suffix keeps the bytes after the NUL. As a plain literal the key would end at
        // "nul", which is a valid name, and the case would test nothing.
        store.setInt("nul\0key"s, 3);
        store.setInt("bell\a", 4);
        store.setInt("delete\x7f", 6);
        store.setInt("ILG_Day", 5);
        testing::internal::GetCapturedStderr();
    }
    SettingsStore reopened(path_);
    EXPECT_FALSE(reopened.recoveredFromCorruptFile());
    // Exactly one entry means each bad key was dropped alone, without taking the good one with it
    // or spoiling the file.
    ASSERT_EQ(reopened.entries().size(), 1u);
    EXPECT_EQ(reopened.getInt("ILG_Day"), 5);
}

struct CorruptCase {
    const char* name;
    // A std::string and not a char pointer, because some cases contain NUL bytes that would cut a
    // C string short.
    std::string bytes;
};

// GoogleTest finds this by its name and prints the case name on failure, in place of a dump of the
// struct.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// Takes the directory setup from StoreTest, so each case has its own settings.dat and ".corrupt"
// names do not collide between cases.
class CorruptFileTest : public StoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsKeptAsideWithItsBytesAndTheStoreStartsEmpty) {
    const std::string original = GetParam().bytes;
    writeBytes(path_, original);
    const fs::path kept = withSuffix(path_, ".corrupt");

    testing::internal::CaptureStderr();
    SettingsStore store(path_);
    const std::string message = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(store.recoveredFromCorruptFile());
    EXPECT_TRUE(store.entries().empty());
    // The damaged file is moved, not copied: the old name is free for the next save, and the bytes
    // are found only under the kept name.
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_EQ(readBytes(kept), original);
    // One newline means one line of message, however many things are wrong with the file, and it
    // must say where the bytes went.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(kept.string()), std::string::npos) << message;
}

// Cases about a single bad line use format 1, which needs no end line, so the line itself is the
// reason for refusal and not a missing checksum. In BadIntAfterGoodLine the valid coins must
// vanish too: a file loads whole or not at all. The names become part of the test names, so they
// have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Store, CorruptFileTest,
    ::testing::Values(CorruptCase{"Garbage", "hello world\n"},
                      CorruptCase{"Empty", ""},
                      CorruptCase{"OtherFormatVersion", "island-settings 3\nint ILG_Day 1\n"},
                      CorruptCase{"NoEndLine", "island-settings 2\nint ILG_Day 1\n"},
                      CorruptCase{"EndLineWithWrongChecksum", "island-settings 2\nint ILG_Day 1\nend 1 00000000\n"},
                      CorruptCase{"NulInKey", "island-settings 1\nint ILG_\0Day 1\n"s},
                      CorruptCase{"ControlCharacterInKey", "island-settings 1\nint ILG_\x1b[2JDay 1\n"},
                      CorruptCase{"UnknownType", "island-settings 1\nstring ILG_Name bob\n"},
                      CorruptCase{"BadIntAfterGoodLine", "island-settings 1\nint ILG_Coins 50\nint ILG_Day 12x\n"},
                      CorruptCase{"IntOutOfRange", "island-settings 1\nint ILG_Day 99999999999\n"},
                      CorruptCase{"BadBool", "island-settings 1\nbool IG_Sound yes\n"},
                      CorruptCase{"BadFloat", "island-settings 1\nfloat ILG_Water 4,5\n"},
                      CorruptCase{"MissingValue", "island-settings 1\nint ILG_Day\n"},
                      CorruptCase{"TruncatedInsideNumber", "island-settings 1\nint ILG_Day 1"},
                      CorruptCase{"BinaryBytes", "\x00\xff\x7f" "island-settings 1\n\x01\x02"s}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// A file cut anywhere, even exactly at the end of a line, is kept aside rather than loaded as a
// store that lost its last keys; one damaged byte is caught as well.
TEST_F(StoreTest, WholeFilesLoadAndCutOrDamagedOnesAreKeptAside) {
    {
        SettingsStore store(path_);
        store.setInt("ILG_Coins", 70);
        store.setInt("ILG_Day", 12);
        store.setBool("ILG_Story", true);
    }
    const std::string whole = readBytes(path_);
    std::vector<std::string> damaged;
    // Runs from the empty file to the one lacking just its final newline, so even a complete
    // checksum without that newline counts as cut.
    for (size_t cut = 0; cut < whole.size(); ++cut) damaged.push_back(whole.substr(0, cut));
    std::string flipped = whole;
    // Turns 70 into 90, still a valid int on a well-formed line, so only the checksum can tell
    // that it is damaged.
    flipped[flipped.find("70")] = '9';
    damaged.push_back(flipped);
    for (const std::string& bytes : damaged) {
        writeBytes(path_, bytes);
        testing::internal::CaptureStderr();
        SettingsStore store(path_);
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(store.recoveredFromCorruptFile()) << bytes;
        EXPECT_TRUE(store.entries().empty());
        // Frees the name for the next round; otherwise each round would leave one more numbered
        // file behind.
        fs::remove(withSuffix(path_, ".corrupt"));
    }
    writeBytes(path_, whole);
    EXPECT_EQ(SettingsStore(path_).getInt("ILG_Coins"), 70) << "positive control: the whole file loads";
}

TEST_F(StoreTest, FilesWrittenBeforeTheEndLineStillLoad) {
    // The 1 in the header excuses the missing end line. A file headed 2 without one is refused, as
    // the NoEndLine case shows.
    writeBytes(path_, "island-settings 1\nint ILG_Coins 70\nint ILG_Day 12\n");
    SettingsStore store(path_);
    EXPECT_FALSE(store.recoveredFromCorruptFile());
    EXPECT_EQ(store.getInt("ILG_Coins"), 70);
    EXPECT_EQ(store.getInt("ILG_Day"), 12);
}

TEST_F(StoreTest, EarlierKeptFilesAreNeverOverwritten) {
    // The plain name and the first number are both taken, so the third file has to move on to
    // ".corrupt.2".
    writeBytes(withSuffix(path_, ".corrupt"), "first");
    writeBytes(withSuffix(path_, ".corrupt.1"), "second");
    writeBytes(path_, "third");

    testing::internal::CaptureStderr();
    SettingsStore store(path_);
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(readBytes(withSuffix(path_, ".corrupt")), "first");
    EXPECT_EQ(readBytes(withSuffix(path_, ".corrupt.1")), "second");
    EXPECT_EQ(readBytes(withSuffix(path_, ".corrupt.2")), "third");
}

// A crash between writing the temporary file and renaming it leaves a half-written temp behind.
TEST_F(StoreTest, StaleTemporaryFileNeverReplacesTheTarget) {
    writeBytes(path_, "island-settings 1\nint ILG_Day 7\n");
    const fs::path temp = withSuffix(path_, ".tmp");
    // Cut in the middle of a key, so loading it would fail: a clean start with day 7 shows that
    // the store read the target and not this file.
    writeBytes(temp, "island-settings 1\nint ILG_Da");
    {
        SettingsStore store(path_);
        EXPECT_FALSE(store.recoveredFromCorruptFile());
        EXPECT_EQ(store.getInt("ILG_Day"), 7);
        // Gives the store something to save when it is destroyed, so the leftover is tested
        // against a real save and not only against a load.
        store.setInt("ILG_Coins", 2);
    }
    EXPECT_FALSE(fs::exists(temp));
    SettingsStore reopened(path_);
    EXPECT_FALSE(reopened.recoveredFromCorruptFile());
    EXPECT_EQ(reopened.getInt("ILG_Coins"), 2);
    // The old day comes back beside the new coins because a save writes the full set of entries,
    // including those that were only loaded.
    EXPECT_EQ(reopened.getInt("ILG_Day"), 7);
}

TEST_F(StoreTest, ConcurrentSetsFromSeveralThreadsAllReachTheDisk) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 25;
    constexpr int kRounds = 20;
    // The thread number is part of the key, so no two setters write the same one and each final
    // value is certain whatever the interleaving.
    auto key = [](int thread, int k) { return "t" + std::to_string(thread) + "_k" + std::to_string(k); };
    {
        SettingsStore store(path_);
        std::atomic<bool> done{false};
        // Opens and closes steps for as long as the setters run, so snapshots are taken at
        // arbitrary moments between their writes, with reads mixed in.
        std::thread director([&] {
            while (!done) {
                store.beginStep();
                store.endStep();
                store.getInt(key(0, 0));
            }
        });
        std::vector<std::thread> setters;
        for (int t = 0; t < kThreads; ++t) {
            setters.emplace_back([&, t] {
                for (int round = 1; round <= kRounds; ++round) {
                    // The round counts in hundreds and k stays below 25, so a value names both:
                    // key 3 in round 20 is 2003, and a stale one from round 19 would be 1903.
                    for (int k = 0; k < kKeys; ++k) store.setInt(key(t, k), round * 100 + k);
                    if (round % 5 == 0) store.flush();
                }
            });
        }
        for (auto& setter : setters) setter.join();
        // Set only after every setter has finished, so the steps overlap all of their work. The
        // director is then joined before the scope destroys the store it uses.
        done = true;
        director.join();
    }
    SettingsStore reopened(path_);
    for (int t = 0; t < kThreads; ++t) {
        for (int k = 0; k < kKeys; ++k) EXPECT_EQ(reopened.getInt(key(t, k)), kRounds * 100 + k) << key(t, k);
    }
}

TEST_F(StoreTest, TracesEverySetAndFlush) {
    std::vector<std::string> lines;
    trace::setSink([&](std::string_view line) { lines.emplace_back(line); });
    // A fixed clock makes the time stamp predictable: 1.25 is printed as "1.250" at the head of
    // each line.
    trace::setClock([] { return 1.25; });
    trace::setEnabled(true);
    {
        SettingsStore store(path_);
        store.setInt("ILG_Day", 5);
        store.setFloat("ILG_Water", 5.0f);
        store.setBool("IG_Sound", false);
        store.flush();
    }
    // Comes after the store's scope on purpose: the save may finish on another thread, and its
    // "saved" line is certain to be in only once the store is destroyed.
    trace::setEnabled(false);
    trace::setSink(nullptr);
    trace::setClock(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"1.250 store ILG_Day int 5", "1.250 store ILG_Water float 5.0",
                                               "1.250 store IG_Sound bool false", "1.250 flush",
                                               "1.250 saved"}));
}

TEST(StoreFormat, ValuesAreWrittenAsTheFileAndTraceShowThem) {
    // Whole floats keep ".0", so they do not look like ints. 1e20f is written out in full, without
    // an exponent, and shows the float nearest to 1e20, while 0.1f stays "0.1" and does not show
    // its inexact tail.
    const std::vector<std::pair<SettingsStore::Value, std::string>> cases = {
        {true, "true"},   {false, "false"}, {-42, "-42"},   {4.5f, "4.5"},
        {5.0f, "5.0"},    {0.1f, "0.1"},    {-2.0f, "-2.0"}, {1e20f, "100000002004087734272.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(SettingsStore::formatValue(value), text);
    EXPECT_EQ(SettingsStore::typeName(true), "bool");
    EXPECT_EQ(SettingsStore::typeName(1), "int");
    EXPECT_EQ(SettingsStore::typeName(1.0f), "float");
}

TEST_F(StoreTest, InstallReplacesAndSyncsThePreviousStore) {
    const fs::path other = dir_ / "other.dat";
    SettingsStore::install(std::make_unique<SettingsStore>(path_));
    ASSERT_TRUE(SettingsStore::installed());
    SettingsStore::shared().setInt("ILG_Day", 9);

    // Day 9 was never flushed, so replacing the store is what has to write it. The check below
    // reads it from the first path, while shared() already answers for the second.
    SettingsStore::install(std::make_unique<SettingsStore>(other));
    EXPECT_EQ(SettingsStore::shared().path(), other);
    EXPECT_EQ(SettingsStore(path_).getInt("ILG_Day"), 9);

    // Installing null leaves no store at all, which the death test below depends on.
    SettingsStore::install(nullptr);
    EXPECT_FALSE(SettingsStore::installed());
    // This style runs the test binary afresh for the child process. The default style only forks,
    // which is risky in a process that has started threads, as the stores here may have done.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SettingsStore::shared(), "no settings store is installed");
}

}  // namespace
}  // namespace engine
