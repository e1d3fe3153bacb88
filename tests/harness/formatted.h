// Whether a text shown is a printf pattern of the game's with its numbers filled in: "%d" stands
// for a whole number, "%.1f" for one with one decimal (after a point or a comma), "%%" for "%".
#pragma once

#include <cctype>
#include <string_view>

inline bool Formatted_From(std::string_view pattern, std::string_view text) {
    size_t at = 0;
    auto digits = [&] {
        size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at > start;
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "%d" || pattern.substr(i, 4) == "%.1f") {
            bool decimal = pattern[i + 1] == '.';
            i += decimal ? 3 : 1;
            if (at < text.size() && text[at] == '-') ++at;
            if (!digits()) return false;
            if (!decimal) continue;
            if (at >= text.size() || (text[at] != '.' && text[at] != ',')) return false;
            ++at;
            if (!digits()) return false;
            continue;
        }
        if (pattern.substr(i, 2) == "%%") ++i;
        if (at >= text.size() || text[at] != pattern[i]) return false;
        ++at;
    }
    return at == text.size();
}
