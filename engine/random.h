// Randomness: uniform 32-bit numbers and one shared Mersenne Twister. A launch seeds both: from a
// given seed so that a run can be repeated, or from the system so that every game differs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace engine {

uint32_t random32();
std::mt19937& sharedRandomEngine();
// With a seed both sources replay the same numbers for the same seed; without one, random32 is
// the system's arc4random and the shared engine starts from std::random_device.
void seedRandom(std::optional<uint32_t> seed);
// Draws every 32-bit number from source until the next seedRandom (tests script their draws).
void scriptRandom(std::function<uint32_t()> source);

}  // namespace engine
