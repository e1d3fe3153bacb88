// An offscreen 1024x768 surface with SDL's software renderer on it: what both sides of every
// drawing figure draw into, so a figure never depends on a window or a GPU.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/director.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"

namespace bench {

inline constexpr int kTargetWidth = 1024;
inline constexpr int kTargetHeight = 768;
inline constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;

class SoftwareTarget {
public:
    SoftwareTarget()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kTargetWidth, kTargetHeight, 32, kTargetFormat)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 format() const { return kTargetFormat; }
    // The engine's SDL renderer, drawing the design frame into this surface.
    std::unique_ptr<engine::Renderer> engineRenderer() const {
        return engine::createSdlRenderer(renderer_, engine::Director::shared().getWinSize(), kTargetFormat);
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace bench
