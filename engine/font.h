// A TrueType font at one size: line metrics and glyph pictures (engine/sdl renders them).
#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include "engine/assets.h"
#include "engine/ref.h"

namespace engine {

class Font : public RefCounted {
public:
    struct Glyph {
        float advance = 0;
        Ref<Image> image;  // drawn with its top-left at the pen position on the line's top
        float offset = 0;  // outline glyphs start this many points up and left
    };

    // Cached per path, size and outline; null when the file cannot be opened.
    static Ref<Font> get(const std::filesystem::path& path, int size);
    // Closes every cached font; labels still holding one keep it until they go.
    static void clearCache();
    virtual float lineHeight() const = 0;
    virtual const Glyph& glyph(char32_t c, int outline) = 0;
};

}  // namespace engine
