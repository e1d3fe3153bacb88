// What a frame of the game is measured against: the least work a plain SDL program does to draw
// the same picture. It knows the frames in advance, so it loads each picture once at the size it is
// shown (an SVG rasterised there) in the target's own pixel format, fills a one-colour picture as a
// rectangle, and composes the draws that every frame begins with into one opaque texture, once.
#pragma once

#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "engine/render.h"

namespace bench {

// What the game drew: a picture at a quad, or a filled rectangle.
struct Drawn {
    engine::Ref<engine::Image> image;  // null for a filled rectangle
    engine::Quad quad;
    engine::Rect rect;
    engine::Color3B colour;
    uint8_t opacity;
    bool additive;
    engine::Vec2 layerScale;  // of the layer it was drawn in

    bool operator==(const Drawn& o) const;
};

using DrawnFrame = std::vector<Drawn>;

// Keeps what the game draws, frame by frame.
class RecordingRenderer : public engine::Renderer {
public:
    void beginFrame() override { frames.emplace_back(); }
    void drawImage(engine::Image& image, const engine::Quad& quad, engine::Color3B tint, uint8_t opacity,
                   bool additive) override {
        frames.back().push_back({engine::Ref<engine::Image>(&image), quad, {}, tint, opacity, additive, layerScale()});
    }
    void fillRect(const engine::Rect& rect, engine::Color3B colour, uint8_t opacity) override {
        frames.back().push_back({nullptr, {}, rect, colour, opacity, false, layerScale()});
    }
    void endFrame() override {}
    bool saveScreenshot(const std::filesystem::path&) override { return false; }

    std::vector<DrawnFrame> frames;
};

class PlainFrames {
public:
    // Everything is loaded and composed here, before any frame is timed; the pictures are still
    // those of the game that drew the frames (its glyphs come from its fonts).
    PlainFrames(SDL_Renderer* renderer, Uint32 targetFormat, engine::Size design, std::vector<DrawnFrame> frames);
    ~PlainFrames();
    PlainFrames(const PlainFrames&) = delete;
    PlainFrames& operator=(const PlainFrames&) = delete;

    // Draws the next recorded frame, in a loop.
    void drawNext();
    // How many leading draws every frame shares (composed once).
    size_t composed() const { return shared_; }

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool solid = false;
        SDL_Color colour{};
    };

    void load(engine::Image& image, int width, int height);
    void draw(const Drawn& d);
    void fill(SDL_FRect rect, SDL_Color colour, uint8_t opacity, bool additive);
    void triangles(const Picture& p, const Drawn& d);
    SDL_FPoint pixel(engine::Vec2 p) const { return {p.x * sx_, (height_ - p.y) * sy_}; }

    SDL_Renderer* renderer_;
    Uint32 textureFormat_;
    float sx_, sy_, height_;
    std::vector<DrawnFrame> frames_;
    std::unordered_map<engine::Image*, Picture> pictures_;
    SDL_Texture* layers_ = nullptr;
    size_t shared_ = 0;
    size_t next_ = 0;
};

}  // namespace bench
