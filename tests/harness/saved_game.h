// A saved game as the next launch reads it, for tests that look at the store's file: its entries
// as "KEY" -> "TYPE VALUE", and whether bytes on disk load whole.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store.h"

using Saved_Entries = std::map<std::string, std::string>;

Saved_Entries Entries_Of(const engine::SettingsStore& store);

// What the next launch's store would hold from these bytes (no bytes: no file, an empty store);
// nothing at all when the file is damaged and would be kept aside. Uses the file scratch.
std::optional<Saved_Entries> Load_Bytes(const std::optional<std::string>& bytes, const std::filesystem::path& scratch);
