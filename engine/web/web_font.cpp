// Fonts as the page's web fonts (engine/web/web_font.js): metrics at once, glyph pictures drawn
// by the browser on first draw.
#include <map>
#include <string>
#include <utility>

#include "engine/font.h"
#include "engine/log.h"
#include "engine/web/web_backends.h"

extern "C" {
int island_font_line_skip(const char* path, int size);
void island_glyph_layout(const char* path, int size, int codepoint, int outline, float* out);
void island_glyph_pixels(const char* path, int size, int codepoint, int outline, int width, int height, uint8_t* out);
}

namespace engine {

namespace {

class WebFont : public Font {
public:
    WebFont(std::string path, int size, int lineSkip) : path_(std::move(path)), size_(size), lineSkip_(lineSkip) {}

    float lineHeight() const override { return static_cast<float>(lineSkip_); }
    // The page's faces are the desktop's files, whose letters the desktop's tests check.
    bool hasGlyph(char32_t) const override { return true; }

    // Measures a glyph once per character and outline, then answers from the map. Map nodes do not
    // move, so a returned reference stays valid while later glyphs are added.
    const Glyph& glyph(char32_t c, int outline) override {
        auto key = std::make_pair(c, outline);
        if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
        float layout[4];  // advance, left, width, height
        island_glyph_layout(path_.c_str(), size_, static_cast<int>(c), outline, layout);
        Glyph g;
        g.advance = layout[0];
        g.offset = static_cast<float>(outline);
        int w = static_cast<int>(layout[2]), h = static_cast<int>(layout[3]);
        // A glyph whose layout has no area keeps its advance but gets no image.
        if (w > 0 && h > 0) {
            // The callback captures the path and size by value rather than through this, so it
            // does not need the font to be alive when the pixels are asked for.
            g.image = make<Image>(w, h, [path = path_, size = size_, c, outline, w, h] {
                // Four bytes a pixel: a glyph of 10 by 12 takes 480.
                std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
                island_glyph_pixels(path.c_str(), size, static_cast<int>(c), outline, w, h, rgba.data());
                return rgba;
            });
        }
        return glyphs_.emplace(key, g).first->second;
    }

private:
    std::string path_;
    int size_;
    int lineSkip_;
    // The outline is part of the key because both the layout and the pixels are asked for with it.
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

class WebFontLoader : public FontLoader {
public:
    Ref<Font> open(const std::filesystem::path& path, int size) override {
        // The line skip doubles as the test for a known font: zero or more makes a font, a
        // negative one ends in the warning and null.
        int lineSkip = island_font_line_skip(path.c_str(), size);
        if (lineSkip >= 0) return Ref<Font>(new WebFont(path.string(), size, lineSkip));
        warnOnce("font " + quote(path) + " is not one of the page's fonts");
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<FontLoader> createWebFontLoader() { return std::make_unique<WebFontLoader>(); }

}  // namespace engine
