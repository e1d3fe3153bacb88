// The desktop's store medium: a regular file beside its folder's other files, replaced
// atomically by each save (a temporary of the save's own, fsync, rename, fsync of the folder), with
// an unreadable file kept aside under a name no earlier one has.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/store.h"

namespace engine {

// The store file at path; a symlink is followed to the file it names, which is what is replaced.
std::unique_ptr<StoreMedium> createFileMedium(std::filesystem::path path);
// That file: path with its links followed (where the host locks the save too).
std::filesystem::path storeFileAt(std::filesystem::path path);

// Called just before each I/O step of a save and once it is durable (SettingsStore::setSaveHook).
void setFileSaveHook(SettingsStore::SaveHook hook);

}  // namespace engine
