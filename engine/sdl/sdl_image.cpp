// Picture decoding through SDL_image (PNG, and SVG rasterised at the file's own size).
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/assets.h"
#include "engine/sdl/sdl_backends.h"

namespace engine {

namespace {

bool decodeImageFile(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) {
    SDL_Surface* loaded = nullptr;
    if (path.extension() == ".svg") {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) loaded = IMG_LoadSizedSVG_RW(rw, width, height);
        if (rw) SDL_RWclose(rw);
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) return false;
    // SVG comes out in the format wanted already: no copy of a whole-window picture for nothing.
    SDL_Surface* converted = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (!converted) return false;
    size_t row = static_cast<size_t>(converted->w) * 4;
    rgba.assign(row * static_cast<size_t>(converted->h), 0);
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(rgba.data() + row * static_cast<size_t>(y),
                    static_cast<uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch, row);
    bool sized = converted->w == width && converted->h == height;
    SDL_FreeSurface(converted);
    return sized;
}

class SdlImageDecoder : public ImageDecoder {
public:
    bool decode(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) override {
        return decodeImageFile(path, width, height, rgba);
    }
};

}  // namespace

std::unique_ptr<ImageDecoder> createSdlImageDecoder() { return std::make_unique<SdlImageDecoder>(); }

void useSdlMedia() {
    setImageDecoder(createSdlImageDecoder());
    setFontLoader(createSdlFontLoader());
    setParticleFileReader(createXmlParticleFileReader());
}

}  // namespace engine
