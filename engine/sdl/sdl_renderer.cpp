// The SDL_Renderer backend: pictures become textures on first use and are drawn as textured
// quads, so rotation and uneven scaling of any parent come out right. Textures go with their
// screen (engine/texture_cache.h), and the frames of a new screen's animations become textures
// before its first frame. From a frame's first picture that has no texture yet, the rest of the frame is
// drawn at its end, once the pictures it needs are decoded side by side.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/log.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {

// PNG bytes are gathered in memory and written with every error checked: SDL_image reports
// success even when the disk refuses the data (a full disk, /dev/full).
size_t appendToBuffer(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), from, from + size * count);
    return count;
}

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
    return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

bool writeWholeFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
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

class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* r, Size design) : renderer_(r), design_(design) {}

    void beginFrame() override {
        SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    void drawImage(Image& image, const Quad& q, Color3B tint, uint8_t opacity, bool additive) override {
        if (!deferred_.empty() || !textures_.has(image)) {
            deferred_.push_back({Ref<Image>(&image), q, {}, tint, opacity, additive});
            return;
        }
        drawNow(image, q, tint, opacity, additive);
    }

    void fillRect(const Rect& r, Color3B c, uint8_t opacity) override {
        if (!deferred_.empty()) {
            deferred_.push_back({nullptr, {}, r, c, opacity, false});
            return;
        }
        fillNow(r, c, opacity);
    }

    void endFrame() override {
        if (deferred_.empty()) return;
        std::vector<Image*> unmade;
        for (const auto& d : deferred_)
            if (d.image && !textures_.has(*d.image)) unmade.push_back(d.image.get());
        Image::decodeFiles(unmade);
        for (const auto& d : deferred_)
            d.image ? drawNow(*d.image, d.quad, d.color, d.opacity, d.additive) : fillNow(d.rect, d.color, d.opacity);
        deferred_.clear();
    }

    // The textures of the screen that went go (see TextureCache); the pictures to preload that
    // the new one holds (its animations' frames) are made textures now, decoded side by side.
    void screenChanged() override {
        textures_.screenChanged();
        std::vector<Ref<Image>> inUse = Assets::preloadedPictures();
        std::vector<Image*> unmade;
        for (const auto& image : inUse)
            if (!textures_.has(*image)) unmade.push_back(image.get());
        Image::decodeFiles(unmade);
        for (Image* image : unmade) textureFor(*image);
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
    // A draw kept for the end of the frame.
    struct Deferred {
        Ref<Image> image;  // null for a filled rectangle
        Quad quad;
        Rect rect;
        Color3B color;
        uint8_t opacity;
        bool additive;
    };

    void drawNow(Image& image, const Quad& q, Color3B tint, uint8_t opacity, bool additive) {
        SDL_Texture* tex = textureFor(image);
        if (!tex) return;
        SDL_SetTextureBlendMode(tex, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        if (drawAsRectangle(tex, image, q, tint, opacity)) return;
        SDL_Color color{tint.r, tint.g, tint.b, opacity};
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

    void fillNow(const Rect& r, Color3B c, uint8_t opacity) {
        SDL_FPoint a = toPixels({r.minX(), r.maxY()});
        SDL_FPoint b = toPixels({r.maxX(), r.minY()});
        SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, opacity);
        SDL_RenderFillRectF(renderer_, &rect);
    }

    // A quad that is a (possibly turned or mirrored) rectangle is drawn with RenderCopyEx, which
    // every SDL backend samples exactly; only skewed quads need general triangles.
    bool drawAsRectangle(SDL_Texture* tex, Image& image, const Quad& q, Color3B tint, uint8_t opacity) {
        SDL_FPoint p0 = toPixels(q.corners[0]), p1 = toPixels(q.corners[1]), p3 = toPixels(q.corners[3]);
        float ax = p1.x - p0.x, ay = p1.y - p0.y;  // along the bottom edge
        float bx = p3.x - p0.x, by = p3.y - p0.y;  // up the left edge
        float w = std::hypot(ax, ay), h = std::hypot(bx, by);
        if (w < 1e-3f || h < 1e-3f) return true;
        if (std::fabs(ax * bx + ay * by) > 1e-3f * w * h) return false;
        // On screen y points down, so an unmirrored picture has its left edge turning anticlockwise.
        bool mirrored = ax * by - ay * bx > 0;
        float lo = std::min(q.u0, q.u1), hi = std::max(q.u0, q.u1);
        bool flip = (q.u0 > q.u1) != mirrored;
        SDL_Rect src{static_cast<int>(std::lround(lo * image.width())), static_cast<int>(std::lround(q.v0 * image.height())),
                     static_cast<int>(std::lround((hi - lo) * image.width())),
                     static_cast<int>(std::lround((q.v1 - q.v0) * image.height()))};
        if (src.w <= 0 || src.h <= 0) return true;
        float cx = (p1.x + p3.x) * 0.5f, cy = (p1.y + p3.y) * 0.5f;
        SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
        double angle = std::atan2(ay, ax) * 180.0 / 3.14159265358979323846;
        if (mirrored) angle = std::atan2(-ay, -ax) * 180.0 / 3.14159265358979323846;
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, opacity);
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return true;
    }

    SDL_FPoint toPixels(Vec2 p) const {
        return {p.x * static_cast<float>(outW_) / design_.width,
                static_cast<float>(outH_) - p.y * static_cast<float>(outH_) / design_.height};
    }

    SDL_Texture* textureFor(Image& image) { return textures_.find(image, [this](Image& i) { return makeTexture(i); }); }

    SDL_Texture* makeTexture(Image& image) {
        const auto& px = image.pixels();
        if (px.empty()) return nullptr;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                 image.width(), image.height());
        if (!texture) return nullptr;
        SDL_UpdateTexture(texture, nullptr, px.data(), image.width() * 4);
        // The texture has its own copy: a full-window picture would otherwise be held twice.
        image.releasePixels();
        return texture;
    }

    SDL_Renderer* renderer_;
    Size design_;
    int outW_ = 1, outH_ = 1;
    TextureCache<SDL_Texture*> textures_{SDL_DestroyTexture, kTextureBudgetBytes};
    std::vector<Deferred> deferred_;
};

// SDL's software renderer drawing into a picture of its own.
class OffscreenRenderer : public Renderer {
public:
    OffscreenRenderer(SDL_Surface* target, SDL_Renderer* soft, Size design)
        : target_(target), soft_(soft), inner_(std::make_unique<SdlRenderer>(soft, design)) {}
    ~OffscreenRenderer() override {
        inner_.reset();  // its textures go before the renderer that made them
        SDL_DestroyRenderer(soft_);
        SDL_FreeSurface(target_);
    }
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    void beginFrame() override { inner_->beginFrame(); }
    void drawImage(Image& image, const Quad& quad, Color3B tint, uint8_t opacity, bool additive) override {
        inner_->drawImage(image, quad, tint, opacity, additive);
    }
    void fillRect(const Rect& designRect, Color3B color, uint8_t opacity) override {
        inner_->fillRect(designRect, color, opacity);
    }
    void endFrame() override {
        inner_->endFrame();
        SDL_RenderPresent(soft_);
    }
    bool saveScreenshot(const std::filesystem::path& file) override { return savePng(target_, file); }
    void screenChanged() override { inner_->screenChanged(); }

private:
    SDL_Surface* target_;
    SDL_Renderer* soft_;
    std::unique_ptr<SdlRenderer> inner_;
};

// Pictures and textures of a megabyte and more are mapped from the system and given back whole
// when they go. Left to itself, glibc raises that threshold once such a buffer is freed, and
// later pictures, decoded on several threads, come from heaps that keep what a screen let go of.
void giveLargeBuffersBack() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;
    (void)set;
#endif
}

}  // namespace

std::unique_ptr<Renderer> createSdlRenderer(SDL_Renderer* sdlRenderer, Size designSize, uint32_t) {
    giveLargeBuffersBack();
    return std::make_unique<SdlRenderer>(sdlRenderer, designSize);
}

std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height, Size designSize) {
    giveLargeBuffersBack();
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
