// Each launch plays another game unless a seed is given, and a seed replays the same numbers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/random.h"

namespace {

// Takes four numbers from the shared engine, then four from random32, in that fixed order, so
// comparing two results covers both sources at once.
std::vector<uint32_t> draws() {
    std::vector<uint32_t> out;
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint32_t>(engine::sharedRandomEngine()()));
    for (int i = 0; i < 4; ++i) out.push_back(engine::random32());
    return out;
}

}  // namespace

TEST(Random, ALaunchWithoutASeedStartsTheSharedEngineAfresh) {
    engine::seedRandom(std::nullopt);
    uint32_t first = static_cast<uint32_t>(engine::sharedRandomEngine()());
    engine::seedRandom(std::nullopt);
    uint32_t second = static_cast<uint32_t>(engine::sharedRandomEngine()());
    EXPECT_NE(first, second);
    // A default-built mt19937 always starts from the same constant, so a match would mean the
    // engine had not been seeded.
    EXPECT_NE(first, std::mt19937{}()) << "not the engine's fixed default start";
    EXPECT_NE(second, std::mt19937{}());
}

TEST(Random, TheSameSeedReplaysBothSourcesAndAnotherSeedDoesNot) {
    engine::seedRandom(7);
    auto seven = draws();
    engine::seedRandom(8);
    auto eight = draws();
    // Going back to 7 after 8 shows that the replay depends on the seed, not on numbers drawn in
    // between.
    engine::seedRandom(7);
    EXPECT_EQ(draws(), seven);
    EXPECT_NE(eight, seven);
}
