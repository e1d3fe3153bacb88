/*
 * Serves random32 from the first source that is set: a scripted one, then the seeded twister, then
 * arc4random. The shared engine stands apart and a script does not touch it.
 */
#include "engine/random.h"

#include <cstdlib>

namespace engine {

namespace {
std::optional<std::mt19937> seededSource;
std::function<uint32_t()> scriptedSource;
std::mt19937 shared{std::random_device{}()};
}  // namespace

uint32_t random32() {
    if (scriptedSource) return scriptedSource();
    if (seededSource) return static_cast<uint32_t>((*seededSource)());
    return arc4random();
}

uint32_t randomBelow(uint32_t n) { return random32() % n; }
bool randomBit() { return (random32() & 1u) != 0; }

std::mt19937& sharedRandomEngine() { return shared; }

void seedRandom(std::optional<uint32_t> seed) {
    scriptedSource = nullptr;
    if (!seed) {
        seededSource.reset();
        shared.seed(std::random_device{}());
        return;
    }
    seededSource.emplace(*seed);
    // The xor gives the shared engine a different seed, so the two twisters do not run through the
    // same sequence.
    shared.seed(*seed ^ 0x9E3779B9u);
}

void scriptRandom(std::function<uint32_t()> source) { scriptedSource = std::move(source); }

}  // namespace engine
