// The WebGL backend (engine/web/web_renderer.js): pictures become textures on first use; a
// frame's quads are kept until its end, and drawn together while they share a texture and a
// blending. The leading quads that are the same as the last frame's are composed once into a
// texture of the canvas's size (a software GPU pays for every pixel of every layer), so that a
// frame starts with one copy of it until one of them changes. Textures go with their screen
// (engine/texture_cache.h), as on the desktop.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/composed_lead.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/texture_cache.h"
#include "engine/web/web_backends.h"

extern "C" {
bool island_gl_init(void (*onRestored)());
int island_gl_picture_texture(const char* path, int width, int height);
int island_gl_pixels_texture(const uint8_t* pixels, int width, int height);
void island_gl_delete_texture(int id);
bool island_gl_begin();
void island_gl_clear();
void island_gl_target(bool layers);
void island_gl_draw_layers();
void island_gl_draw(int texture, bool additive, const float* vertices, int quads);
bool island_gl_screenshot(const char* file);
}

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 8;
constexpr size_t kMaxQuads = 4096;  // 16-bit indices
// Room for the textures of a few screens that keep pictures they do not draw.
constexpr size_t kTextureBudgetBytes = size_t(96) << 20;

// A quad kept for the end of the frame: its texture, its blending and its four vertices.
struct Draw {
    int texture;
    bool additive;
    std::array<float, 4 * kFloatsPerVertex> vertices;
    bool operator==(const Draw&) const = default;
};


class WebRenderer : public Renderer {
public:
    explicit WebRenderer(Size design) : design_(design) {
        batch_.reserve(kMaxQuads * 4 * kFloatsPerVertex);
        makeTextures();
    }
    ~WebRenderer() override {
        if (live == this) live = nullptr;
        island_gl_delete_texture(white_);
    }
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    void beginFrame() override { frame_.clear(); }

    void drawImage(Image& image, const Quad& q, Color3B tint, uint8_t opacity, bool additive) override {
        int texture = textureFor(image);
        if (!texture) return;
        const float us[4] = {q.u0, q.u1, q.u1, q.u0};
        const float vs[4] = {q.v1, q.v1, q.v0, q.v0};
        addQuad(texture, additive, q.corners, us, vs, tint, opacity);
    }

    void fillRect(const Rect& r, Color3B color, uint8_t opacity) override {
        const Vec2 corners[4] = {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
        const float us[4] = {0, 1, 1, 0};
        const float vs[4] = {1, 1, 0, 0};
        addQuad(white_, false, corners, us, vs, color, opacity);
    }

    void endFrame() override {
        if (island_gl_begin()) forgetFrames();  // the canvas changed size
        const size_t composed = compose();
        if (composed > 0)
            island_gl_draw_layers();
        else
            island_gl_clear();
        drawAll(frame_.begin() + static_cast<std::ptrdiff_t>(composed), frame_.end());
        previous_.swap(frame_);
        frame_.clear();
    }

    // Texture ids are reused once a screen's textures go, so what was drawn is forgotten with them.
    void screenChanged() override {
        forgetFrames();
        textures_->screenChanged();
    }

    bool saveScreenshot(const std::filesystem::path& file) override { return island_gl_screenshot(file.c_str()); }

    // The next frame is drawn afresh.
    void forgetFrames() {
        previous_.clear();
        composed_.clear();
    }

    // The page's one renderer, told when the GPU comes back after the context was lost.
    static inline WebRenderer* live = nullptr;
    static void contextRestored() {
        if (!live) return;
        live->forgetFrames();
        live->makeTextures();
    }

private:
    // The tint and the opacity multiply premultiplied texels, so every channel takes the opacity.
    void addQuad(int texture, bool additive, const Vec2 corners[4], const float us[4], const float vs[4], Color3B tint,
                 uint8_t opacity) {
        Draw& d = frame_.emplace_back(Draw{texture, additive, {}});
        float a = static_cast<float>(opacity) / 255.0f;
        float r = static_cast<float>(tint.r) / 255.0f * a, g = static_cast<float>(tint.g) / 255.0f * a,
              b = static_cast<float>(tint.b) / 255.0f * a;
        for (int i = 0; i < 4; ++i) {
            const float vertex[kFloatsPerVertex] = {corners[i].x / design_.width * 2 - 1, corners[i].y / design_.height * 2 - 1,
                                                    us[i], vs[i], r, g, b, a};
            std::copy(vertex, vertex + kFloatsPerVertex, d.vertices.begin() + i * kFloatsPerVertex);
        }
    }

    // How many of this frame's leading quads the composed texture holds (engine/composed_lead.h).
    size_t compose() {
        return composeLead(frame_, previous_, composed_, [this](size_t from, size_t to) {
            island_gl_target(true);
            if (from == 0) island_gl_clear();
            drawAll(frame_.begin() + static_cast<std::ptrdiff_t>(from), frame_.begin() + static_cast<std::ptrdiff_t>(to));
            island_gl_target(false);
            return true;
        });
    }

    // Quads in order, a batch while they share a texture and a blending.
    void drawAll(std::vector<Draw>::const_iterator from, std::vector<Draw>::const_iterator to) {
        while (from != to) {
            const Draw& first = *from;
            batch_.clear();
            for (; from != to && from->texture == first.texture && from->additive == first.additive &&
                   batch_.size() < kMaxQuads * 4 * kFloatsPerVertex;
                 ++from)
                batch_.insert(batch_.end(), from->vertices.begin(), from->vertices.end());
            island_gl_draw(first.texture, first.additive, batch_.data(),
                           static_cast<int>(batch_.size() / (4 * kFloatsPerVertex)));
        }
    }

    // A picture file goes to the GPU straight from the browser's decoded picture; a glyph from
    // its pixels.
    int textureFor(Image& image) { return textures_->find(image, [](Image& i) { return makeTexture(i); }); }

    // Everything drawn with starts afresh: at the start and on a new context.
    void makeTextures() {
        textures_.emplace(island_gl_delete_texture, kTextureBudgetBytes);
        static const uint8_t white[4] = {255, 255, 255, 255};
        white_ = island_gl_pixels_texture(white, 1, 1);
    }

    static int makeTexture(Image& image) {
        if (!image.path().empty()) {
            int texture = island_gl_picture_texture(image.path().c_str(), image.width(), image.height());
            if (!texture) warnOnce("picture " + quote(image.path()) + " could not be decoded");
            return texture;
        }
        const auto& px = image.pixels();
        return px.empty() ? 0 : island_gl_pixels_texture(px.data(), image.width(), image.height());
    }

    Size design_;
    int white_ = 0;
    std::vector<Draw> frame_, previous_, composed_;
    std::vector<float> batch_;
    std::optional<TextureCache<int>> textures_;
};

}  // namespace

std::unique_ptr<Renderer> createWebRenderer(Size designSize) {
    if (!island_gl_init(WebRenderer::contextRestored)) {
        warn("no WebGL on this page: nothing is drawn");
        return std::make_unique<NullRenderer>();
    }
    auto renderer = std::make_unique<WebRenderer>(designSize);
    WebRenderer::live = renderer.get();
    return renderer;
}

void forgetWebFrames() {
    if (WebRenderer::live) WebRenderer::live->forgetFrames();
}

}  // namespace engine
