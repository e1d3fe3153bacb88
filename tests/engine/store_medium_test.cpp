// The store on a medium that reports back later, as the browser's database does: one save in
// flight, the latest snapshot next, "saved" only once the medium says the bytes are durable.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/store.h"
#include "engine/trace.h"

namespace engine {
namespace {

// Keeps each save until the test reports it back.
struct LaterMedium final : StoreMedium {
    // Lives in the fixture rather than in the medium, because the store owns the medium and
    // destroys it; a test can still read the log after store.reset().
    struct Log {
        Found found;
        std::vector<std::string> saves;  // bytes of every save started
        // Holds the callbacks not yet reported, oldest first. The bytes stay in saves when a
        // callback leaves, so saves.size() counts saves started, not saves outstanding.
        std::vector<Saved> inFlight;
        std::vector<std::string> keptAside;
    };
    explicit LaterMedium(Log& log) : log(log) {}

    Found read() override { return log.found; }
    void keepAside(const std::string& reason) override { log.keptAside.push_back(reason); }
    // Returns without calling saved, which is what leaves the save in flight until report() runs
    // the callback.
    void save(std::string bytes, Saved saved) override {
        log.saves.push_back(std::move(bytes));
        log.inFlight.push_back(std::move(saved));
    }
    bool blocking() const override { return false; }
    std::filesystem::path location() const override { return "later"; }

    Log& log;
};

// The newline on both sides makes only a whole line match: "int ILG_Day 4" is not found in "int
// ILG_Day 40".
bool holds(const std::string& bytes, const std::string& line) { return bytes.find("\n" + line + "\n") != std::string::npos; }

struct StoreMediumTest : ::testing::Test {
    StoreMediumTest() {
        // Cuts the time stamp off, so "1.250 saved" is kept as "saved". A line with no space stays
        // whole, since npos + 1 wraps to 0.
        trace::setSink([this](std::string_view line) { lines.emplace_back(line.substr(line.find(' ') + 1)); });
        trace::setEnabled(true);
    }
    // Delays, trace switch and sink outlive the fixture and would reach the next test. The sink
    // also captures this, so it has to go before lines does.
    ~StoreMediumTest() override {
        SettingsStore::setRetryDelays();
        trace::setEnabled(false);
        trace::setSink(nullptr);
    }
    std::unique_ptr<SettingsStore> open() { return std::make_unique<SettingsStore>(std::make_unique<LaterMedium>(log)); }
    // Reports the oldest save in flight back.
    void report(bool durable) {
        ASSERT_FALSE(log.inFlight.empty());
        // Moved out and erased before the call, because the callback may start the next save at
        // once, and that pushes onto inFlight while the call is still running.
        StoreMedium::Saved saved = std::move(log.inFlight.front());
        log.inFlight.erase(log.inFlight.begin());
        saved(durable);
    }
    int savedLines() const { return static_cast<int>(std::count(lines.begin(), lines.end(), "saved")); }

    LaterMedium::Log log;
    std::vector<std::string> lines;
};

TEST_F(StoreMediumTest, OneSaveIsInFlightAndOnlyTheLatestSnapshotFollowsIt) {
    auto store = open();
    store->setInt("ILG_Day", 1);
    store->flush();
    ASSERT_EQ(log.saves.size(), 1u) << "the hand-over starts the save on this thread";
    EXPECT_EQ(savedLines(), 0) << "not saved before the medium says so";

    for (int day = 2; day <= 4; ++day) {
        // Days 2, 3 and 4 are each flushed while day 1 is unreported, so two of these snapshots
        // are superseded and never reach the medium.
        store->setInt("ILG_Day", day);
        store->flush();
    }
    store->syncNow();
    EXPECT_EQ(log.saves.size(), 1u) << "a save asked while one is in flight waits for it";

    report(true);
    EXPECT_EQ(savedLines(), 1);
    ASSERT_EQ(log.saves.size(), 2u) << "the latest snapshot goes out as the first reports back";
    EXPECT_TRUE(holds(log.saves[1], "int ILG_Day 4")) << log.saves[1];
    report(true);
    EXPECT_EQ(savedLines(), 2);
    EXPECT_EQ(log.saves.size(), 2u) << "nothing newer to save";
}

TEST_F(StoreMediumTest, AFailedSaveIsNotTracedAndIsTriedAgainAfterItsBackOff) {
    // An hour cannot pass during the test, so a flush that starts nothing shows the back-off at
    // work and not lucky timing.
    SettingsStore::setRetryDelays(std::chrono::hours(1), std::chrono::hours(1));
    auto store = open();
    store->setInt("ILG_Coins", 70);
    store->flush();
    report(false);
    EXPECT_EQ(savedLines(), 0);
    store->flush();
    EXPECT_EQ(log.saves.size(), 1u) << "the failed snapshot waits out its back-off";

    store->setInt("ILG_Coins", 75);
    store->flush();
    ASSERT_EQ(log.saves.size(), 2u) << "a newer snapshot is tried at once";
    // Set before the second failure is reported, so that failure gets a wait of zero and the next
    // flush may retry without sleeping.
    SettingsStore::setRetryDelays(std::chrono::milliseconds(0), std::chrono::milliseconds(0));
    report(false);
    // Capturing starts only here, so the exact comparison below covers the successful retry alone.
    // Its count of 2 takes in the failure of 70 and that of 75: a newer snapshot does not restart
    // the count.
    testing::internal::CaptureStderr();
    store->flush();
    ASSERT_EQ(log.saves.size(), 3u) << "its back-off over, the next hand-over point tries again";
    EXPECT_TRUE(holds(log.saves[2], "int ILG_Coins 75"));
    report(true);
    EXPECT_EQ(savedLines(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "settings saved again to \"later\" after 2 failed tries\n");
}

TEST_F(StoreMediumTest, WritesOfAnOpenStepWaitForItsEndEvenAcrossAReport) {
    auto store = open();
    store->setInt("ILG_Coins", 70);
    store->flush();
    store->beginStep();
    store->setInt("ILG_Coins", 30);
    store->flush();
    // A report is a moment when a waiting snapshot would go out, as in the first test; the open
    // step has to hold it back here too.
    report(true);
    EXPECT_EQ(log.saves.size(), 1u) << "the step's half-done purchase must not go out";
    store->setInt("ILG_Spear", 1);
    // No flush follows: the end of the step is itself the hand-over, and coins and spear leave in
    // one record.
    store->endStep();
    ASSERT_EQ(log.saves.size(), 2u);
    EXPECT_TRUE(holds(log.saves[1], "int ILG_Coins 30") && holds(log.saves[1], "int ILG_Spear 1")) << log.saves[1];
}

TEST_F(StoreMediumTest, TheEndSendsTheLastSnapshotEvenWhileASaveIsInFlight) {
    auto store = open();
    store->setInt("ILG_Day", 1);
    store->flush();
    store->setInt("ILG_Day", 2);
    // Day 1 is still unreported here. The callbacks left in the log are not called once the store
    // is gone.
    store.reset();
    ASSERT_EQ(log.saves.size(), 2u);
    EXPECT_TRUE(holds(log.saves[1], "int ILG_Day 2"));
}

TEST_F(StoreMediumTest, ADamagedOrUnreadableRecordIsKeptAsideAndTheStoreStartsEmpty) {
    using State = StoreMedium::Found::State;
    // One record has no end line, one has an end line with a wrong checksum, and one brings no
    // bytes, only the state.
    const std::vector<StoreMedium::Found> cases = {
        {State::Bytes, "island-settings 2\nint ILG_Day 3\n"},
        {State::Bytes, "island-settings 2\nint ILG_Day 3\nend 1 00000000\n"},
        {State::Unreadable, ""},
    };
    for (const auto& found : cases) {
        log = {};
        log.found = found;
        auto store = open();
        EXPECT_TRUE(store->recoveredFromCorruptFile()) << found.bytes;
        EXPECT_TRUE(store->entries().empty());
        EXPECT_EQ(log.keptAside.size(), 1u);
        EXPECT_TRUE(log.saves.empty()) << "setting aside writes nothing by itself";
    }
    log = {};
    // Format 1 needs no end line, so these two lines are a complete record.
    log.found = {State::Bytes, "island-settings 1\nint ILG_Day 3\n"};
    EXPECT_EQ(open()->getInt("ILG_Day"), 3) << "positive control: a whole record loads";
    EXPECT_TRUE(log.keptAside.empty());
}

}  // namespace
}  // namespace engine
