// Randomness: uniform 32-bit numbers and one shared Mersenne Twister. A launch seeds both: from a
// given seed so that a run can be repeated, or from the system so that every game differs. Every
// number the game draws is made from the generators' raw 32-bit output by the formulas below, not
// by a standard library's distributions (each library has its own), so the desktop and the browser
// draw the same numbers from the same seed.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>

namespace engine {

uint32_t random32();
// From random32: an integer from 0 to n - 1 (the number reduced modulo n; n > 0), and a bit (its
// lowest).
uint32_t randomBelow(uint32_t n);
bool randomBit();

std::mt19937& sharedRandomEngine();
// With a seed both sources replay the same numbers for the same seed; without one, random32 is
// the system's arc4random and the shared engine starts from std::random_device.
void seedRandom(std::optional<uint32_t> seed);
// Draws every 32-bit number from source until the next seedRandom (tests script their draws).
void scriptRandom(std::function<uint32_t()> source);

// From a generator g whose g() gives uniform 32-bit numbers (std::mt19937, the shared engine). The
// formulas are those GCC's library uses for its uniform distributions on such a generator, so the
// desktop's earlier runs still draw the same.

// An integer from a to b (a <= b): the number times the count of integers, its upper 32 bits,
// drawing again while the lower 32 bits fall below 2^32 mod the count (no value is favoured).
template <typename Generator>
int uniformInt(Generator& g, int a, int b) {
    const uint32_t count = static_cast<uint32_t>(static_cast<int64_t>(b) - a) + 1u;
    if (count == 0) return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(g()));  // every int
    uint64_t product = uint64_t{static_cast<uint32_t>(g())} * count;
    auto low = static_cast<uint32_t>(product);
    if (low < count) {
        const uint32_t threshold = (0u - count) % count;
        while (low < threshold) {
            product = uint64_t{static_cast<uint32_t>(g())} * count;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(product >> 32));
}

// A float from a up to b (b itself never): the number over 2^32, kept below 1, scaled to the span.
template <typename Generator>
float uniformFloat(Generator& g, float a, float b) {
    float unit = static_cast<float>(static_cast<uint32_t>(g())) / 4294967296.0f;
    if (unit >= 1.0f) unit = std::nextafter(1.0f, 0.0f);
    return unit * (b - a) + a;
}

}  // namespace engine
