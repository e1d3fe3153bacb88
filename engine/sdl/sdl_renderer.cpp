// The SDL_Renderer backend. A frame's draws are kept until its end and drawn then:
// - a picture becomes a texture when first drawn, rasterised at the size its layer shows it (at
//   most its own), in the pixel layout of the output, so that a picture shown at that size is
//   copied, the cheapest draw a software renderer has; a picture of one colour is drawn as a
//   filled rectangle. The pictures of a frame that have no texture yet are decoded side by side,
//   and the frames of a new screen's animations with them in its first frame.
// - the leading draws that are the same as the last frame's are composed into one opaque texture
//   of the output's size, so that a frame starts with one copy of it, until one of them changes.
// - the last frame is kept whole, and only the boxes where draws came, went or changed are drawn
//   again (every draw that touches them, clipped to them), unless that touches as many pixels as
//   drawing the whole frame (then drawn straight onto the output, where the last one was too). A
//   change under the opaque middle of a picture that stayed over it shows nowhere: it is left out.
// Quads are drawn as textured triangles where they are sheared, so rotation and uneven scaling of
// any parent come out right. Textures go with their screen (engine/texture_cache.h), and what the
// screen let go of goes back to the system.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/composed_lead.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {

// PNG bytes are gathered in memory and written with every error checked: SDL_image reports
// success even when the disk refuses the data (a full disk, /dev/full).
size_t appendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    // The stream's data1 field holds the vector encodePng put there. SDL expects the number of
    // objects written, not bytes, so count is returned.
    auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

// Builds a write-only memory stream over bytes, which stays the caller's. Size, seek and read
// answer with failure values, as the stream can only be appended to.
bool encodePng(SDL_Surface* surface, std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->write = appendToBuffer;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    rw->hidden.unknown.data1 = &bytes;
    // The final 1 has SDL_image close the stream, which runs the close function above and frees
    // the SDL_RWops.
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

bool writeWholeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Buffered data may reach the disk only at the flush or the close, so both results count. Each
    // call stands left of its &&, so the file is flushed and closed even after a failed write.
    written = std::fflush(out) == 0 && written;
    return std::fclose(out) == 0 && written;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
    std::vector<uint8_t> bytes;
    if (!encodePng(surface, bytes)) {
        warn("screenshot " + quote(file) + " could not be encoded: " + IMG_GetError());
        return false;
    }
    if (!writeWholeFile(file, bytes)) {
        warn("screenshot " + quote(file) + " could not be written: " + std::strerror(errno));
        return false;
    }
    return true;
}

// Room for the textures of a few screens that keep pictures they do not draw.
constexpr size_t kTextureBudgetBytes = size_t(96) << 20;
// Decoding this much leaves buffers worth giving back to the system.
constexpr size_t kGiveBackBytes = size_t(1) << 20;

// What a picture became: a texture of its pixels at the raster size, or, for a picture of one
// colour, that colour (with a texture of one pixel for the draws that are not upright rectangles).
struct Raster {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool solid = false;
    int opaqueInset = -1;  // how far in from its edges every pixel's alpha is 255 (-1: nowhere)
    SDL_Color colour{};
    explicit operator bool() const { return texture != nullptr; }
};

void destroyRaster(Raster raster) { SDL_DestroyTexture(raster.texture); }

// A draw kept for the end of the frame.
struct Draw {
    Ref<Image> image;  // null for a filled rectangle
    Quad quad;
    Rect rect;
    Color3B colour;
    uint8_t opacity;
    bool additive;

    bool operator==(const Draw& o) const {
        if (image.get() != o.image.get() || !(colour == o.colour) || opacity != o.opacity || additive != o.additive)
            return false;
        if (!image) return rect.origin == o.rect.origin && rect.size == o.rect.size;
        for (int i = 0; i < 4; ++i)
            if (!(quad.corners[i] == o.quad.corners[i])) return false;
        return quad.u0 == o.quad.u0 && quad.v0 == o.quad.v0 && quad.u1 == o.quad.u1 && quad.v1 == o.quad.v1;
    }
};

// A rectangle of output pixels, [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool holds(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    Box joined(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    Box cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    SDL_Rect rect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// The parts of the output a frame changed: boxes that do not meet (two that meet become one), a
// few at most (past that, the box around them all).
class Damage {
public:
    void add(Box b) {
        if (b.empty()) return;
        for (size_t i = 0; i < boxes_.size();) {
            if (!boxes_[i].meets(b)) {
                ++i;
                continue;
            }
            b = b.joined(boxes_[i]);
            boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
        boxes_.push_back(b);
        if (boxes_.size() <= kMostBoxes) return;
        Box all = boxes_.front();
        for (const Box& other : boxes_) all = all.joined(other);
        boxes_.assign(1, all);
    }
    // The boxes that meet b without holding it.
    std::vector<Box> cutting(const Box& b) const {
        std::vector<Box> cut;
        for (const Box& d : boxes_)
            if (d.meets(b) && !d.holds(b)) cut.push_back(d);
        return cut;
    }
    long area() const {
        long a = 0;
        for (const Box& b : boxes_) a += b.area();
        return a;
    }
    const std::vector<Box>& boxes() const { return boxes_; }

private:
    static constexpr size_t kMostBoxes = 16;
    std::vector<Box> boxes_;
};

// The draws of a frame that hide what is under them, in drawing order, each with the box it hides.
// Few draws do (an opaque background, a panel), so asking what covers a box looks at those alone,
// not at every draw above it: a frame of thousands of sprites asks it thousands of times.
class Covers {
public:
    void clear() { covers_.clear(); }
    void swap(Covers& other) { covers_.swap(other.covers_); }
    void add(size_t draw, const Box& box) {
        if (!box.empty()) covers_.push_back({draw, box});
    }
    // Whether a draw above the given one (that stayed, when the draws that changed are given) puts
    // its own pixels over the whole box, so that what the given draw does there never shows.
    bool above(size_t draw, const Box& box, const std::vector<bool>* changed) const {
        auto c = std::upper_bound(covers_.begin(), covers_.end(), draw,
                                  [](size_t d, const Cover& cover) { return d < cover.draw; });
        for (; c != covers_.end(); ++c)
            if (c->box.holds(box) && !(changed && (*changed)[c->draw])) return true;
        return false;
    }

private:
    struct Cover {
        size_t draw;
        Box box;
    };
    std::vector<Cover> covers_;
};

// Which draws of each frame have no counterpart in the other: what is left of both lists once
// their longest common run of draws in order (what stayed) is taken out. Past a size where that
// is not worth finding, every draw between the frames' shared start and end counts as changed.
void unmatched(const std::vector<Draw>& a, const std::vector<Draw>& b, std::vector<bool>& aChanged,
               std::vector<bool>& bChanged) {
    aChanged.assign(a.size(), false);
    bChanged.assign(b.size(), false);
    size_t lead = sharedLead(a, b), tail = 0;
    while (tail < a.size() - lead && tail < b.size() - lead && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    const size_t n = a.size() - lead - tail, m = b.size() - lead - tail;
    if (n * m > 65536) {
        std::fill(aChanged.begin() + static_cast<std::ptrdiff_t>(lead), aChanged.end() - static_cast<std::ptrdiff_t>(tail), true);
        std::fill(bChanged.begin() + static_cast<std::ptrdiff_t>(lead), bChanged.end() - static_cast<std::ptrdiff_t>(tail), true);
        return;
    }
    // common[i][j]: the longest common run of a[lead + i..] and b[lead + j..] within the middle.
    std::vector<uint16_t> common((n + 1) * (m + 1), 0);
    auto at = [m](size_t i, size_t j) { return i * (m + 1) + j; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            common[at(i, j)] = a[lead + i] == b[lead + j] ? static_cast<uint16_t>(common[at(i + 1, j + 1)] + 1)
                                                          : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
    size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[lead + i] == b[lead + j]) {
            ++i;
            ++j;
        } else if (j == m || (i < n && common[at(i + 1, j)] >= common[at(i, j + 1)])) {
            aChanged[lead + i++] = true;
        } else {
            bChanged[lead + j++] = true;
        }
    }
}

// The output's pixel format: the one given, else the window's, else the usual one.
Uint32 outputFormatOf(SDL_Renderer* renderer, uint32_t given) {
    if (given != SDL_PIXELFORMAT_UNKNOWN) return given;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
    if (window) format = SDL_GetWindowPixelFormat(window);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    return format;
}

// RGBA bytes turned into the layout of ARGB8888 (BGRA bytes), in place.
void swapRedAndBlue(std::vector<uint8_t>& px) {
    for (size_t i = 0; i + 3 < px.size(); i += 4) std::swap(px[i], px[i + 2]);
}

// How far in from the edges of a picture every pixel is opaque, the same on each side (rounded
// corners, a soft rim); -1 when not even its middle is.
int opaqueInset(const std::vector<uint8_t>& px, int width, int height) {
    int inset = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + 3] != 255)
                inset = std::max(inset, std::min({x, y, width - 1 - x, height - 1 - y}) + 1);
    return 2 * inset < std::min(width, height) ? inset : -1;
}

bool oneColour(const std::vector<uint8_t>& px) {
    if (px.size() < 4) return false;
    uint32_t first = 0;
    std::memcpy(&first, px.data(), 4);
    for (size_t i = 4; i + 3 < px.size(); i += 4) {
        uint32_t next = 0;
        std::memcpy(&next, px.data() + i, 4);
        if (next != first) return false;
    }
    return true;
}

uint8_t times(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Where a quad lands on the output: an upright rectangle, one turned or mirrored, or a sheared one.
struct Placement {
    bool empty = false, sheared = false, flip = false;
    float cx = 0, cy = 0, width = 0, height = 0;
    double angle = 0;
    bool upright() const { return !sheared && !flip && angle == 0; }
};

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* r, Size design, Uint32 outputFormat)
        : renderer_(r), design_(design), outputFormat_(outputFormat), textureFormat_(textureFormatMatching(outputFormat)) {}
    ~SdlRenderer() override {
        for (SDL_Texture* texture : {layers_, frameTexture_})
            if (texture) SDL_DestroyTexture(texture);
    }
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override {
        int w = 1, h = 1;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        if (w != outW_ || h != outH_) outputResized(w, h);
        frame_.clear();
        frameLayer_.reset();
    }

    void drawImage(Image& image, const Quad& q, Color3B tint, uint8_t opacity, bool additive) override {
        if (!frameLayer_) frameLayer_ = layerScale();
        if (!textures_.has(image)) rasterAtLayer(image, layerScale());
        frame_.push_back({Ref<Image>(&image), q, {}, tint, opacity, additive});
    }

    void fillRect(const Rect& r, Color3B c, uint8_t opacity) override {
        frame_.push_back({nullptr, {}, r, c, opacity, false});
    }

    void endFrame() override {
        makeTextures();
        const size_t composed = compose();
        frameBoxes_.clear();
        frameCovers_.clear();
        for (size_t i = 0; i < frame_.size(); ++i) {
            frameBoxes_.push_back(boxOf(frame_[i]));
            frameCovers_.add(i, coverOf(frame_[i]));
        }
        drawFrame(composed);
        previous_.swap(frame_);
        previousBoxes_.swap(frameBoxes_);
        previousCovers_.swap(frameCovers_);
        frame_.clear();
        if (giveBackDue_) giveMemoryBack();
        giveBackDue_ = false;
    }

    // The textures of the screen that went go (see TextureCache); the new screen's animation
    // frames are made textures with its first frame, after which the memory both let go of goes
    // back to the system.
    void screenChanged() override {
        composed_.clear();
        previous_.clear();
        previousBoxes_.clear();
        previousCovers_.clear();
        frame_.clear();
        textures_.screenChanged();
        preloadDue_ = true;
        giveBackDue_ = true;
    }

    bool saveScreenshot(const std::filesystem::path& file) override {
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, outW_, outH_, 32, SDL_PIXELFORMAT_ABGR8888);
        if (!shot) return false;
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels, shot->pitch) == 0 &&
                  savePng(shot, file);
        SDL_FreeSurface(shot);
        return ok;
    }

private:
    static void giveMemoryBack() {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }

    // Rasters are made for one output size: another size makes them anew, the animations' frames
    // with the next frame.
    void outputResized(int w, int h) {
        outW_ = w;
        outH_ = h;
        composed_.clear();
        previous_.clear();
        previousBoxes_.clear();
        previousCovers_.clear();
        textures_.clear();
        preloadDue_ = true;
        for (SDL_Texture** texture : {&layers_, &frameTexture_}) {
            if (*texture) SDL_DestroyTexture(*texture);
            *texture = nullptr;
        }
    }

    // The size the picture shows at in a layer of that scale, at most its own.
    void rasterAtLayer(Image& image, Vec2 layer) const {
        auto shown = [](int own, float scale, int output, float design) {
            long pixels = std::lround(static_cast<float>(own) * scale * static_cast<float>(output) / design);
            return static_cast<int>(std::clamp<long>(pixels, 1, own));
        };
        image.setRasterSize(shown(image.width(), layer.x, outW_, design_.width),
                           shown(image.height(), layer.y, outH_, design_.height));
    }

    // Every picture of the frame has its texture before anything is drawn, and after a screen
    // change so do the pictures its animations will show (in the layer of its first picture).
    void makeTextures() {
        std::vector<Image*> unmade;
        for (const Draw& d : frame_)
            if (d.image && !textures_.has(*d.image)) unmade.push_back(d.image.get());
        std::vector<Ref<Image>> preloaded;
        if (preloadDue_) {
            preloaded = Assets::preloadedPictures();
            for (const auto& image : preloaded) {
                if (textures_.has(*image)) continue;
                rasterAtLayer(*image, frameLayer_.value_or(Vec2{1, 1}));
                unmade.push_back(image.get());
            }
            preloadDue_ = false;
        }
        if (unmade.empty()) return;
        Image::decodeFiles(unmade);
        size_t decoded = 0;
        for (Image* image : unmade) {
            textureFor(*image);
            decoded += static_cast<size_t>(image->rasterWidth()) * static_cast<size_t>(image->rasterHeight()) * 4;
        }
        if (decoded >= kGiveBackBytes) giveBackDue_ = true;
    }

    Raster textureFor(Image& image) { return textures_.find(image, [this](Image& i) { return makeTexture(i); }); }

    Raster makeTexture(Image& image) {
        std::vector<uint8_t> px = image.takePixels();
        Raster raster;
        raster.width = image.rasterWidth();
        raster.height = image.rasterHeight();
        if (px.size() != static_cast<size_t>(raster.width) * static_cast<size_t>(raster.height) * 4) return {};
        int width = raster.width, height = raster.height;
        raster.opaqueInset = opaqueInset(px, width, height);
        if (oneColour(px)) {
            raster.solid = true;
            raster.colour = {px[0], px[1], px[2], px[3]};
            px.resize(4);
            width = height = 1;
        }
        if (textureFormat_ == SDL_PIXELFORMAT_ARGB8888) swapRedAndBlue(px);
        raster.texture = SDL_CreateTexture(renderer_, textureFormat_, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!raster.texture) return {};
        SDL_UpdateTexture(raster.texture, nullptr, px.data(), width * 4);
        return raster;
    }

    // How many of this frame's leading draws the composed texture holds (engine/composed_lead.h).
    size_t compose() {
        return composeLead(frame_, previous_, composed_, [this](size_t from, size_t to) {
            if (!layers_ && !makeLayers()) return false;
            SDL_SetRenderTarget(renderer_, layers_);
            if (from == 0) {
                SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
                SDL_RenderClear(renderer_);
            }
            for (size_t i = from; i < to; ++i) drawNow(frame_[i]);
            SDL_SetRenderTarget(renderer_, nullptr);
            return true;
        });
    }

    // The composed layers and the last frame have the output's own format, so that drawing into
    // them is drawing onto the output and each copy back is exact.
    SDL_Texture* makeOutputTexture() {
        if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, outputFormat_, SDL_TEXTUREACCESS_TARGET, outW_, outH_);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        return texture;
    }
    bool makeLayers() { return (layers_ = makeOutputTexture()) != nullptr; }
    bool makeFrameTexture() {
        kept_ = false;
        return (frameTexture_ = makeOutputTexture()) != nullptr;
    }

    // A frame is drawn into the kept last frame, only its changed boxes again, and copied out. One
    // that changed too much to draw only its boxes is drawn whole: straight onto the output when
    // the last frame was drawn so too, as a screen that changes all over does frame after frame,
    // else into the kept frame (as is the one after the last drawn straight out).
    void drawFrame(size_t composed) {
        const Box whole{0, 0, outW_, outH_};
        std::optional<Damage> damage = changedBoxes(composed);
        if ((!damage && !kept_) || (!frameTexture_ && !makeFrameTexture())) {
            drawOver(whole, composed);
            kept_ = false;
            return;
        }
        SDL_SetRenderTarget(renderer_, frameTexture_);
        if (damage && kept_) {
            drawBoxes(*damage, composed);
        } else {
            drawOver(whole, composed);
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
        kept_ = true;
    }

    // The boxes where a draw came, went or changed since the last frame, grown so that a draw that
    // is not a plain copy or fill, whose pixels a clip could shift, is never cut by one (its box
    // joins them whole); none when drawing them, with every draw that touches them clipped to them,
    // would touch no fewer pixels than drawing the whole frame.
    std::optional<Damage> changedBoxes(size_t composed) {
        const Box whole{0, 0, outW_, outH_};
        if (previous_.empty()) return std::nullopt;
        std::vector<bool> gone, came;
        unmatched(previous_, frame_, gone, came);
        Damage damage;
        for (size_t i = 0; i < previous_.size(); ++i)
            if (gone[i] && !previousCovers_.above(i, previousBoxes_[i], &gone)) damage.add(previousBoxes_[i]);
        for (size_t i = 0; i < frame_.size(); ++i)
            if (came[i] && !frameCovers_.above(i, frameBoxes_[i], &came)) damage.add(frameBoxes_[i]);
        for (bool grown = true; grown;) {
            grown = false;
            for (size_t i = 0; i < frame_.size(); ++i) {
                if (!cutWhereItShows(damage, i) || copiedExactly(frame_[i])) continue;
                damage.add(frameBoxes_[i]);
                grown = true;
            }
        }
        if (pixelsToDraw(damage.boxes(), composed) >= pixelsToDraw({whole}, composed)) return std::nullopt;
        return damage;
    }

    void drawBoxes(const Damage& damage, size_t composed) {
        for (const Box& box : damage.boxes()) {
            SDL_Rect clip = box.rect();
            SDL_RenderSetClipRect(renderer_, &clip);
            drawOver(box, composed);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
    }

    // Whether a box cuts through the i-th draw where it is not covered by a draw above it.
    bool cutWhereItShows(const Damage& damage, size_t i) const {
        const Box& box = frameBoxes_[i];
        for (const Box& d : damage.cutting(box))
            if (!frameCovers_.above(i, d.cut(box), nullptr)) return true;
        return false;
    }

    // The pixels drawing these boxes over would touch: each box's start (the composed layers or
    // black) and the part of every draw in it. Drawing the boxes rather than the whole frame is
    // worth it while they touch fewer, however much of the frame they cover.
    long pixelsToDraw(const std::vector<Box>& boxes, size_t composed) const {
        long pixels = 0;
        for (const Box& box : boxes) {
            pixels += box.area();
            for (size_t i = composed; i < frameBoxes_.size(); ++i) pixels += frameBoxes_[i].cut(box).area();
        }
        return pixels;
    }

    // The frame's draws that touch the box, from the composed layers (or black) up.
    void drawOver(const Box& box, size_t composed) {
        SDL_Rect rect = box.rect();
        if (composed > 0) {
            SDL_RenderCopy(renderer_, layers_, &rect, &rect);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &rect);
        }
        for (size_t i = composed; i < frame_.size(); ++i)
            if (frameBoxes_[i].meets(box)) drawNow(frame_[i]);
    }

    // The output pixels a draw can touch.
    Box boxOf(const Draw& d) const {
        const Quad rect{{d.rect.origin, {d.rect.maxX(), d.rect.maxY()}, d.rect.origin, d.rect.origin}};
        const Quad& q = d.image ? d.quad : rect;
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 corner : q.corners) {
            SDL_FPoint p = toPixels(corner);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        // A pixel of sampling on each side, and one for rounding.
        auto lo = [](float v, int limit) { return std::clamp(static_cast<int>(std::floor(v)) - 2, 0, limit); };
        auto hi = [](float v, int limit) { return std::clamp(static_cast<int>(std::ceil(v)) + 2, 0, limit); };
        return {lo(x0, outW_), lo(y0, outH_), hi(x1, outW_), hi(y1, outH_)};
    }

    // Drawn the same inside any clip: a fill, or a picture copied at the size it was made at.
    bool copiedExactly(const Draw& d) {
        if (!d.image) return true;
        Raster raster = textureFor(*d.image);
        Placement p = place(d.quad);
        if (!raster || p.empty) return true;
        if (!p.upright()) return false;
        return raster.solid || shownAtRasterSize(p, sourceRect(raster, d.quad));
    }

    // The output pixels a draw sets whatever was under them: those of the opaque middle of a
    // whole picture copied at its size at full opacity, which blending leaves as they are (none
    // for any other draw).
    Box coverOf(const Draw& d) {
        if (!d.image || d.opacity != 255 || d.additive) return {};
        Raster raster = textureFor(*d.image);
        Placement p = place(d.quad);
        if (!raster || raster.solid || raster.opaqueInset < 0 || p.empty || !p.upright()) return {};
        SDL_Rect src = sourceRect(raster, d.quad);
        if (src.x != 0 || src.y != 0 || src.w != raster.width || src.h != raster.height || !shownAtRasterSize(p, src))
            return {};
        SDL_Rect dst = copiedTo(p, src);
        const int in = raster.opaqueInset;
        return Box{dst.x + in, dst.y + in, dst.x + dst.w - in, dst.y + dst.h - in}.cut({0, 0, outW_, outH_});
    }

    static SDL_Rect copiedTo(const Placement& p, const SDL_Rect& src) {
        return {static_cast<int>(std::lround(p.cx - static_cast<float>(src.w) * 0.5f)),
                static_cast<int>(std::lround(p.cy - static_cast<float>(src.h) * 0.5f)), src.w, src.h};
    }

    static bool shownAtRasterSize(const Placement& p, const SDL_Rect& src) {
        return std::fabs(p.width - static_cast<float>(src.w)) < 0.5f && std::fabs(p.height - static_cast<float>(src.h)) < 0.5f;
    }

    void drawNow(const Draw& d) {
        if (!d.image) return fillNow(d.rect, d.colour, d.opacity);
        Raster raster = textureFor(*d.image);
        if (!raster) return;
        Placement p = place(d.quad);
        if (p.empty) return;
        if (raster.solid && p.upright()) return fillSolid(raster, d, p);
        SDL_SetTextureBlendMode(raster.texture, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (p.sheared) return drawTriangles(raster.texture, d);
        SDL_Rect src = raster.solid ? SDL_Rect{0, 0, 1, 1} : sourceRect(raster, d.quad);
        if (src.w <= 0 || src.h <= 0) return;
        SDL_SetTextureColorMod(raster.texture, d.colour.r, d.colour.g, d.colour.b);
        SDL_SetTextureAlphaMod(raster.texture, d.opacity);
        // Shown at the size it was rasterised at: copied, pixel for pixel, and an opaque picture
        // shown whole without blending, which gives the same pixels.
        if (p.upright() && shownAtRasterSize(p, src)) {
            if (coversWhatIsUnder(d, raster)) SDL_SetTextureBlendMode(raster.texture, SDL_BLENDMODE_NONE);
            SDL_Rect dst = copiedTo(p, src);
            SDL_RenderCopy(renderer_, raster.texture, &src, &dst);
            return;
        }
        SDL_FRect dst{p.cx - p.width * 0.5f, p.cy - p.height * 0.5f, p.width, p.height};
        SDL_RenderCopyExF(renderer_, raster.texture, &src, &dst, p.angle, nullptr,
                          p.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }

    static bool coversWhatIsUnder(const Draw& d, const Raster& raster) {
        return raster.opaqueInset == 0 && !raster.solid && d.opacity == 255 && !d.additive;
    }

    // The quad's part of the picture, in the raster's pixels.
    static SDL_Rect sourceRect(const Raster& raster, const Quad& q) {
        auto at = [](float f, int size) { return static_cast<int>(std::lround(f * static_cast<float>(size))); };
        float lo = std::min(q.u0, q.u1), hi = std::max(q.u0, q.u1);
        return {at(lo, raster.width), at(q.v0, raster.height), at(hi - lo, raster.width), at(q.v1 - q.v0, raster.height)};
    }

    void fillSolid(const Raster& raster, const Draw& d, const Placement& p) {
        uint8_t alpha = times(raster.colour.a, d.opacity);
        if (alpha == 0) return;
        SDL_FRect rect{p.cx - p.width * 0.5f, p.cy - p.height * 0.5f, p.width, p.height};
        SDL_SetRenderDrawBlendMode(renderer_, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, times(raster.colour.r, d.colour.r), times(raster.colour.g, d.colour.g),
                               times(raster.colour.b, d.colour.b), alpha);
        SDL_RenderFillRectF(renderer_, &rect);
    }

    void fillNow(const Rect& r, Color3B c, uint8_t opacity) {
        SDL_FPoint a = toPixels({r.minX(), r.maxY()});
        SDL_FPoint b = toPixels({r.maxX(), r.minY()});
        SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, opacity);
        SDL_RenderFillRectF(renderer_, &rect);
    }

    // A quad that is a (possibly turned or mirrored) rectangle is drawn as a copy, which every SDL
    // backend samples exactly; only a sheared quad needs general triangles.
    Placement place(const Quad& q) const {
        Placement p;
        SDL_FPoint p0 = toPixels(q.corners[0]), p1 = toPixels(q.corners[1]), p3 = toPixels(q.corners[3]);
        float ax = p1.x - p0.x, ay = p1.y - p0.y;  // along the bottom edge
        float bx = p3.x - p0.x, by = p3.y - p0.y;  // up the left edge
        p.width = std::hypot(ax, ay);
        p.height = std::hypot(bx, by);
        if (p.width < 1e-3f || p.height < 1e-3f) {
            p.empty = true;
            return p;
        }
        if (std::fabs(ax * bx + ay * by) > 1e-3f * p.width * p.height) {
            p.sheared = true;
            return p;
        }
        // On screen y points down, so an unmirrored picture has its left edge turning anticlockwise.
        bool mirrored = ax * by - ay * bx > 0;
        p.flip = (q.u0 > q.u1) != mirrored;
        p.cx = (p1.x + p3.x) * 0.5f;
        p.cy = (p1.y + p3.y) * 0.5f;
        p.angle = (mirrored ? std::atan2(-ay, -ax) : std::atan2(ay, ax)) * 180.0 / 3.14159265358979323846;
        if (std::fabs(p.angle) < 1e-3) p.angle = 0;  // float noise of an unturned parent
        return p;
    }

    void drawTriangles(SDL_Texture* tex, const Draw& d) {
        const Quad& q = d.quad;
        SDL_Color color{d.colour.r, d.colour.g, d.colour.b, d.opacity};
        const float us[4] = {q.u0, q.u1, q.u1, q.u0};
        const float vs[4] = {q.v1, q.v1, q.v0, q.v0};
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            v[i].position = toPixels(q.corners[i]);
            v[i].color = color;
            v[i].tex_coord = {us[i], vs[i]};
        }
        static const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, tex, v, 4, indices, 6);
    }

    // Each axis is scaled on its own and y is turned over: with a 100x50 design on 200x200 pixels,
    // the point (10, 10) lands at (20, 160).
    SDL_FPoint toPixels(Vec2 p) const {
        return {p.x * static_cast<float>(outW_) / design_.width,
                static_cast<float>(outH_) - p.y * static_cast<float>(outH_) / design_.height};
    }

    SDL_Renderer* renderer_;
    Size design_;
    Uint32 outputFormat_;
    Uint32 textureFormat_;
    int outW_ = 0, outH_ = 0;
    TextureCache<Raster> textures_{destroyRaster, kTextureBudgetBytes};
    std::vector<Draw> frame_;     // this frame's draws, drawn at its end
    std::vector<Draw> previous_;  // the last frame's
    std::vector<Draw> composed_;  // the draws the composed layers hold
    std::vector<Box> frameBoxes_;     // where each of this frame's draws lands
    std::vector<Box> previousBoxes_;  // and the last frame's
    Covers frameCovers_;     // where this frame's draws hide what is under them
    Covers previousCovers_;  // and the last frame's
    SDL_Texture* layers_ = nullptr;
    SDL_Texture* frameTexture_ = nullptr;  // a frame drawn
    bool kept_ = false;                    // frameTexture_ holds the last frame
    std::optional<Vec2> frameLayer_;  // the layer of the frame's first picture
    bool preloadDue_ = true;
    bool giveBackDue_ = false;
};

// The surface and software renderer an offscreen renderer draws with: a base of it, so that they
// are made before its textures and go after them.
struct OffscreenTarget {
    OffscreenTarget(SDL_Surface* s, SDL_Renderer* r) : surface(s), soft(r) {}
    ~OffscreenTarget() {
        SDL_DestroyRenderer(soft);
        SDL_FreeSurface(surface);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* soft;
};

// SDL's software renderer drawing into a picture of its own.
class OffscreenRenderer : private OffscreenTarget, public SdlRenderer {
public:
    OffscreenRenderer(SDL_Surface* target, SDL_Renderer* soft, Size design)
        : OffscreenTarget(target, soft), SdlRenderer(soft, design, target->format->format) {}

    void endFrame() override {
        SdlRenderer::endFrame();
        SDL_RenderPresent(soft);
    }
    bool saveScreenshot(const std::filesystem::path& file) override { return savePng(surface, file); }
};

// Pictures are decoded on several threads, and glibc gives each its own heap, whose free top it
// keeps however much it holds; with one heap for all, what a screen and its decoding let go of is
// given back whole (malloc_trim), while the renderer's temporary surfaces still reuse the heap.
void oneHeapForAllThreads() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_ARENA_MAX, 1) == 1;
    (void)set;
#endif
}

}  // namespace

uint32_t textureFormatMatching(uint32_t outputFormat) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(outputFormat, &bpp, &r, &g, &b, &a);
    return r == 0x000000ff ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888;
}

std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* sdlRenderer, Size designSize, uint32_t surfaceFormat) {
    oneHeapForAllThreads();
    return std::make_unique<SdlRenderer>(sdlRenderer, designSize, outputFormatOf(sdlRenderer, surfaceFormat));
}

std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height, Size designSize) {
    oneHeapForAllThreads();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* soft = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!soft) {
        warn(std::string("no offscreen renderer: ") + SDL_GetError());
        if (target) SDL_FreeSurface(target);
        return nullptr;
    }
    return std::make_unique<OffscreenRenderer>(target, soft, designSize);
}

}  // namespace engine
