/*
 * Replays recorded frames through bare SDL calls, with the costly preparation done once in the
 * constructor. The steps there depend on each other: the design-to-pixel scale comes first, then
 * the display sizes measured with it, then the pictures loaded at those sizes, and last the
 * composed texture, which is drawn with those pictures. After that drawNext lays down the composed
 * texture and sends the rest of the frame through draw, which picks a fill, a copy or two
 * triangles from the shape of the quad. The composed texture and the shared count go together:
 * without the texture the count is zero, so a frame is drawn from its first draw.
 */
#include "bench/plain_frames.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/sdl/sdl_backends.h"

namespace bench {

namespace {

// Floats are compared exactly, so a picture that moves by the smallest step counts as a different
// draw and ends the shared lead.
bool sameQuad(const engine::Quad& a, const engine::Quad& b) {
    for (int i = 0; i < 4; ++i)
        if (!(a.corners[i] == b.corners[i])) return false;
    return a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1;
}

bool sameRect(const engine::Rect& a, const engine::Rect& b) { return a.origin == b.origin && a.size == b.size; }

// The number of leading draws every frame has in common.
size_t sharedLead(const std::vector<DrawnFrame>& frames) {
    // Each frame is matched against the first and can only shorten the count. If the first frame
    // has 5 draws and the next two agree with it for 3 and 2, the count goes 5, 3, 2. Equal draws
    // after a mismatch don't count, since they would be composed out of order.
    if (frames.empty()) return 0;
    size_t shared = frames.front().size();
    for (const DrawnFrame& f : frames) {
        size_t n = 0;
        while (n < std::min(shared, f.size()) && f[n] == frames.front()[n]) ++n;
        shared = n;
    }
    return shared;
}

// The picture file at that size, in that format: an SVG rasterised to fit it (SDL_image keeps
// its proportions), then stretched to it once.
SDL_Surface* loadFile(const std::filesystem::path& path, int width, int height, Uint32 format) {
    // The caller owns the surface returned and must free it; null means the picture could not be
    // loaded, converted or resized.
    SDL_Surface* loaded = nullptr;
    if (path.extension() == ".svg") {
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
            loaded = IMG_LoadSizedSVG_RW(rw, width, height);
            // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the
            // load worked.
            SDL_RWclose(rw);
        }
    } else {
        loaded = IMG_Load(path.c_str());
    }
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
    SDL_FreeSurface(loaded);
    if (!converted || (converted->w == width && converted->h == height)) return converted;
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
    if (sized) SDL_SoftStretchLinear(converted, nullptr, sized, nullptr);
    SDL_FreeSurface(converted);
    return sized;
}

// The one colour of every pixel, when there is one.
bool oneColour(SDL_Surface* s, SDL_Color& colour) {
    // Pixels are read as 32-bit values, so the surface needs a four-byte format and at least one
    // pixel. Rows are stepped by pitch because it can be larger than the width in bytes.
    const auto* first = static_cast<const Uint32*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != *first) return false;
    }
    SDL_GetRGBA(*first, s->format, &colour.r, &colour.g, &colour.b, &colour.a);
    return true;
}

}  // namespace

// Pictures are the same only when they are the same object. layerScale is left out, as the drawing
// here does not use it.
bool Drawn::operator==(const Drawn& o) const {
    return image.get() == o.image.get() && sameQuad(quad, o.quad) && sameRect(rect, o.rect) && colour == o.colour &&
           opacity == o.opacity && additive == o.additive;
}

PlainFrames::PlainFrames(SDL_Renderer* renderer, Uint32 targetFormat, engine::Size design, std::vector<DrawnFrame> frames)
    : renderer_(renderer), textureFormat_(engine::textureFormatMatching(targetFormat)), frames_(std::move(frames)) {
    // The scale and height must be set before the first call to pixel, which uses them to turn
    // design points, with y up, into pixels with y down.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    sx_ = static_cast<float>(w) / design.width;
    sy_ = static_cast<float>(h) / design.height;
    height_ = design.height;
    // Each picture at the size it is shown most often.
    std::map<engine::Image*, std::map<std::pair<int, int>, int>> sizes;
    for (const DrawnFrame& f : frames_)
        for (const Drawn& d : f) {
            if (!d.image) continue;
            SDL_FPoint p0 = pixel(d.quad.corners[0]), p1 = pixel(d.quad.corners[1]), p3 = pixel(d.quad.corners[3]);
            float du = std::fabs(d.quad.u1 - d.quad.u0), dv = std::fabs(d.quad.v1 - d.quad.v0);
            if (du <= 0 || dv <= 0) continue;
            // The edge length covers only the part of the picture the quad shows, so it is divided
            // by that share: 50 pixels across for u from 0 to 0.25 asks for a picture 200 wide.
            // Empty ranges were skipped above, which keeps the divisor above zero.
            int sw = static_cast<int>(std::lround(std::hypot(p1.x - p0.x, p1.y - p0.y) / du));
            int sh = static_cast<int>(std::lround(std::hypot(p3.x - p0.x, p3.y - p0.y) / dv));
            ++sizes[d.image.get()][{std::max(sw, 1), std::max(sh, 1)}];
        }
    for (const auto& [image, counts] : sizes) {
        // On a tie the first entry wins, which in this ordered map is the narrowest size.
        auto most = std::max_element(counts.begin(), counts.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        load(*image, most->first.first, most->first.second);
    }
    shared_ = sharedLead(frames_);
    if (shared_ == 0) return;
    layers_ = SDL_CreateTexture(renderer_, targetFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!layers_) {
        // A zero count makes drawNext clear the target and draw whole frames instead.
        shared_ = 0;
        return;
    }
    // Without blending the copy replaces the old frame outright, so drawNext needs no clear before
    // it.
    SDL_SetTextureBlendMode(layers_, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, layers_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < shared_; ++i) draw(frames_.front()[i]);
    SDL_SetRenderTarget(renderer_, nullptr);
}

// The renderer is not owned, and must outlive this object because its textures are destroyed here.
PlainFrames::~PlainFrames() {
    for (auto& [image, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    if (layers_) SDL_DestroyTexture(layers_);
}

void PlainFrames::load(engine::Image& image, int width, int height) {
    SDL_Surface* s = nullptr;
    if (!image.path().empty()) {
        s = loadFile(image.path(), width, height, textureFormat_);
    } else if (!image.pixels().empty()) {
        // A glyph the game rendered from its font.
        SDL_Surface* glyph = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels().data()), image.width(),
                                                                image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_ABGR8888);
        // The wrapper surface only borrows the image's pixels; the conversion makes a copy, so the
        // wrapper can be freed at once. A glyph keeps its own size, whatever size was asked for.
        if (glyph) s = SDL_ConvertSurfaceFormat(glyph, textureFormat_, 0);
        SDL_FreeSurface(glyph);
    }
    if (!s) return;
    Picture p;
    p.width = s->w;
    p.height = s->h;
    p.solid = oneColour(s, p.colour);
    if (!p.solid) {
        p.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_FreeSurface(s);
    pictures_[&image] = p;
}

void PlainFrames::drawNext() {
    // The index wraps, so with 120 frames the 121st call draws the first again. There must be at
    // least one frame.
    const DrawnFrame& frame = frames_[next_++ % frames_.size()];
    if (layers_) {
        SDL_RenderCopy(renderer_, layers_, nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (size_t i = shared_; i < frame.size(); ++i) draw(frame[i]);
    SDL_RenderPresent(renderer_);
}

void PlainFrames::fill(SDL_FRect rect, SDL_Color colour, uint8_t opacity, bool additive) {
    SDL_SetRenderDrawBlendMode(renderer_, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The two alphas multiply as ints before the division, so 128 with opacity 128 gives 64.
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, static_cast<Uint8>(colour.a * opacity / 255));
    SDL_RenderFillRectF(renderer_, &rect);
}

// An upright rectangle is copied (at its own size when it is shown at the size it was loaded at),
// a turned or mirrored one copied turned, a sheared one (turned inside a squeezed layer) drawn as
// its two triangles.
void PlainFrames::draw(const Drawn& d) {
    if (!d.image) {
        // The y axis flips, so the top-left pixel comes from minX and maxY, which keeps the width
        // and height positive.
        SDL_FPoint a = pixel({d.rect.minX(), d.rect.maxY()}), b = pixel({d.rect.maxX(), d.rect.minY()});
        return fill({a.x, a.y, b.x - a.x, b.y - a.y}, {d.colour.r, d.colour.g, d.colour.b, 255}, d.opacity, false);
    }
    auto found = pictures_.find(d.image.get());
    if (found == pictures_.end()) return;
    const Picture& p = found->second;
    SDL_FPoint p0 = pixel(d.quad.corners[0]), p1 = pixel(d.quad.corners[1]), p3 = pixel(d.quad.corners[3]);
    float ax = p1.x - p0.x, ay = p1.y - p0.y, bx = p3.x - p0.x, by = p3.y - p0.y;
    float w = std::hypot(ax, ay), h = std::hypot(bx, by);
    if (w < 1e-3f || h < 1e-3f) return;
    // The dot product is weighed against both edge lengths, so the test is on the angle alone,
    // whatever the size of the quad.
    if (std::fabs(ax * bx + ay * by) > 1e-3f * w * h) return triangles(p, d);
    // With y down, an unturned quad has edges (w, 0) and (0, -h), whose cross product is negative;
    // a positive one means the quad is mirrored.
    bool mirrored = ax * by - ay * bx > 0;
    float cx = (p1.x + p3.x) * 0.5f, cy = (p1.y + p3.y) * 0.5f;
    double angle = (mirrored ? std::atan2(-ay, -ax) : std::atan2(ay, ax)) * 180.0 / M_PI;
    // Reversed u and a mirrored quad cancel out, so only one of them alone needs a flip.
    bool flip = (d.quad.u0 > d.quad.u1) != mirrored;
    bool upright = std::fabs(angle) < 1e-3 && !flip;
    // The tint is multiplied in by hand because a solid picture has no texture to modulate: 200
    // under a tint of 128 becomes 100.
    if (p.solid && upright) {
        SDL_Color c{static_cast<Uint8>(p.colour.r * d.colour.r / 255), static_cast<Uint8>(p.colour.g * d.colour.g / 255),
                    static_cast<Uint8>(p.colour.b * d.colour.b / 255), p.colour.a};
        return fill({cx - w * 0.5f, cy - h * 0.5f, w, h}, c, d.opacity, d.additive);
    }
    if (!p.texture) return;
    // These settings stay on the texture between draws, so they are set anew each time.
    SDL_SetTextureBlendMode(p.texture, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(p.texture, d.colour.r, d.colour.g, d.colour.b);
    SDL_SetTextureAlphaMod(p.texture, d.opacity);
    float lo = std::min(d.quad.u0, d.quad.u1), hi = std::max(d.quad.u0, d.quad.u1);
    SDL_Rect src{static_cast<int>(std::lround(lo * p.width)), static_cast<int>(std::lround(d.quad.v0 * p.height)),
                 static_cast<int>(std::lround((hi - lo) * p.width)),
                 static_cast<int>(std::lround((d.quad.v1 - d.quad.v0) * p.height))};
    if (src.w <= 0 || src.h <= 0) return;
    // Rounding matches the constructor's: a whole picture shown 63.6 pixels wide was loaded at 64
    // and is copied to 64, without scaling.
    if (upright) {
        SDL_Rect dst{static_cast<int>(std::lround(cx - w * 0.5f)), static_cast<int>(std::lround(cy - h * 0.5f)),
                     static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
        SDL_RenderCopy(renderer_, p.texture, &src, &dst);
        return;
    }
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    SDL_RenderCopyExF(renderer_, p.texture, &src, &dst, angle, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void PlainFrames::triangles(const Picture& p, const Drawn& d) {
    if (!p.texture) return;
    // Corners run from bottom left to bottom right, top right and top left, while v grows
    // downwards, so the first two take v1.
    const float us[4] = {d.quad.u0, d.quad.u1, d.quad.u1, d.quad.u0};
    const float vs[4] = {d.quad.v1, d.quad.v1, d.quad.v0, d.quad.v0};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {pixel(d.quad.corners[i]), {d.colour.r, d.colour.g, d.colour.b, d.opacity}, {us[i], vs[i]}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetTextureBlendMode(p.texture, d.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // Tint and opacity travel in the vertex colours here, so the texture's own modulation is set
    // to neutral.
    SDL_SetTextureColorMod(p.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(p.texture, 255);
    SDL_RenderGeometry(renderer_, p.texture, v, 4, indices, 6);
}

}  // namespace bench
