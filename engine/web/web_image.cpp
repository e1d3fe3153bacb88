// Pictures decoded by the browser (engine/web/web_image.js).
#include "engine/assets.h"
#include "engine/web/web_backends.h"

extern "C" {
void island_preload_media(const char* pictureRoot, void (*done)());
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

void preloadWebMedia(void (*done)()) { island_preload_media((Assets::root() / "pictures").c_str(), done); }

std::unique_ptr<ImageDecoder> createWebImageDecoder() { return std::make_unique<WebImageDecoder>(); }

}  // namespace engine
