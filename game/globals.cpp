/*
 * Turns the header's two tables into variable definitions, a table of rows and the loops that run
 * over it. Each row hides its key's type behind plain function pointers, so first launch, repair,
 * load, reset and save treat bool, int and float keys alike. Values travel from the store through
 * Check into a global, and back by looking up the global's address. Until Load_Game_State has run,
 * the globals hold only their launch values. Coin changes take one mutex, as they can come from
 * two threads.
 */
#include "game/globals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>

#include "engine/log.h"
#include "engine/store.h"

// Brace initialisation also suits the std::atomic<int> entry, and the empty braces below zero
// every array slot.
#define ISLAND_DEFINE_GLOBAL(type, name, initial) type name{initial};
#define ISLAND_DEFINE_ARRAY(type, name, size) type name[size] = {};
#define ISLAND_DEFINE_HAND(name) Hand_Indication* name = nullptr;
ISLAND_GLOBALS(ISLAND_DEFINE_GLOBAL, ISLAND_DEFINE_ARRAY, ISLAND_DEFINE_HAND)
#undef ISLAND_DEFINE_GLOBAL
#undef ISLAND_DEFINE_ARRAY
#undef ISLAND_DEFINE_HAND

namespace {

using Value = engine::SettingsStore::Value;

// Held over the whole read, compute, assign and store sequence of a coin change; the atomic alone
// protects only single loads and stores.
std::mutex coinMutex;

engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

std::string Show(const Value& v) { return engine::SettingsStore::formatValue(v); }

template <typename T>
struct Checked {
    // Usable even when problem is set: it is then the substitute.
    T value;
    std::string problem;  // empty when the stored value is fine
};

// What a stored value means for its key: the wrong type reads as the first-launch value, a
// value out of range as the nearest bound.
template <typename T>
Checked<T> Check(const Key_Info<T>& key, const std::optional<Value>& stored) {
    // The tests run from missing to wrong type to range, because std::get throws if the variant
    // holds another type.
    const std::string ofType = engine::SettingsStore::typeName(Value(T{}));
    if (!stored) return {key.firstLaunch, "is missing"};
    if (!std::holds_alternative<T>(*stored)) {
        return {key.firstLaunch, "is stored as " + engine::SettingsStore::typeName(*stored) + ", not " + ofType};
    }
    T v = std::get<T>(*stored);
    if constexpr (!std::is_same_v<T, bool>) {
        if constexpr (std::is_floating_point_v<T>) {
            // NaN has to be caught before the range test: both comparisons are false for it, so it
            // would pass as a good value.
            if (std::isnan(v)) return {key.firstLaunch, "is not a number"};
        }
        if (v < key.lowest || v > key.highest) {
            // A stored day of 0 becomes 1 and one of 12000 becomes 9999; a water stock of 12.5
            // becomes 10.
            return {std::clamp(v, key.lowest, key.highest),
                    "is " + Show(v) + ", outside " + Show(key.lowest) + " to " + Show(key.highest)};
        }
    }
    return {v, {}};
}

template <typename T>
std::string Problem_Line(const Key_Info<T>& key, const Checked<T>& checked) {
    return "settings value " + std::string(key.text) + ' ' + checked.problem + "; using " + Show(checked.value);
}

template <typename T>
T Read_Checked(const Key_Info<T>& key) {
    // Reading only substitutes a value; the store keeps the bad one until Repair rewrites it.
    std::optional<Value> stored = store().find(key.text);
    Checked<T> checked = Check(key, stored);
    // A key never written is no fault: it reads as its first-launch value.
    if (!checked.problem.empty() && stored) engine::warnOnce(Problem_Line(key, checked));
    return checked.value;
}

// Rewrites a stored value that is missing, of the wrong type or out of range; true if it did.
template <typename T>
bool Repair(const Key_Info<T>& key) {
    Checked<T> checked = Check(key, store().find(key.text));
    if (checked.problem.empty()) return false;
    engine::warn(Problem_Line(key, checked));
    // Left unflushed because Load_Game_State flushes once after all rows are done.
    globals_detail::Store_Value(key.text, checked.value, Flush::No);
    return true;
}

template <typename T>
void Write_First_Launch(const Key_Info<T>& key) {
    globals_detail::Store_Value(key.text, key.firstLaunch, Flush::No);
}

// These overloads let one save lambda serve plain and atomic globals; an atomic cannot be copied,
// so it is loaded.
int Value_Of(const int& global) { return global; }
float Value_Of(const float& global) { return global; }
int Value_Of(const std::atomic<int>& global) { return global.load(); }

// One row of the store table, with what the game does with it.
struct Stored_Row {
    const char* key;
    At_Full_Reset atFullReset;
    void (*writeFirstLaunch)();
    bool (*repair)();
    const void* global;  // null for keys read where needed
    // Null together with global and save, so loops over all rows must test it before calling.
    void (*load)();
    void (*save)(Flush);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// Stored_Row. For an array slot, &global is the address of that one element, such as
// MPRemainLifeFLT[3].
#define ISLAND_SAVED_ROW(constant, text, type, first, lowest, highest, reset, global)                  \
    Stored_Row{text,                                                                   \
               At_Full_Reset::reset,                                                                 \
               [] { Write_First_Launch(Key::constant); },                                            \
               [] { return Repair(Key::constant); },                                                 \
               &global,                                                                              \
               [] { global = Read_Checked(Key::constant); },                                         \
               [](Flush flush) { globals_detail::Store_Value(text, Value_Of(global), flush); }},
#define ISLAND_STORED_ROW(constant, text, type, first, lowest, highest, reset)                                      \
    Stored_Row{text, At_Full_Reset::reset, [] { Write_First_Launch(Key::constant); },                 \
               [] { return Repair(Key::constant); }, nullptr, nullptr, nullptr},
const Stored_Row kStoredRows[] = {ISLAND_STORE_KEYS(ISLAND_SAVED_ROW, ISLAND_STORED_ROW)};
#undef ISLAND_SAVED_ROW
#undef ISLAND_STORED_ROW

const Stored_Row* Row_Of(const void* global) {
    // Pass the address of a real variable: null would match the first row that has no global.
    for (const Stored_Row& row : kStoredRows) {
        if (row.global == global) return &row;
    }
    return nullptr;
}

void Save_Row_Of(const void* global, Flush flush) {
    const Stored_Row* row = Row_Of(global);
    if (!row) {
        std::fprintf(stderr, "fatal: Save_Global called with a global that has no store key\n");
        std::abort();
    }
    // A row found by a variable's address came from ISLAND_SAVED_ROW, so its save is set.
    row->save(flush);
}

void Flush_If(Flush flush) {
    if (flush == Flush::Yes) store().flush();
}

std::string Dump_Value(int v) { return std::to_string(v); }
std::string Dump_Value(bool v) { return std::to_string(v); }
std::string Dump_Value(float v) { return Show(v); }
std::string Dump_Value(const std::atomic<int>& v) { return std::to_string(v.load()); }

}  // namespace

namespace globals_detail {

// The overload picks the setter, so a value is stored with the type that Check later expects for
// its key.
void Store_Value(const char* key, bool value, Flush flush) {
    store().setBool(key, value);
    Flush_If(flush);
}

void Store_Value(const char* key, int value, Flush flush) {
    store().setInt(key, value);
    Flush_If(flush);
}

void Store_Value(const char* key, float value, Flush flush) {
    store().setFloat(key, value);
    Flush_If(flush);
}

}  // namespace globals_detail

std::string Slot_Key(const char* prefix, int slot) { return std::string(prefix) + std::to_string(slot); }

void Save_Global(int& global, Flush flush) { Save_Row_Of(&global, flush); }
void Save_Global(float& global, Flush flush) { Save_Row_Of(&global, flush); }

bool Read_Key(const Store_Key<bool>& key) { return Read_Checked(key); }
int Read_Key(const Store_Key<int>& key) { return Read_Checked(key); }
float Read_Key(const Store_Key<float>& key) { return Read_Checked(key); }

void Load_Game_State() {
    // The defaults and the repairs reach the disk together: a launch cut short leaves the file
    // as it was, never a flag without the stocks it stands for.
    engine::SettingsStore::Step step;
    bool changed = false;
    // Looked up raw on purpose: Read_Checked would turn a missing flag into its first-launch
    // value, true, and the defaults would be skipped. True here means that the defaults have been
    // written.
    std::optional<Value> launched = store().find(Key::FirstTimeLaunch.text);
    // A flag of the wrong type equals neither case, so the saved stocks are kept and the repair
    // below sets the flag to true.
    if (!launched || *launched == Value(false)) {
        for (const Stored_Row& row : kStoredRows) row.writeFirstLaunch();
        changed = true;
    }
    // The call stands left of || so that it runs for every row; the other way round, the first
    // change would short-circuit all later repairs.
    for (const Stored_Row& row : kStoredRows) changed = row.repair() || changed;
    // Loading after the repairs means the globals receive values already brought into type and
    // range.
    for (const Stored_Row& row : kStoredRows) {
        if (row.load) row.load();
    }
    if (changed) store().flush();
}

void Reset_Finished_Game() {
    engine::SettingsStore::Step step;
    for (const Stored_Row& row : kStoredRows) {
        if (row.atFullReset == At_Full_Reset::Restarts) row.writeFirstLaunch();
    }
    store().flush();
    // Globals of Kept rows are not reloaded and keep their current values, as the coin balance
    // does.
    for (const Stored_Row& row : kStoredRows) {
        if (row.atFullReset == At_Full_Reset::Restarts && row.load) row.load();
    }
}

// Rounded as printf rounds "%.1f" (to nearest, ties to even), so the tenths are the label's.
int Tenths(float amount) { return static_cast<int>(std::nearbyint(static_cast<double>(amount) * 10)); }

// A stock of 0.29999924 gives 2.9999924, rounded to 3, and covers a price of 0.3, also 3;
// comparing the floats would refuse it. A stock of 0.25 gives 2.5, which rounds to 2 and shows as
// "0.2".
bool Covers(float stock, float price) { return Tenths(stock) >= Tenths(price); }

int Change_Coins(int delta) {
    std::lock_guard lock(coinMutex);
    // The sum is widened because it can pass the int limit: 999999999 plus 2000000000 is
    // 2999999999, which then clamps to kMaxCoins. At the low end, 50 minus 70 clamps to 0.
    long long wanted = static_cast<long long>(isTotalCoin.load()) + delta;
    int balance = static_cast<int>(std::clamp<long long>(wanted, 0, kMaxCoins));
    // Assigned before the save, which reads the balance back from the global.
    isTotalCoin = balance;
    Save_Row_Of(&isTotalCoin, Flush::Yes);
    return balance;
}

bool Spend_Coins(int price) {
    // The same lock covers the check and the subtraction, so no other coin change falls between
    // them.
    std::lock_guard lock(coinMutex);
    int balance = isTotalCoin.load();
    // A negative price is refused, since subtracting it would add coins. A price equal to the
    // balance is accepted and leaves 0.
    if (price < 0 || price > balance) return false;
    isTotalCoin = balance - price;
    Save_Row_Of(&isTotalCoin, Flush::Yes);
    return true;
}

void Reset_Globals_For_Launch() {
// Only memory is reset; the store is untouched, so Load_Game_State can bring the saved values
// back.
#define ISLAND_RESET_GLOBAL(type, name, initial) name = initial;
#define ISLAND_RESET_ARRAY(type, name, size) std::fill(std::begin(name), std::end(name), type{});
#define ISLAND_RESET_HAND(name) name = nullptr;
    ISLAND_GLOBALS(ISLAND_RESET_GLOBAL, ISLAND_RESET_ARRAY, ISLAND_RESET_HAND)
#undef ISLAND_RESET_GLOBAL
#undef ISLAND_RESET_ARRAY
#undef ISLAND_RESET_HAND
}

std::string Dump_Globals() {
    std::ostringstream out;
    auto line = [&](const std::string& name, const std::string& value) { out << "global " << name << ' ' << value << '\n'; };
#define ISLAND_DUMP_GLOBAL(type, name, initial) line(#name, Dump_Value(name));
// Row_Of picks out the slots with a key: of the ten in MPRemainLifeFLT, only 3 and 4 are printed.
#define ISLAND_DUMP_ARRAY(type, name, size)                                                  \
    for (int i = 0; i < (size); ++i) {                                                      \
        if (Row_Of(&name[i])) line(#name "[" + std::to_string(i) + "]", Dump_Value(name[i])); \
    }
#define ISLAND_DUMP_HAND(name)
    ISLAND_GLOBALS(ISLAND_DUMP_GLOBAL, ISLAND_DUMP_ARRAY, ISLAND_DUMP_HAND)
#undef ISLAND_DUMP_GLOBAL
#undef ISLAND_DUMP_ARRAY
#undef ISLAND_DUMP_HAND
    return out.str();
}
