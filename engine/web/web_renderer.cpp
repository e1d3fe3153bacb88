// The WebGL backend (engine/web/web_renderer.js): pictures become textures on first use; quads
// are gathered while they share a texture and a blending and drawn together. Textures go with
// their screen (engine/texture_cache.h), as on the desktop.
#include <optional>
#include <vector>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/texture_cache.h"
#include "engine/web/web_backends.h"

extern "C" {
bool island_gl_init(void (*onRestored)());
int island_gl_picture_texture(const char* path, int width, int height);
int island_gl_pixels_texture(const uint8_t* pixels, int width, int height);
void island_gl_delete_texture(int id);
void island_gl_begin();
void island_gl_draw(int texture, bool additive, const float* vertices, int quads);
bool island_gl_screenshot(const char* file);
}

namespace engine {

namespace {

constexpr int kFloatsPerVertex = 8;
constexpr size_t kMaxQuads = 4096;  // 16-bit indices
// Room for the textures of a few screens that keep pictures they do not draw.
constexpr size_t kTextureBudgetBytes = size_t(96) << 20;

class WebRenderer : public Renderer {
public:
    explicit WebRenderer(Size design) : design_(design) {
        vertices_.reserve(kMaxQuads * 4 * kFloatsPerVertex);
        makeTextures();
    }
    ~WebRenderer() override {
        if (live == this) live = nullptr;
        island_gl_delete_texture(white_);
    }
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    void beginFrame() override {
        vertices_.clear();
        island_gl_begin();
    }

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

    void endFrame() override { flush(); }
    void screenChanged() override { textures_->screenChanged(); }

    bool saveScreenshot(const std::filesystem::path& file) override { return island_gl_screenshot(file.c_str()); }

    // The page's one renderer, told when the GPU comes back after the context was lost.
    static inline WebRenderer* live = nullptr;
    static void contextRestored() {
        if (live) live->makeTextures();
    }

private:
    // The tint and the opacity multiply premultiplied texels, so every channel takes the opacity.
    void addQuad(int texture, bool additive, const Vec2 corners[4], const float us[4], const float vs[4], Color3B tint,
                 uint8_t opacity) {
        if (texture != batchTexture_ || additive != batchAdditive_ || vertices_.size() >= kMaxQuads * 4 * kFloatsPerVertex)
            flush();
        batchTexture_ = texture;
        batchAdditive_ = additive;
        float a = static_cast<float>(opacity) / 255.0f;
        float r = static_cast<float>(tint.r) / 255.0f * a, g = static_cast<float>(tint.g) / 255.0f * a,
              b = static_cast<float>(tint.b) / 255.0f * a;
        for (int i = 0; i < 4; ++i) {
            const float vertex[kFloatsPerVertex] = {corners[i].x / design_.width * 2 - 1, corners[i].y / design_.height * 2 - 1,
                                                    us[i], vs[i], r, g, b, a};
            vertices_.insert(vertices_.end(), vertex, vertex + kFloatsPerVertex);
        }
    }

    void flush() {
        if (!vertices_.empty())
            island_gl_draw(batchTexture_, batchAdditive_, vertices_.data(),
                           static_cast<int>(vertices_.size() / (4 * kFloatsPerVertex)));
        vertices_.clear();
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
    int batchTexture_ = 0;
    bool batchAdditive_ = false;
    std::vector<float> vertices_;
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

}  // namespace engine
