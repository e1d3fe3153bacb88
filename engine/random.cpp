#include "engine/random.h"

#include <cstdlib>
#include <optional>

namespace engine {

namespace {
std::optional<std::mt19937> seededSource;
std::function<uint32_t()> scriptedSource;
std::mt19937 shared{5489u};
}  // namespace

uint32_t random32() {
    if (scriptedSource) return scriptedSource();
    if (seededSource) return static_cast<uint32_t>((*seededSource)());
    return arc4random();
}

std::mt19937& sharedRandomEngine() { return shared; }

void seedRandom(uint32_t seed) {
    scriptedSource = nullptr;
    seededSource.emplace(seed);
    shared.seed(seed ^ 0x9E3779B9u);
}

void scriptRandom(std::function<uint32_t()> source) { scriptedSource = std::move(source); }

}  // namespace engine
