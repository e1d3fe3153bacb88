// Randomness: uniform 32-bit numbers (the system's arc4random unless seeded) and one shared
// Mersenne Twister. Seeding both makes a run repeatable.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

uint32_t random32();
std::mt19937& sharedRandomEngine();
// Replaces arc4random with a seeded generator and reseeds the shared engine.
void seedRandom(uint32_t seed);

}  // namespace engine
