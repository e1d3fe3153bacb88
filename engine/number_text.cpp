/*
 * Converts floats to their shortest round-trip text and reads whole texts back strictly. Where the
 * library has floating-point to_chars and from_chars the public functions use them; otherwise they
 * go to the portable ones. Portable formatting prints with growing precision until strtof returns
 * the same float. Portable parsing checks the grammar by hand first, because strtof and strtod
 * also accept spaces, '+' and hex. Both portable directions count on '.' as the C locale's decimal
 * point.
 */
#include "engine/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

bool readsBackAs(const std::string& text, float v) { return std::strtof(text.c_str(), nullptr) == v; }

// A power of two has a gap below it half the one above, so a farther candidate above it can read
// back where the nearest one below does not.
bool isPowerOfTwo(float v) {
    // frexp returns a fraction from 0.5 up to but not including 1: 8 is 0.5 * 2^4, while 6 is 0.75
    // * 2^3. Zero returns 0 and so does not count.
    int exponent = 0;
    return std::fabs(std::frexp(v, &exponent)) == 0.5f;
}

// Adds one unit in the last digit of the number's magnitude: "0.0999" -> "0.1000", "9.9" -> "10.0".
std::string awayFromZero(std::string digits) {
    size_t i = digits.size();
    while (i > 0) {
        char& c = digits[--i];
        if (c == '.') continue;
        if (c == '-') break;
        if (c != '9') {
            ++c;
            return digits;
        }
        c = '0';
    }
    // Reached when every digit was a 9 and is now a 0: "-9.9" has become "-0.0", and the new 1
    // goes in after the sign, giving "-10.0".
    digits.insert(digits[0] == '-' ? 1 : 0, 1, '1');
    return digits;
}

std::string printed(const char* format, int precision, float v) {
    char text[160];
    std::snprintf(text, sizeof text, format, precision, static_cast<double>(v));
    return text;
}

// These values must not reach shortestPrinted: NaN never equals itself, so its loop would not end.
// Comparisons cannot tell NaN's sign either, hence signbit.
std::string nonFinite(float v) {
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    return std::signbit(v) ? "-nan" : "nan";
}

// Scientific text "M.MMMe±XX" with one more unit in the last mantissa digit: a carry out of
// "9.99" makes "1.00" of the next exponent.
std::string scientificAwayFromZero(const std::string& text) {
    // Traced for "9.99e-05": the mantissa becomes "10.00", which has two whole digits, so it is
    // rewritten as "1.00" with as many decimals as before, and the exponent goes from -5 to -4:
    // "1.00e-04".
    size_t e = text.find('e');
    std::string mantissa = awayFromZero(text.substr(0, e));
    int exponent = std::atoi(text.c_str() + e + 1);
    bool negative = mantissa[0] == '-';
    size_t point = mantissa.find('.');
    size_t wholeDigits = (point == std::string::npos ? mantissa.size() : point) - negative;
    if (wholeDigits > 1) {
        std::string decimals = point == std::string::npos ? "" : std::string(".").append(mantissa.size() - point - 1, '0');
        mantissa = (negative ? "-1" : "1") + decimals;
        ++exponent;
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + tail;
}

// The nearest text of the fewest digits that reads back as v, for "%.*f" or "%.*e".
std::string shortestPrinted(const char* format, float v, bool scientific) {
    // Ends for every finite v, since nine significant digits are enough to identify a float. 0.1f
    // fails as "0" and passes as "0.1". The nearest text is tried before the one above it, so the
    // closer one wins.
    for (int precision = 0;; ++precision) {
        std::string text = printed(format, precision, v);
        if (readsBackAs(text, v)) return text;
        if (isPowerOfTwo(v)) {
            std::string above = scientific ? scientificAwayFromZero(text) : awayFromZero(text);
            if (readsBackAs(above, v)) return above;
        }
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// word must be given in lower case, as only text is folded. The cast matters because tolower is
// undefined for negative char values.
bool equalsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

bool isNonFiniteWord(std::string_view text) {
    if (equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity") || equalsIgnoringCase(text, "nan")) return true;
    if (text.size() < 5 || !equalsIgnoringCase(text.substr(0, 4), "nan(") || text.back() != ')') return false;
    for (char c : text.substr(4, text.size() - 5)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Digits with an optional point, at least one digit, then an optional exponent with digits.
bool isDecimal(std::string_view text, bool& nonZeroDigit) {
    size_t i = 0, digits = 0;
    nonZeroDigit = false;
    auto takeDigits = [&] {
        size_t start = i;
        for (; i < text.size() && isDigit(text[i]); ++i) nonZeroDigit |= text[i] != '0';
        return i - start;
    };
    digits += takeDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += takeDigits();
    }
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Exponent digits go through the same lambda and would set the flag, so the mantissa's value
    // is saved and put back: "0e5" is a true zero.
    bool mantissaNonZero = nonZeroDigit;
    size_t exponentDigits = takeDigits();
    nonZeroDigit = mantissaNonZero;
    return exponentDigits > 0 && i == text.size();
}

template <typename T>
std::optional<T> parsePortable(std::string_view text) {
    std::string_view magnitude = text.substr(text.substr(0, 1) == "-" ? 1 : 0);
    bool nonZeroDigit = false;
    bool word = isNonFiniteWord(magnitude);
    if (!word && !isDecimal(magnitude, nonZeroDigit)) return std::nullopt;
    std::string terminated(text);
    T value = std::is_same_v<T, float> ? std::strtof(terminated.c_str(), nullptr) : std::strtod(terminated.c_str(), nullptr);
    if (word) return value;
    // The text is a plain decimal here, so infinity means overflow ("1e50" as a float) and zero
    // with a non-zero digit means underflow ("1e-60"). "0e5" passes as 0.
    if (std::isinf(value) || (value == 0 && nonZeroDigit)) return std::nullopt;
    return value;
}

template <typename T>
std::optional<T> parseWhole(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    T value{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success: "1.5x"
    // leaves ptr at the x, so only the comparison with the end refuses it.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
#else
    return parsePortable<T>(text);
#endif
}

}  // namespace

namespace portable {

std::string formatShortestFixed(float v) {
    if (!std::isfinite(v)) return nonFinite(v);
    return shortestPrinted("%.*f", v, false);
}

// The shorter of the fixed and scientific texts, fixed on a tie.
std::string formatShortest(float v) {
    if (!std::isfinite(v)) return nonFinite(v);
    std::string fixed = formatShortestFixed(v);
    std::string scientific = shortestPrinted("%.*e", v, true);
    // 100000 becomes "1e+05", 5 characters against 6, while 10000 stays fixed because both texts
    // have 5.
    return scientific.size() < fixed.size() ? scientific : fixed;
}

std::optional<float> parseFloat(std::string_view text) { return parsePortable<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parsePortable<double>(text); }

}  // namespace portable

std::string formatShortestFixed(float v) {
#if defined(__cpp_lib_to_chars)
    char text[64];
    // to_chars writes no terminating null, so the string is built up to result.ptr.
    auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed);
    return std::string(text, result.ptr);
#else
    return portable::formatShortestFixed(v);
#endif
}

std::string formatShortest(float v) {
#if defined(__cpp_lib_to_chars)
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
#else
    return portable::formatShortest(v);
#endif
}

std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }

}  // namespace engine
