// Randomness: uniform 32-bit numbers (the system's arc4random unless seeded) and one shared
// Mersenne Twister. Seeding both makes a run repeatable.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine {

uint32_t random32();
std::mt19937& sharedRandomEngine();
// Replaces arc4random with a seeded generator and reseeds the shared engine.
void seedRandom(uint32_t seed);
// Draws every 32-bit number from source until the next seedRandom (tests script their draws).
void scriptRandom(std::function<uint32_t()> source);

}  // namespace engine
