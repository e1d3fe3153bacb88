/*
 * Turns a store into text entries that can be compared, and imitates a launch by writing bytes to
 * a scratch file and opening a store on it.
 */
#include "harness/saved_game.h"

#include <fstream>

namespace fs = std::filesystem;
using engine::SettingsStore;

Saved_Entries Entries_Of(const SettingsStore& store) {
    Saved_Entries out;
    for (const auto& e : store.entries()) out[e.key] = SettingsStore::typeName(e.value) + ' ' + SettingsStore::formatValue(e.value);
    return out;
}

std::optional<Saved_Entries> Load_Bytes(const std::optional<std::string>& bytes, const fs::path& scratch) {
    // Without this, a file from an earlier call would load when there are no bytes.
    fs::remove(scratch);
    if (bytes) std::ofstream(scratch, std::ios::binary) << *bytes;
    std::optional<Saved_Entries> out;
    {
        SettingsStore loaded(scratch);
        if (!loaded.recoveredFromCorruptFile()) out = Entries_Of(loaded);
    }
    fs::remove_all(scratch.parent_path() / (scratch.filename().string() + ".corrupt"));
    return out;
}
