// The scripted thirty-day game the full-game figures play (speed, and instruction counts under
// callgrind).
#pragma once

#include <cstdint>

namespace bench {

// Plays the whole game from a fresh store with that seed; the virtual seconds it lasted.
double PlayFullGame(uint32_t seed);

}  // namespace bench
