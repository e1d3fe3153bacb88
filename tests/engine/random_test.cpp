// Each launch plays another game unless a seed is given, and a seed replays the same numbers; every
// kind of number is drawn from the raw output by formulas of our own, the same on every build.
#include <gtest/gtest.h>

#include <climits>
#include <utility>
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

namespace {

// A generator that gives these numbers in order.
struct Fixed_Outputs {
    std::vector<uint32_t> numbers;
    size_t next = 0;
    uint32_t operator()() { return numbers.at(next++); }
};

}  // namespace

// What each formula makes of given 32-bit numbers, and how many it takes.
TEST(Random, EachKindOfNumberComesFromTheRawOutputByOurOwnFormula) {
    struct Int_Case {
        int a, b;
        std::vector<uint32_t> raw;
        int drawn;
    };
    const Int_Case ints[] = {
        {1, 5, {0x80000000u}, 3},
        {1, 5, {0xFFFFFFFFu}, 5},
        {1, 5, {0x33333333u}, 1},
        {1, 5, {0x33333334u}, 2},
        // Below 2^32 mod 5 (= 1) the number is drawn again, so that no value is favoured.
        {1, 5, {0, 0x80000000u}, 3},
        {-50, 50, {0xC0000000u}, 25},
        {7, 7, {0x12345678u}, 7},
        {INT_MIN, INT_MAX, {5}, INT_MIN + 5},
    };
    for (const Int_Case& c : ints) {
        Fixed_Outputs g{c.raw};
        EXPECT_EQ(engine::uniformInt(g, c.a, c.b), c.drawn) << c.a << ".." << c.b << " from " << c.raw.front();
        EXPECT_EQ(g.next, c.raw.size()) << "numbers taken";
    }
    struct Float_Case {
        uint32_t raw;
        float drawn;
    };
    const Float_Case floats[] = {
        {0, -1.0f},
        {0x80000000u, 0.0f},
        {0x40000000u, -0.5f},
        // Rounds up to 2^32 as a float: kept just below 1, so b itself is never drawn.
        {0xFFFFFFFFu, 1.0f - 2 * 5.9604645e-8f},
    };
    for (const Float_Case& c : floats) {
        Fixed_Outputs g{{c.raw}};
        EXPECT_EQ(engine::uniformFloat(g, -1.0f, 1.0f), c.drawn) << c.raw;
    }

    std::vector<uint32_t> raw = {10, 11, 12, 13};
    engine::scriptRandom([&raw, i = size_t{0}]() mutable { return raw.at(i++); });
    EXPECT_EQ(engine::randomBelow(7), 3u);
    EXPECT_EQ(engine::randomBelow(7), 4u);
    EXPECT_FALSE(engine::randomBit());
    EXPECT_TRUE(engine::randomBit());
    engine::seedRandom(1);
}

#ifdef __GLIBCXX__
// The desktop's earlier runs were drawn by GCC's library: its distributions on the same generator
// give the same numbers, so recordings made before still replay.
TEST(Random, TheFormulasDrawWhatGccsLibraryDrew) {
    for (auto [a, b] : {std::pair{1, 5}, std::pair{0, 100}, std::pair{-50, 50}, std::pair{3, 3}, std::pair{0, 69}}) {
        std::mt19937 ours(42), theirs(42);
        std::uniform_int_distribution<int> library(a, b);
        for (int i = 0; i < 10000; ++i) ASSERT_EQ(engine::uniformInt(ours, a, b), library(theirs)) << a << ".." << b;
    }
    std::mt19937 ours(0x5EED), theirs(0x5EED);
    std::uniform_real_distribution<float> library(-1.0f, 1.0f);
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(engine::uniformFloat(ours, -1.0f, 1.0f), library(theirs));
}
#endif
