// Text as the engine's labels and fonts see it: UTF-8 bytes and the code points they spell.
#pragma once

#include <string>

namespace engine {

// The code points of UTF-8 text; a byte that starts no whole character reads as '?'.
std::u32string decodeUtf8(const std::string& text);
// The UTF-8 bytes of one code point.
std::string encodeUtf8(char32_t c);

}  // namespace engine
