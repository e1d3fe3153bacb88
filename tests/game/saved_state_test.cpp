// What the game keeps on disk: each save holds whole game steps (a first launch, a purchase),
// the first launch writes exactly the keys and types the file has always had, and values that
// are damaged, out of range or of the wrong type are brought back into range at start-up.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "game/globals.h"
#include "game/host/obj_class.h"
#include "harness/game_harness.h"

namespace {

using engine::SettingsStore;
using Value = SettingsStore::Value;

// The type goes into the string beside the value, so an entry whose type changed compares unequal
// even when its value looks alike: "int 1" is not "bool true".
std::map<std::string, std::string> Store_Entries(const SettingsStore& store) {
    std::map<std::string, std::string> out;
    for (const auto& e : store.entries()) out[e.key] = SettingsStore::typeName(e.value) + ' ' + SettingsStore::formatValue(e.value);
    return out;
}

// What a crash would leave on disk at each I/O step of every save the game makes: the file as
// the next launch would load it, "KEY" -> "TYPE VALUE" (empty while there is no file yet).
class Disk_Watch {
public:
    // The hook is a static function with no object behind it, so the watch keeps its state in
    // static members and only one watch can be in use at a time. Records left by an earlier watch
    // are dropped here.
    explicit Disk_Watch(const std::filesystem::path& path) {
        path_ = path;
        std::lock_guard lock(mutex_);
        files_.clear();
        // Installed last: Reached reads path_ without taking the lock, so the path has to be set,
        // and the old records gone, before the first save step can call it.
        SettingsStore::setSaveHook(&Disk_Watch::Reached, true);
    }
    // Takes the hook out so that later saves are no longer recorded. The static records stay until
    // the next watch clears them.
    ~Disk_Watch() { SettingsStore::setSaveHook(nullptr); }

    // Replays each snapshot through a real load: its bytes go into a scratch file beside the save,
    // a new SettingsStore reads that file, and its entries become one map. The maps keep the order
    // of the save steps, so back() is the state after the last step seen.
    std::vector<std::map<std::string, std::string>> On_Disk() const {
        std::vector<std::optional<std::string>> files;
        {
            // Copies the records and lets go of the lock, so a save step reached during the slow
            // loading below does not have to wait.
            std::lock_guard lock(mutex_);
            files = files_;
        }
        const std::filesystem::path scratch = path_.string() + ".crashed";
        std::vector<std::map<std::string, std::string>> out;
        for (const auto& bytes : files) {
            // The scratch file of the round before must go, or a snapshot taken while there was no
            // file would load its predecessor's bytes.
            std::filesystem::remove(scratch);
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // written out before the store opens the file.
            if (bytes) std::ofstream(scratch, std::ios::binary) << *bytes;
            SettingsStore loaded(scratch);
            // A store that had to recover would still hand back entries, so the damage has to be
            // asked for explicitly.
            EXPECT_FALSE(loaded.recoveredFromCorruptFile()) << "a crash left a damaged file:\n" << bytes.value_or("");
            out.push_back(Store_Entries(loaded));
        }
        std::filesystem::remove(scratch);
        return out;
    }

private:
    // Runs at each step of a save and reads the whole file as it stands at that moment. The step
    // itself is ignored, since a crash may come at any of them. A file that cannot be opened is
    // recorded as nullopt, which is kept apart from a file that exists but is empty.
    static void Reached(SettingsStore::SaveStep) {
        std::optional<std::string> bytes;
        if (std::ifstream in{path_, std::ios::binary}) {
            std::ostringstream text;
            text << in.rdbuf();
            bytes = text.str();
        }
        // Taken only once the file is read; it guards files_ alone, against On_Disk copying it at
        // the same time.
        std::lock_guard lock(mutex_);
        files_.push_back(bytes);
    }

    static inline std::filesystem::path path_;
    static inline std::mutex mutex_;
    // One record for each save step reached, in order; nullopt means there was no file at that
    // step.
    static inline std::vector<std::optional<std::string>> files_;
};

// The first launch's file, entry by entry: these keys and types are the file format.
const std::map<std::string, std::string> kFirstLaunchFile = {
    {"IG_FirstTimeLaunch", "bool true"},    {"ILG_BottleThrueCNT", "int 0"},
    {"ILG_Day", "int 1"},                   {"ILG_FishSpear1", "int 0"},
    {"ILG_FishSpear2", "int 1"},            {"ILG_FishSpear3", "int 0"},
    {"ILG_FishSpear4", "int 0"},            {"ILG_FishSpear5", "int 0"},
    {"ILG_InstructionDone", "bool false"},  {"ILG_MPRemainLifeFLT3", "float 5.0"},
    {"ILG_MPRemainLifeFLT4", "float 5.0"},  {"ILG_MPRemainLifeINT1", "int 0"},
    {"ILG_MPRemainLifeINT2", "int 2"},      {"ILG_MPRemainLifeINT3", "int 0"},
    {"ILG_MPRemainLifeINT4", "int 0"},      {"ILG_MPRemainLifeINT5", "int 8"},
    {"ILG_MPRemainLifeINT6", "int 10"},     {"ILG_MiniGame", "bool false"},
    {"ILG_RaftDone", "bool false"},         {"ILG_RaftStatus", "int 0"},
    {"ILG_Reset", "bool false"},            {"ILG_Story", "bool false"},
    {"ILG_isFireWoodCNT", "int 4"},         {"ILG_isTotalCoin", "int 0"},
};

// Stores the value under the type the variant holds: get_if gives null for the other types, so at
// most one setter runs. It goes straight to the store and leaves the game's globals as they are,
// which is how a wrong type can get under a key.
void Set_Raw(SettingsStore& store, const std::string& key, const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) store.setBool(key, *b);
    if (auto* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (auto* f = std::get_if<float>(&value)) store.setFloat(key, *f);
}

// Counts lines, not mentions, so a line that names the key twice counts once. The space after the
// key keeps a longer key out: "ILG_Day " is not found in a line about "ILG_Day2 ".
int Lines_Naming(const std::string& text, const std::string& key) {
    std::istringstream in(text);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(key + ' ') != std::string::npos;
    return count;
}

}  // namespace

TEST(SavedState, TheFirstLaunchWritesTheKnownKeysAndReachesTheDiskAsOneSave) {
    GameHarness h;
    // The watch has to be in place before boot, because the first launch saves its defaults during
    // boot.
    Disk_Watch watch(h.storePath());
    h.boot();
    EXPECT_EQ(Store_Entries(h.store()), kFirstLaunchFile);
    const auto saved = watch.On_Disk();
    ASSERT_FALSE(saved.empty()) << "the defaults must reach the disk";
    EXPECT_EQ(saved.back(), kFirstLaunchFile);
    // A snapshot is either empty, from before the file existed, or the complete first-launch file.
    // Anything between the two would mean the defaults reached the disk in pieces.
    for (const auto& file : saved) {
        if (!file.empty()) {
            EXPECT_EQ(file, kFirstLaunchFile) << "a launch cut here stays half done";
        }
    }
}

TEST(SavedState, APurchaseReachesTheDiskWithItsCoinsAndItsItemTogether) {
    GameHarness h;
    h.boot();
    h.openShopFromMenu(100);
    h.tap("Item_Tab");
    // Saves handed over before the watch belong to the menu visit, not the purchase.
    h.store().waitUntilWritten();
    Disk_Watch watch(h.storePath());
    h.tap("Item_Button[3]");
    h.frames(2);
    const auto saved = watch.On_Disk();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back().at("ILG_isTotalCoin"), "int 30") << "positive control: the purchase was saved";
    // Snapshots from before and after the purchase both pass, as the two flags are then both false
    // or both true. Only a half purchase fails: 30 coins left without the item, or the item with
    // the coins not yet taken.
    for (const auto& file : saved) {
        bool paid = file.at("ILG_isTotalCoin") == "int 30";
        bool given = file.at("ILG_FishSpear1") == "int 1";
        EXPECT_EQ(paid, given) << "coins " << file.at("ILG_isTotalCoin") << ", panda grabs " << file.at("ILG_FishSpear1");
    }
}

// Damaged values as a hand edit, an old bug or a bad disk leave them; each is brought into range
// at start-up with one line on stderr naming its key, and the file is mended.
TEST(SavedState, ValuesOutOfRangeOrOfTheWrongTypeAreMendedWithOneLineEach) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        Value bad;
        Value mended;
        // Untyped because the globals differ in type; the type held by mended decides the cast
        // below. With nullptr only the stored value is checked.
        const void* global;
    };
    // A value of the right type moves to the nearest bound: 12 becomes 10, and INT_MIN as the day
    // becomes 1. A value of the wrong type is not converted but replaced by the key's first-launch
    // value, so the int 3 under a float key gives 5.0, not 3.0. NaN has no nearest bound and also
    // gets the first-launch value, while infinity is cut to 10.
    const Case cases[] = {
        {"ILG_isTotalCoin", -5, 0, &isTotalCoin},
        {"ILG_isTotalCoin", INT_MAX, kMaxCoins, &isTotalCoin},
        {"ILG_isTotalCoin", -inf, 0, &isTotalCoin},
        {"ILG_Day", INT_MAX, kMaxDay, &DayCNT},
        {"ILG_Day", INT_MIN, 1, &DayCNT},
        {"ILG_Day", 0, 1, &DayCNT},
        {"ILG_Day", true, 1, &DayCNT},
        {"ILG_MPRemainLifeFLT3", std::nanf(""), 5.0f, &MPRemainLifeFLT[Meter::Water]},
        {"ILG_MPRemainLifeFLT3", inf, 10.0f, &MPRemainLifeFLT[Meter::Water]},
        {"ILG_MPRemainLifeFLT4", -0.5f, 0.0f, &MPRemainLifeFLT[Meter::Fish]},
        {"ILG_MPRemainLifeFLT4", 3, 5.0f, &MPRemainLifeFLT[Meter::Fish]},
        {"ILG_MPRemainLifeINT2", -1, 0, &MPRemainLifeINT[Meter::Bottles]},
        {"ILG_MPRemainLifeINT5", 12, 10, &MPRemainLifeINT[Meter::Fire]},
        {"ILG_MPRemainLifeINT6", -2, 0, &MPRemainLifeINT[Meter::Rest]},
        {"ILG_FishSpear2", 1.5f, 1, &FishSpear[Tool::Spear]},
        {"ILG_isFireWoodCNT", 9, 5, &isFireWoodCNT},
        {"ILG_RaftStatus", 17, 16, nullptr},
        {"ILG_BottleThrueCNT", -3, 0, nullptr},
        {"ILG_Story", 1, false, nullptr},
        {"IG_FirstTimeLaunch", 1, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << ' ' << SettingsStore::formatValue(c.bad));
        GameHarness h;
        h.boot();
        // A balance unlike the first-launch 0, so the last check of the round can tell that
        // mending one key left another alone.
        Change_Coins(55);
        Set_Raw(h.store(), c.key, c.bad);
        // Capturing starts after the first boot, so only what the restart prints is counted.
        testing::internal::CaptureStderr();
        h.restart();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines_Naming(errors, c.key), 1) << errors;
        // Comparing variants compares the type as well, so a bool left under an int key would fail
        // here.
        EXPECT_EQ(h.store().find(c.key), std::optional<Value>(c.mended));
        // This branch has to come first: the mended coins are an int too, but isTotalCoin is read
        // with load() and must not be reached through the int cast below.
        if (c.global == &isTotalCoin) {
            EXPECT_EQ(isTotalCoin.load(), std::get<int>(c.mended));
        } else if (std::holds_alternative<int>(c.mended) && c.global) {
            EXPECT_EQ(*static_cast<const int*>(c.global), std::get<int>(c.mended));
        } else if (std::holds_alternative<float>(c.mended) && c.global) {
            EXPECT_EQ(*static_cast<const float*>(c.global), std::get<float>(c.mended));
        }
        // The coin rows have overwritten the 55 themselves.
        if (std::string(c.key) != "ILG_isTotalCoin") {
            EXPECT_EQ(isTotalCoin.load(), 55) << "nothing else is touched";
        }
    }

    GameHarness h;
    h.boot();
    h.store().setInt("ILG_Day", 12);
    testing::internal::CaptureStderr();
    h.restart();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "positive control: a good value says nothing";
    EXPECT_EQ(DayCNT, 12);
}

// A file from a launch that was cut short before whole saves existed: the flag and a few keys.
TEST(SavedState, KeysMissingAfterTheFirstLaunchGetTheirFirstLaunchValues) {
    GameHarness h;
    {
        // The inner block closes the file before boot reads it. The day and the coins differ from
        // their first-launch values of 1 and 0, so a launch that wrote all the defaults again
        // would show.
        std::ofstream file(h.storePath());
        file << "island-settings 1\nbool IG_FirstTimeLaunch true\nint ILG_Day 3\nint ILG_isTotalCoin 40\n";
    }
    testing::internal::CaptureStderr();
    h.boot();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines_Naming(errors, "ILG_isFireWoodCNT"), 1) << errors;
    EXPECT_EQ(Lines_Naming(errors, "ILG_Day"), 0) << errors;
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(isTotalCoin.load(), 40);
    EXPECT_EQ(isFireWoodCNT, 4);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8);
    EXPECT_EQ(MPRemainLifeINT[Meter::Rest], 10);
    EXPECT_EQ(MPRemainLifeINT[Meter::Bottles], 2);
    EXPECT_EQ(FishSpear[Tool::Spear], 1);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 5.0f);
    auto entries = Store_Entries(h.store());
    // Three entries come from the file and the other 21 are filled in, making 24. Only the number
    // is compared, because the day and the coins rightly differ from a first launch.
    EXPECT_EQ(entries.size(), kFirstLaunchFile.size());
}

// Some rows would overflow a plain int sum, such as kMaxCoins + INT_MAX, so the limit has to hold
// without forming that sum in an int. Below zero the balance stops at 0: 5 + INT_MIN gives 0.
TEST(SavedState, CoinsSaturateAtTheMostTheShopShowsAndNeverWrap) {
    struct Case {
        int start;
        int delta;
        int balance;
    };
    const Case cases[] = {
        {kMaxCoins - 10, 70, kMaxCoins},
        {kMaxCoins, 70, kMaxCoins},
        {kMaxCoins, INT_MAX, kMaxCoins},
        {5, INT_MIN, 0},
        {kMaxCoins, -kMaxCoins, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " + " << c.delta);
        GameHarness h;
        h.boot();
        // A first launch has 0 coins, so adding the start amount makes it the balance.
        Change_Coins(c.start);
        EXPECT_EQ(Change_Coins(c.delta), c.balance);
        EXPECT_EQ(isTotalCoin.load(), c.balance);
        EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), c.balance);
    }
    GameHarness h;
    h.boot();
    Change_Coins(kMaxCoins);
    AfterWatchAdsReward2();
    EXPECT_EQ(isTotalCoin.load(), kMaxCoins) << "the reward call-back saturates too";
}

// Each persisted global lands under its own key, and comes back from it on the next launch.
TEST(SavedState, EveryPersistedGlobalRoundTripsThroughItsOwnKey) {
    // Pairs each int global with the key it must be saved under, written out here so that the
    // game's own pairing is checked against a second list.
    struct Int_Global {
        int* global;
        const char* key;
    };
    const Int_Global ints[] = {
        {&DayCNT, "ILG_Day"},
        {&isFireWoodCNT, "ILG_isFireWoodCNT"},
        {&MPRemainLifeINT[Meter::Logs], "ILG_MPRemainLifeINT1"},
        {&MPRemainLifeINT[Meter::Bottles], "ILG_MPRemainLifeINT2"},
        {&MPRemainLifeINT[3], "ILG_MPRemainLifeINT3"},
        {&MPRemainLifeINT[4], "ILG_MPRemainLifeINT4"},
        {&MPRemainLifeINT[Meter::Fire], "ILG_MPRemainLifeINT5"},
        {&MPRemainLifeINT[Meter::Rest], "ILG_MPRemainLifeINT6"},
        {&FishSpear[Tool::Panda], "ILG_FishSpear1"},
        {&FishSpear[Tool::Spear], "ILG_FishSpear2"},
        {&FishSpear[Tool::Spear2], "ILG_FishSpear3"},
        {&FishSpear[4], "ILG_FishSpear4"},
        {&FishSpear[5], "ILG_FishSpear5"},
    };
    GameHarness h;
    h.boot();
    // Distinct values, each in its key's range (the fire wood is at most 5, the meters 10).
    int value = 0;
    // The order of the table matters: the values run from 1 to 13, so the day gets 1, the fire
    // wood 2, the six meters 3 to 8 and the tools 9 to 13. A new row placed before the fire wood
    // or the meters pushes their values towards their limits, where the restart would cut them.
    for (const Int_Global& g : ints) {
        *g.global = ++value;
        Save_Global(*g.global);
    }
    // Both floats are exact in binary, so the stored values can be compared for equality, and both
    // differ from the first-launch 5.0.
    MPRemainLifeFLT[Meter::Water] = 7.5f;
    Save_Global(MPRemainLifeFLT[Meter::Water]);
    MPRemainLifeFLT[Meter::Fish] = 0.25f;
    Save_Global(MPRemainLifeFLT[Meter::Fish]);
    std::vector<int> before;
    // Copied before the restart, which loads the globals anew; comparing the globals with
    // themselves would prove nothing.
    for (const Int_Global& g : ints) before.push_back(*g.global);
    h.restart();
    for (size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(h.store().find(ints[i].key), std::optional<Value>(before[i])) << ints[i].key;
        EXPECT_EQ(*ints[i].global, before[i]) << ints[i].key;
    }
    EXPECT_EQ(h.store().find("ILG_MPRemainLifeFLT3"), std::optional<Value>(7.5f));
    EXPECT_EQ(h.store().find("ILG_MPRemainLifeFLT4"), std::optional<Value>(0.25f));
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 7.5f);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Fish], 0.25f);
}
