/*
 * Returns the engine's process-wide services to their starting state by calling each one's own
 * reset in turn.
 */
#include "engine/launch.h"

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/font.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"

namespace engine {

void resetForLaunch(std::optional<uint32_t> seed) {
    Director::shared().reset();
    Director::shared().getEventDispatcher().setEnabled(true);
    Audio::shared().resetForLaunch();
    SettingsStore::install(nullptr);
    Assets::resetForLaunch();
    // The loader set by the host stays; just the cache's hold on its fonts goes.
    Font::clearCache();
    forgetWarnings();
    seedRandom(seed);
}

}  // namespace engine
