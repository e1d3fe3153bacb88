// A new launch of the game in the same process (the desktop host once, tests many times): every
// piece of the engine's shared state goes back to what a fresh process has.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Scenes and clock, the input switch, audio (no backend, full volumes), the settings store (the
// last one is synced and let go), cached pictures and fonts, the missing-asset list, the
// once-only warnings and both random sources (seeded, or from the system without a seed). The
// trace is the host's, and stays as the host set it.
void resetForLaunch(std::optional<uint32_t> seed);

}  // namespace engine
