// The drawing interface the scene graph renders through. Backends: SDL_Renderer (engine/sdl)
// and a null renderer that only counts, for tests and headless runs.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets.h"
#include "engine/math.h"

namespace engine {

struct Quad {
    Vec2 corners[4];  // design coordinates: bottom-left, bottom-right, top-right, top-left
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // picture rectangle, v from the top
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void drawImage(Image& image, const Quad& quad, Color3B tint, uint8_t opacity, bool additive) = 0;
    virtual void fillRect(const Rect& designRect, Color3B color, uint8_t opacity) = 0;
    virtual void endFrame() = 0;
    // Writes what was last drawn to a PNG file; false when this backend cannot.
    virtual bool saveScreenshot(const std::filesystem::path& file) = 0;
    // A screen has gone (its nodes with it), before the next one's first frame: a backend lets go
    // of what it made for pictures nothing holds any more (engine/texture_cache.h).
    virtual void screenChanged() {}

    // The scale of the layer whose nodes are being drawn, from the design frame: a backend may
    // rasterise a picture at it, so that a picture shown at its own size in a squeezed layer is
    // copied, not scaled. Node::visit keeps it.
    Vec2 layerScale() const { return layerScale_; }
    void setLayerScale(Vec2 scale) { layerScale_ = scale; }

private:
    Vec2 layerScale_{1, 1};
};

class NullRenderer : public Renderer {
public:
    void beginFrame() override { drawCalls = 0; }
    void drawImage(Image&, const Quad&, Color3B, uint8_t, bool) override { ++drawCalls; }
    void fillRect(const Rect&, Color3B, uint8_t) override { ++drawCalls; }
    void endFrame() override {}
    bool saveScreenshot(const std::filesystem::path&) override { return false; }
    int drawCalls = 0;
};

}  // namespace engine
