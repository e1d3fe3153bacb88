// Picture decoding through SDL_image: an SVG rasterised at the size asked for, a PNG at its own.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

// An SVG's root tag, where it lies, and the box its drawing fills (its viewBox, else its size).
struct SvgRoot {
    size_t at = 0, length = 0;
    std::string tag;
    double x = 0, y = 0, width = 0, height = 0;
};

// The root of an SVG whose drawing fills its own size in proportion: only such a drawing is
// stretched to the size asked for by its viewBox (the rasteriser keeps proportions otherwise), and
// only such a one is cut into bands. None for another (it is rasterised as it is and stretched
// once rasterised).
std::optional<SvgRoot> stretchableRoot(const std::string& svg) {
    size_t tag = svg.find("<svg");
    size_t end = tag == std::string::npos ? tag : svg.find('>', tag);
    if (end == std::string::npos) return std::nullopt;
    if (end > tag && svg[end - 1] == '/') --end;
    SvgRoot root{tag, end - tag, svg.substr(tag, end - tag)};
    for (char& c : root.tag)
        if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    double ownW = std::atof(attribute(root.tag, "width").value.c_str());
    double ownH = std::atof(attribute(root.tag, "height").value.c_str());
    root.width = ownW;
    root.height = ownH;
    Attribute box = attribute(root.tag, "viewBox");
    if (box.at != std::string::npos) {
        std::string numbers = box.value;
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        if (std::sscanf(numbers.c_str(), "%lf %lf %lf %lf", &root.x, &root.y, &root.width, &root.height) != 4)
            return std::nullopt;
    }
    bool inProportion = ownW > 0 && ownH > 0 && root.width > 0 && root.height > 0 &&
                        std::fabs(root.width / root.height - ownW / ownH) < 1e-3 * (ownW / ownH);
    if (!inProportion || attribute(root.tag, "preserveAspectRatio").at != std::string::npos) return std::nullopt;
    return root;
}

// Rows [from, to) of a picture.
struct Rows {
    int from = 0, to = 0;
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The SVG whose drawing, stretched to width x height, is cut to its rows [rows.from, rows.to):
// its root's viewBox is that band of the drawing and its size the band's.
std::string bandSvg(std::string svg, const SvgRoot& root, int width, int height, Rows rows) {
    std::string tag = root.tag;
    double scale = root.height / height;
    setAttribute(tag, "viewBox", number(root.x) + " " + number(root.y + rows.from * scale) + " " + number(root.width) +
                                     " " + number((rows.to - rows.from) * scale));
    setAttribute(tag, "width", std::to_string(width));
    setAttribute(tag, "height", std::to_string(rows.to - rows.from));
    setAttribute(tag, "preserveAspectRatio", "none");
    return svg.replace(root.at, root.length, tag);
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SDL_Surface* rasterise(const std::string& svg, int width, int height) {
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

// Row by row, with no pass that zeroes a whole-window buffer first; the surface is used up.
void appendRows(SDL_Surface* surface, std::vector<uint8_t>& rgba) {
    size_t row = static_cast<size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
        const auto* from = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        rgba.insert(rgba.end(), from, from + row);
    }
    SDL_FreeSurface(surface);
}

// The rasteriser reads the whole drawing again for each band (about 2 ms for the splash), so a
// band is worth a thread only when it is big, and more than four gain little. The count hangs on
// the size alone, so that a picture comes out the same pixels whatever else is decoded beside it.
int bandsFor(int width, int height) {
    constexpr long kMostBands = 4;
    constexpr long kLeastBandPixels = 128 * 1024;
    return static_cast<int>(std::clamp(static_cast<long>(width) * height / kLeastBandPixels, 1L, kMostBands));
}

SDL_Surface* rasteriseBand(const std::string& svg, const SvgRoot& root, int width, int height, Rows rows) {
    SDL_Surface* loaded = rasterise(bandSvg(svg, root, width, height, rows), width, rows.to - rows.from);
    return loaded ? toRgbaSized(loaded, width, rows.to - rows.from, true) : nullptr;
}

// A band in a thread of its own: ./run callgrind counts such threads by this function's name, so it
// stays a function of its own.
[[gnu::noinline]] void rasteriseBandAside(const std::string& svg, const SvgRoot& root, int width, int height, Rows rows,
                        SDL_Surface*& made) {
    made = rasteriseBand(svg, root, width, height, rows);
}

}  // namespace

bool rasteriseSvgInBands(const std::string& svg, int width, int height, int bands, std::vector<uint8_t>& rgba) {
    std::optional<SvgRoot> root = stretchableRoot(svg);
    if (!root) {
        SDL_Surface* loaded = rasterise(svg, width, height);
        SDL_Surface* surface = loaded ? toRgbaSized(loaded, width, height, true) : nullptr;
        if (!surface) return false;
        rgba.clear();
        rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        appendRows(surface, rgba);
        return true;
    }
    bands = std::clamp(bands, 1, std::max(1, height));
    std::vector<SDL_Surface*> made(static_cast<size_t>(bands), nullptr);
    auto rowsOf = [&](int k) { return Rows{height * k / bands, height * (k + 1) / bands}; };
    if (bands == 1) {
        made[0] = rasteriseBand(svg, *root, width, height, rowsOf(0));
    } else {
        std::vector<std::thread> helpers;
        for (int k = 0; k < bands; ++k)
            helpers.emplace_back(rasteriseBandAside, std::cref(svg), std::cref(*root), width, height, rowsOf(k),
                                 std::ref(made[static_cast<size_t>(k)]));
        for (auto& helper : helpers) helper.join();
    }
    if (!std::all_of(made.begin(), made.end(), [](SDL_Surface* s) { return s != nullptr; })) {
        for (SDL_Surface* surface : made) SDL_FreeSurface(surface);
        return false;
    }
    rgba.clear();
    rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (SDL_Surface* surface : made) appendRows(surface, rgba);
    return true;
}

namespace {

bool decodeImageFile(const std::filesystem::path& path, int width, int height, std::vector<uint8_t>& rgba) {
    if (path.extension() == ".svg")
        return rasteriseSvgInBands(fileText(path), width, height, bandsFor(width, height), rgba);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    SDL_Surface* surface = loaded ? toRgbaSized(loaded, width, height, false) : nullptr;
    if (!surface) return false;
    rgba.clear();
    rgba.reserve(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4);
    appendRows(surface, rgba);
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
