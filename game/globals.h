// The shared game state: plain globals that every screen reads and writes, and the store keys
// they persist under. Both come from the two tables below, so a global or a key is named once:
// the declarations, definitions, launch reset, first-launch defaults, load, full reset and dump
// are all generated from them.
#pragma once

#include <atomic>
#include <string>
#include <type_traits>

class Hand_Indication;

// The coin balance saturates here: nine digits, which the shop's counter always shows whole.
inline constexpr int kMaxCoins = 999'999'999;
// Stocks and tool counts have no limit in play; this one keeps a count and one more in an int.
inline constexpr int kMaxCount = 999'999'999;
// Far past the tsunami on day 30, and keeps "Day %d" on the day card short.
inline constexpr int kMaxDay = 9999;
inline constexpr int kFullMeter = 10;  // fire and rest meters, litres of water
inline constexpr int kFullFire = 5;    // pieces of wood on the fire
inline constexpr int kRaftStages = 16;

// The slots of the meter arrays, numbered as the island numbers its meters and tasks
// (isSelectedLevel): MPRemainLifeINT[Meter::Logs], MPRemainLifeFLT[Meter::Water]. The counts
// live in MPRemainLifeINT, the stocks of water and fish in MPRemainLifeFLT.
namespace Meter {
enum Slot : int { Logs = 1, Bottles = 2, Water = 3, Fish = 4, Fire = 5, Rest = 6 };
inline constexpr int kFirst = Logs, kLast = Rest;
}  // namespace Meter

// The slots of FishSpear: the panda's grabs and the spears of the first and second kind.
namespace Tool {
enum Slot : int { Panda = 1, Spear = 2, Spear2 = 3 };
}  // namespace Tool

// Every global of the game, in dump order:
//   GLOBAL(type, name, value at every launch)
//   ARRAY(type, name, size)       all slots 0 at every launch; the stored slots are in the key table
//   HAND(name)                    a screen's guide-hand layer: not owned, null at every launch
#define ISLAND_GLOBALS(GLOBAL, ARRAY, HAND)    \
    GLOBAL(int, DayCNT, 1)                     \
    /* Credited by the reward call-back on the host's thread too: every change goes through Change_Coins. */ \
    GLOBAL(std::atomic<int>, isTotalCoin, 0)   \
    ARRAY(int, MPRemainLifeINT, 10)            \
    ARRAY(float, MPRemainLifeFLT, 10)          \
    ARRAY(int, FishSpear, 10)                  \
    GLOBAL(int, isFireWoodCNT, 0)              \
    GLOBAL(int, isSelectedLevel, 1)            \
    GLOBAL(int, isMusic, 1)                    \
    GLOBAL(int, isVocal, 1)                    \
    GLOBAL(float, Scale_XY, 1.0f)              \
    GLOBAL(bool, isIphon, false)               \
    GLOBAL(bool, isIphon5, false)              \
    GLOBAL(int, EnergyTime, 40)                \
    GLOBAL(bool, isDayChange, true)            \
    GLOBAL(int, PreDayCNT, 0)                  \
    GLOBAL(int, isCoinGiveCNT, 1)              \
    GLOBAL(bool, isNight, false)               \
    GLOBAL(bool, isRain, false)                \
    GLOBAL(bool, isShop_OpenIN, false)         \
    GLOBAL(int, DethReasone, 0)                \
    GLOBAL(int, WhichTypeDeth, 1)              \
    HAND(hnd_BSV)                              \
    HAND(hnd_BTV)                              \
    HAND(hnd_FV)                               \
    HAND(hnd_FCV)                              \
    HAND(hnd_CLV)                              \
    HAND(hnd_PA)                               \
    HAND(hnd_RaftMake)                         \
    HAND(hnd_SV)                               \
    HAND(hnd_WV)

// Every store key, in the order the first launch writes them. A value outside [lowest, highest]
// is brought into range when it is read; Kept rows survive the full reset of a finished game.
//   SAVED(constant, "key", type, first launch, lowest, highest, full reset, global it loads into)
//   STORED(constant, "key", type, first launch, lowest, highest, full reset)  read where needed
#define ISLAND_STORE_KEYS(SAVED, STORED)                                                                     \
    STORED(FirstTimeLaunch, "IG_FirstTimeLaunch", bool, true, false, true, Kept)                             \
    SAVED(Day, "ILG_Day", int, 1, 1, kMaxDay, Restarts, DayCNT)                                             \
    STORED(RaftStatus, "ILG_RaftStatus", int, 0, 0, kRaftStages, Restarts)                                   \
    STORED(RaftDone, "ILG_RaftDone", bool, false, false, true, Restarts)                                     \
    STORED(InstructionDone, "ILG_InstructionDone", bool, false, false, true, Kept)                           \
    STORED(MiniGame, "ILG_MiniGame", bool, false, false, true, Kept)                                         \
    STORED(Reset, "ILG_Reset", bool, false, false, true, Restarts)                                           \
    SAVED(isTotalCoin, "ILG_isTotalCoin", int, 0, 0, kMaxCoins, Kept, isTotalCoin)                          \
    STORED(BottleThrueCNT, "ILG_BottleThrueCNT", int, 0, 0, kMaxCount, Restarts)                             \
    STORED(Story, "ILG_Story", bool, false, false, true, Kept)                                               \
    SAVED(MPRemainLifeFLT3, "ILG_MPRemainLifeFLT3", float, 5.0f, 0.0f, kFullMeter, Restarts, MPRemainLifeFLT[Meter::Water]) \
    SAVED(MPRemainLifeFLT4, "ILG_MPRemainLifeFLT4", float, 5.0f, 0.0f, float(kMaxCount), Restarts, MPRemainLifeFLT[Meter::Fish]) \
    SAVED(MPRemainLifeINT1, "ILG_MPRemainLifeINT1", int, 0, 0, kMaxCount, Restarts, MPRemainLifeINT[Meter::Logs]) \
    SAVED(MPRemainLifeINT2, "ILG_MPRemainLifeINT2", int, 2, 0, kMaxCount, Restarts, MPRemainLifeINT[Meter::Bottles]) \
    SAVED(MPRemainLifeINT3, "ILG_MPRemainLifeINT3", int, 0, 0, kMaxCount, Restarts, MPRemainLifeINT[3])      \
    SAVED(MPRemainLifeINT4, "ILG_MPRemainLifeINT4", int, 0, 0, kMaxCount, Restarts, MPRemainLifeINT[4])      \
    SAVED(MPRemainLifeINT5, "ILG_MPRemainLifeINT5", int, 8, 0, kFullMeter, Restarts, MPRemainLifeINT[Meter::Fire]) \
    SAVED(MPRemainLifeINT6, "ILG_MPRemainLifeINT6", int, 10, 0, kFullMeter, Restarts, MPRemainLifeINT[Meter::Rest]) \
    SAVED(FishSpear1, "ILG_FishSpear1", int, 0, 0, kMaxCount, Restarts, FishSpear[Tool::Panda])              \
    SAVED(FishSpear2, "ILG_FishSpear2", int, 1, 0, kMaxCount, Restarts, FishSpear[Tool::Spear])              \
    SAVED(FishSpear3, "ILG_FishSpear3", int, 0, 0, kMaxCount, Restarts, FishSpear[Tool::Spear2])             \
    SAVED(FishSpear4, "ILG_FishSpear4", int, 0, 0, kMaxCount, Restarts, FishSpear[4])                        \
    SAVED(FishSpear5, "ILG_FishSpear5", int, 0, 0, kMaxCount, Restarts, FishSpear[5])                        \
    SAVED(isFireWoodCNT, "ILG_isFireWoodCNT", int, 4, 0, kFullFire, Restarts, isFireWoodCNT)

#define ISLAND_DECLARE_GLOBAL(type, name, initial) extern type name;
#define ISLAND_DECLARE_ARRAY(type, name, size) extern type name[size];
#define ISLAND_DECLARE_HAND(name) extern Hand_Indication* name;
ISLAND_GLOBALS(ISLAND_DECLARE_GLOBAL, ISLAND_DECLARE_ARRAY, ISLAND_DECLARE_HAND)
#undef ISLAND_DECLARE_GLOBAL
#undef ISLAND_DECLARE_ARRAY
#undef ISLAND_DECLARE_HAND

enum class At_Full_Reset { Kept, Restarts };

template <typename T>
struct Key_Info {
    const char* text;
    T firstLaunch;
    T lowest;
    T highest;
    At_Full_Reset atFullReset;
};
// A key with no global: written with Save_Key and read with Read_Key where it is needed.
template <typename T>
struct Store_Key : Key_Info<T> {};
// A global's key: the game writes the global and calls Save_Global; the text is for tests.
template <typename T>
struct Global_Key : Key_Info<T> {};

// The key constants, named after the key without its prefix: Key::Reset is "ILG_Reset".
namespace Key {
#define ISLAND_SAVED_KEY(constant, text, type, first, lowest, highest, reset, global) \
    inline constexpr Global_Key<type> constant{{text, first, lowest, highest, At_Full_Reset::reset}};
#define ISLAND_STORED_KEY(constant, text, type, first, lowest, highest, reset) \
    inline constexpr Store_Key<type> constant{{text, first, lowest, highest, At_Full_Reset::reset}};
ISLAND_STORE_KEYS(ISLAND_SAVED_KEY, ISLAND_STORED_KEY)
#undef ISLAND_SAVED_KEY
#undef ISLAND_STORED_KEY
}  // namespace Key

// Store keys of array slots: "ILG_MPRemainLifeINT" with slot 5 is "ILG_MPRemainLifeINT5".
std::string Slot_Key(const char* prefix, int slot);

// Most writes ask the store to flush as well; a few of the tasks' writes do not. Either way the
// write reaches the disk with the rest of its game step.
enum class Flush { Yes, No };

// Writes a global to its key: `DayCNT += 1; Save_Global(DayCNT);`,
// `Save_Global(MPRemainLifeINT[Meter::Bottles]);`.
// It takes the variable itself (no copy, no expression); one without a key is a programming error
// and stops the game with a message. The coins change only through Change_Coins and Spend_Coins.
void Save_Global(int& global, Flush flush = Flush::Yes);
void Save_Global(float& global, Flush flush = Flush::Yes);

namespace globals_detail {
void Store_Value(const char* key, bool value, Flush flush);
void Store_Value(const char* key, int value, Flush flush);
void Store_Value(const char* key, float value, Flush flush);
}  // namespace globals_detail

// Writes a key that has no global: `Save_Key(Key::Reset, true);`.
template <typename T>
void Save_Key(const Store_Key<T>& key, std::type_identity_t<T> value, Flush flush = Flush::Yes) {
    globals_detail::Store_Value(key.text, value, flush);
}

// The stored value, checked: a missing key reads as its first-launch value, a value of the
// wrong type as its first-launch value and one out of range as the nearest bound (both with a
// warning on stderr).
bool Read_Key(const Store_Key<bool>& key);
int Read_Key(const Store_Key<int>& key);
float Read_Key(const Store_Key<float>& key);

// At start-up: writes the first-launch defaults if they were never written, brings every stored
// value into type and range (one stderr line per key it changes), then loads the globals. All
// of it reaches the disk as one snapshot.
void Load_Game_State();

// The full reset of a finished game: every key not Kept gets its first-launch value again and
// its global is reloaded; the coins and the seen-once flags stay.
void Reset_Finished_Game();

// A stock of kilograms or litres in tenths, as its label shows it ("%.1f"). A rule that tests a
// stock against a price compares tenths (Covers), so what the player reads is what the rule uses:
// float sums leave 0.29999924 kg where the label reads "0.3".
int Tenths(float amount);
bool Covers(float stock, float price);

// Adds delta to the coin balance and stores the new balance, as one step that a reward on
// another thread cannot interleave with; the balance stays within 0 and kMaxCoins. Returns it.
int Change_Coins(int delta);
// Takes price coins if the balance covers them; false (and nothing changes) otherwise.
bool Spend_Coins(int price);

// Puts every global back to its value at library load (tests boot the game many times).
void Reset_Globals_For_Launch();

// "global NAME VALUE" lines for the dump: every global but the guide-hand pointers, and of the
// arrays the stored slots.
std::string Dump_Globals();
