// An offscreen 1024x768 surface with SDL's software renderer on it: what both sides of every
// drawing figure draw into, so a figure never depends on a window or a GPU.
#pragma once

#include <SDL.h>

namespace bench {

inline constexpr int kTargetWidth = 1024;
inline constexpr int kTargetHeight = 768;

class SoftwareTarget {
public:
    SoftwareTarget()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kTargetWidth, kTargetHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace bench
