// The browser's library has no floating-point to_chars/from_chars, so the store and the traces
// there use portable fall-backs: they must give the desktop's text exactly, or a saved game and a
// trace would read differently in the two builds.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

std::string libraryFixed(float v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v, std::chars_format::fixed).ptr);
}

std::string libraryShortest(float v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

float fromBits(uint32_t bits) {
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Powers of two (where the gap below is half the gap above), the ends of the range, denormals,
// and a seeded spread of every other float.
std::vector<float> floatsToCompare() {
    std::vector<float> floats = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 4.5f, 5.0f, 1e20f, 1e-5f, 123456.7f,
                                 std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (int e = -149; e <= 127; ++e) {
        floats.push_back(std::ldexp(1.0f, e));
        floats.push_back(-std::ldexp(1.0f, e));
    }
    std::mt19937 random(16);
    for (int i = 0; i < 20000; ++i) {
        float v = fromBits(static_cast<uint32_t>(random()));
        if (!std::isnan(v)) floats.push_back(v);
    }
    return floats;
}

TEST(NumberText, PortableFormattingGivesTheLibrarysText) {
    for (float v : floatsToCompare()) {
        ASSERT_EQ(portable::formatShortestFixed(v), libraryFixed(v)) << "bits of " << libraryShortest(v);
        ASSERT_EQ(portable::formatShortest(v), libraryShortest(v));
    }
    EXPECT_EQ(portable::formatShortest(std::nanf("")), libraryShortest(std::nanf("")));
    EXPECT_EQ(portable::formatShortest(-std::nanf("")), libraryShortest(-std::nanf("")));
}

template <typename T>
void expectReadAsTheLibrary(const std::string& text, std::optional<T> portable) {
    T value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    bool read = result.ec == std::errc() && result.ptr == text.data() + text.size();
    ASSERT_EQ(portable.has_value(), read) << '"' << text << '"';
    if (read) {
        ASSERT_TRUE(std::isnan(value) ? std::isnan(*portable) : *portable == value) << text;
    }
}

TEST(NumberText, PortableReadingAcceptsAndRefusesWhatTheLibraryDoes) {
    std::vector<std::string> texts = {"1", "-2.5", ".5", "5.", "00012", "1.5e3", "1E-3", "2e+2", "0e999",
                                      "1.4e-45", "7e-46", "1e-50", "1e39", "-1e39", "3.4028235e38", "3.4028236e38",
                                      "1e308", "1e309", "4.9e-324", "1e-400", "inf", "-INF", "Infinity", "nan",
                                      "nan(12_a)", "-nan", "", "-", ".", "+1", " 1", "1 ", "1e", "1e+", "0x1p3",
                                      "1,5", "infinit", "nan(", "nan(1-2)", "--1", "1..2", "e5"};
    for (float v : floatsToCompare()) texts.push_back(libraryFixed(v));
    for (const std::string& text : texts) {
        expectReadAsTheLibrary<float>(text, portable::parseFloat(text));
        expectReadAsTheLibrary<double>(text, portable::parseDouble(text));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace engine
