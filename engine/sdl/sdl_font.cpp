// Fonts through SDL_ttf: metrics at once, glyph pictures rendered on first draw.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "engine/font.h"
#include "engine/log.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/utf8.h"

namespace engine {

namespace {

// Opens font files with SDL_ttf and turns characters into glyphs. The loader starts SDL_ttf when
// needed and opens the plain face; the font keeps the path and size so that it can open outlined
// faces later. A glyph request measures the character at once and stores a callback that renders
// its white picture and unpacks it here into tightly packed RGBA rows. Faces and glyphs are cached
// for the life of the font, and a null face or an empty pixel list stands for failure.
std::vector<uint8_t> surfacePixels(SDL_Surface* surface) {
    std::vector<uint8_t> rgba;
    if (!surface) return rgba;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) return rgba;
    rgba.resize(static_cast<size_t>(converted->w) * static_cast<size_t>(converted->h) * 4);
    // Copied by row because the pitch may be wider than the pixels: a picture 5 wide takes 20
    // bytes a row here, whatever padding SDL added.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(converted->w) * 4,
                    static_cast<uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    SDL_FreeSurface(converted);
    return rgba;
}

// An open font file, shared by its font and by every glyph picture not yet rendered from it: a
// picture may be drawn first after its font was let go of.
using Face = std::shared_ptr<TTF_Font>;

Face openFace(const std::string& path, int size, int outline) {
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) return nullptr;
    if (outline > 0) TTF_SetFontOutline(f, outline);
    return Face(f, TTF_CloseFont);
}

class SdlFont : public Font {
public:
    SdlFont(std::string path, int size, Face font) : path_(std::move(path)), size_(size), font_(std::move(font)) {}

    float lineHeight() const override { return static_cast<float>(TTF_FontLineSkip(font_.get())); }
    bool hasGlyph(char32_t c) const override { return TTF_GlyphIsProvided32(font_.get(), static_cast<Uint32>(c)) != 0; }

    // The reference outlasts later calls, since inserting into a std::map moves no existing entry.
    const Glyph& glyph(char32_t c, int outline) override {
        auto key = std::make_pair(c, outline);
        if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
        Glyph g;
        int minx, maxx, miny, maxy, adv = 0;
        // Measured on the plain face whatever the outline, so outlined text advances exactly as
        // plain text does.
        if (TTF_GlyphMetrics32(font_.get(), static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) == 0)
            g.advance = static_cast<float>(adv);
        Face face = fontWithOutline(outline);
        std::string text = encodeUtf8(c);
        int w = 0, h = 0;
        if (face && TTF_SizeUTF8(face.get(), text.c_str(), &w, &h) == 0 && w > 0 && h > 0) {
            // Captures the face and text by value and nothing of the font, whose own members may
            // be gone when this runs.
            g.image = make<Image>(w, h, [face, text] {
                return surfacePixels(TTF_RenderUTF8_Blended(face.get(), text.c_str(), SDL_Color{255, 255, 255, 255}));
            });
        }
        g.offset = static_cast<float>(outline);
        return glyphs_.emplace(key, g).first->second;
    }

private:
    // The outline is a setting of the face itself, so changing it on a shared one would alter
    // glyphs still waiting to be rendered.
    Face fontWithOutline(int outline) {
        if (outline == 0) return font_;
        if (auto it = outlined_.find(outline); it != outlined_.end()) return it->second;
        // A failed open is stored as null too, so that thickness is not tried again.
        return outlined_[outline] = openFace(path_, size_, outline);
    }

    std::string path_;
    int size_;
    Face font_;
    std::map<int, Face> outlined_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

class SdlFontLoader : public FontLoader {
public:
    Ref<Font> open(const std::filesystem::path& path, int size) override {
        if (!TTF_WasInit() && TTF_Init() != 0) {
            warnOnce(std::string("fonts unavailable: ") + TTF_GetError());
            return nullptr;
        }
        if (Face f = openFace(path.string(), size, 0)) return Ref<Font>(new SdlFont(path.string(), size, std::move(f)));
        warnOnce("font " + quote(path) + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<FontLoader> createSdlFontLoader() { return std::make_unique<SdlFontLoader>(); }

}  // namespace engine
