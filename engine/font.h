// A TrueType font at one size: line metrics and glyph pictures (engine/sdl renders them).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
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

    // Cached per path and size; null when the file cannot be opened.
    static Ref<Font> get(const std::filesystem::path& path, int size);
    // Closes every cached font; labels still holding one keep it until they go.
    static void clearCache();
    virtual float lineHeight() const = 0;
    virtual const Glyph& glyph(char32_t c, int outline) = 0;
    // Whether the face draws that letter itself (a missing one shows as the face's empty box).
    virtual bool hasGlyph(char32_t c) const = 0;
};

// Opens font files. The engine's own opens none (labels stay empty); engine/sdl has SDL_ttf's.
class FontLoader {
public:
    virtual ~FontLoader() = default;
    // Null when the file cannot be opened.
    virtual Ref<Font> open(const std::filesystem::path& path, int size) = 0;
};

class NullFontLoader : public FontLoader {
public:
    Ref<Font> open(const std::filesystem::path&, int) override { return nullptr; }
};

// Set by the host before the first label; null puts the one that opens nothing back. Clears the
// cache.
void setFontLoader(std::unique_ptr<FontLoader> loader);

}  // namespace engine
