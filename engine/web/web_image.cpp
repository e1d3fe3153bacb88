// Pictures decoded by the browser (engine/web/web_image.js).
#include "engine/assets.h"

#include <string>

#include "engine/web/web_backends.h"

extern "C" {
void island_preload_media(const char* pictures, void (*done)());
bool island_picture_pixels(const char* path, int width, int height, uint8_t* out);
}

namespace engine {

namespace {

class WebImageDecoder : public ImageDecoder {
public:
    bool decode(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) override {
        rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        if (island_picture_pixels(path.c_str(), width, height, rgba.data())) return true;
        rgba.clear();
        return false;
    }
};

}  // namespace

// The page decodes only the pictures the game can draw: one larger than that is refused before
// the browser decodes it, as on the desktop.
void preloadWebMedia(void (*done)()) {
    std::string pictures;
    for (const auto& path : drawablePictureFiles(Assets::root() / "pictures")) pictures += path.string() + '\n';
    island_preload_media(pictures.c_str(), done);
}

std::unique_ptr<ImageDecoder> createWebImageDecoder() { return std::make_unique<WebImageDecoder>(); }

}  // namespace engine
