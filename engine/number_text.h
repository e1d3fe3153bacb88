// Numbers as the store, traces and scripts write them: the shortest text that reads back as the
// same float, and strict reading of a whole text. The same text on every build: where the C++
// library has no floating-point to_chars/from_chars (the browser's), portable fall-backs give it.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// As std::to_chars(v): "0.5", "1e-05", "inf", "-nan".
std::string formatShortest(float v);
// As std::to_chars(v, std::chars_format::fixed): "0.5", "0.00001", "100000002004087734272".
std::string formatShortestFixed(float v);
// As std::from_chars over the whole text (no sign '+', no spaces, no hex): nothing for any other
// text and for a value out of the type's range.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// An integer of type T over the whole text, as std::from_chars reads it (an optional '-' for a
// signed type, decimal digits): nothing for any other text and for a value out of T's range.
template <typename T>
std::optional<T> parseInteger(std::string_view text) {
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The fall-backs themselves, on every build so that they are tested against the library's.
namespace portable {
std::string formatShortest(float v);
std::string formatShortestFixed(float v);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
}  // namespace portable

}  // namespace engine
