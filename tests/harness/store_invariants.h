// What holds of the saved game whenever no game step is open: every key of the game's table is
// there with its type and within its range, and every persisted global equals its key. Header
// only, so the store loader fuzzer (a clang build of its own) shares it.
#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/store.h"
#include "game/globals.h"

namespace store_invariants {

template <typename T>
std::string Show(T v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

template <typename T, typename Global>
std::string Key_Problem(const engine::SettingsStore& store, const Key_Info<T>& key, const Global* global,
                        bool firstLaunch) {
    std::optional<engine::SettingsStore::Value> value = store.find(key.text);
    if (!value) return std::string(key.text) + " is missing";
    if (!std::holds_alternative<T>(*value)) return std::string(key.text) + " has the wrong type";
    T v = std::get<T>(*value);
    if (!(v >= key.lowest && v <= key.highest)) return std::string(key.text) + " is out of range: " + Show(v);
    if (firstLaunch && v != key.firstLaunch) return std::string(key.text) + " is not its first-launch value: " + Show(v);
    if constexpr (!std::is_same_v<Global, std::nullptr_t>) {
        T held = *global;
        if (held != v) return std::string(key.text) + " holds " + Show(v) + " but its global " + Show(held);
    }
    return {};
}

// The first thing wrong, or an empty string. With firstLaunch every key must also hold its
// first-launch value.
inline std::string Store_Problem(const engine::SettingsStore& store, bool firstLaunch = false) {
    std::string problem;
    auto note = [&](std::string p) {
        if (problem.empty()) problem = std::move(p);
    };
#define ISLAND_CHECK_SAVED(constant, text, type, first, lowest, highest, reset, global) \
    note(Key_Problem(store, Key::constant, &(global), firstLaunch));
#define ISLAND_CHECK_STORED(constant, text, type, first, lowest, highest, reset) \
    note(Key_Problem<type, std::nullptr_t>(store, Key::constant, nullptr, firstLaunch));
    ISLAND_STORE_KEYS(ISLAND_CHECK_SAVED, ISLAND_CHECK_STORED)
#undef ISLAND_CHECK_SAVED
#undef ISLAND_CHECK_STORED
    return problem;
}

}  // namespace store_invariants
