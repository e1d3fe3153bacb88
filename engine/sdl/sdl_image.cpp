// Picture decoding through SDL_image: an SVG rasterised at the size asked for, a PNG at its own.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets.h"
#include "engine/sdl/sdl_backends.h"

namespace engine {

namespace {

// The value of an attribute of the tag, and where it lies in it.
struct Attribute {
    size_t at = std::string::npos, length = 0;
    std::string value;
};

Attribute attribute(const std::string& tag, const char* name) {
    std::string key = std::string(" ") + name + "=";
    for (size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1)) {
        size_t open = at + key.size();
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
        size_t close = tag.find(tag[open], open + 1);
        if (close == std::string::npos) break;
        return {at, close + 1 - at, tag.substr(open + 1, close - open - 1)};
    }
    return {};
}

void setAttribute(std::string& tag, const char* name, const std::string& value) {
    Attribute a = attribute(tag, name);
    std::string written = std::string(" ") + name + "=\"" + value + "\"";
    if (a.at == std::string::npos)
        tag += written;
    else
        tag.replace(a.at, a.length, written);
}

// The SVG with its root's size set to width x height and its drawing stretched to fill it (the
// rasteriser keeps proportions otherwise), so that a picture squeezed where it is shown is
// rasterised squeezed. One whose drawing does not fill its own size in proportion is kept as it is
// (it is stretched once rasterised).
std::string sizedSvg(std::string svg, int width, int height) {
    size_t tag = svg.find("<svg");
    size_t end = tag == std::string::npos ? tag : svg.find('>', tag);
    if (end == std::string::npos) return svg;
    if (end > tag && svg[end - 1] == '/') --end;
    std::string root = svg.substr(tag, end - tag);
    for (char& c : root)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    double ownW = std::atof(attribute(root, "width").value.c_str());
    double ownH = std::atof(attribute(root, "height").value.c_str());
    double x = 0, y = 0, boxW = ownW, boxH = ownH;
    Attribute box = attribute(root, "viewBox");
    if (box.at != std::string::npos) {
        std::string numbers = box.value;
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf", &x, &y, &boxW, &boxH) != 4) return svg;
    }
    bool inProportion = ownW > 0 && ownH > 0 && boxW > 0 && boxH > 0 &&
                        std::fabs(boxW / boxH - ownW / ownH) < 1e-3 * (ownW / ownH);
    if (!inProportion || attribute(root, "preserveAspectRatio").at != std::string::npos) return svg;
    setAttribute(root, "viewBox", std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(boxW) + " " +
                                      std::to_string(boxH));
    setAttribute(root, "width", std::to_string(width));
    setAttribute(root, "height", std::to_string(height));
    setAttribute(root, "preserveAspectRatio", "none");
    return svg.replace(tag, end - tag, root);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SDL_Surface* loadSized(const std::filesystem::path& path, int width, int height) {
    if (path.extension() != ".svg") return IMG_Load(path.c_str());
    std::string svg = sizedSvg(fileText(path), width, height);
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return loaded;
}

// The surface in RGBA bytes at that size; the one given is used up. An SVG comes out in that
// format and size already: no copy of a whole-window picture for nothing. Only an SVG drawn out of
// its own proportions is stretched; another picture that is not the size it declares is refused.
SDL_Surface* toRgbaSized(SDL_Surface* loaded, int width, int height, bool vector) {
    SDL_Surface* converted = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (!converted || (converted->w == width && converted->h == height)) return converted;
    if (!vector) {
        SDL_FreeSurface(converted);
        return nullptr;
    }
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (sized && SDL_SoftStretchLinear(converted, nullptr, sized, nullptr) != 0) {
        SDL_FreeSurface(sized);
        sized = nullptr;
    }
    SDL_FreeSurface(converted);
    return sized;
}

bool decodeImageFile(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) {
    SDL_Surface* loaded = loadSized(path, width, height);
    SDL_Surface* surface = loaded ? toRgbaSized(loaded, width, height, path.extension() == ".svg") : nullptr;
    if (!surface) return false;
    // Row by row, with no pass that zeroes a whole-window buffer first.
    size_t row = static_cast<size_t>(surface->w) * 4;
    rgba.clear();
    rgba.reserve(row * static_cast<size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        rgba.insert(rgba.end(), from, from + row);
    }
    SDL_FreeSurface(surface);
    return true;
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
