// The store in the browser: the same format, checks and steps as the desktop's file, kept in one
// record of the page's IndexedDB. The page (store.js) reads the record before the game starts, so
// the store loads synchronously; each save is an IndexedDB transaction that reports back once it
// is complete ("saved").
#pragma once

#include <memory>

#include "engine/store.h"

namespace engine::web {

std::unique_ptr<StoreMedium> createIndexedDbMedium();
// A store on that medium, for the host's LaunchSettings::store.
std::unique_ptr<SettingsStore> openBrowserStore();

}  // namespace engine::web
