// Bunnymark: animated sprites drawn with SDL's software renderer, through the engine and as a
// plain SDL program that moves and draws the same textures with the same transform math.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/measure.h"
#include "bench/motion.h"
#include "bench/software_target.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"

namespace {

using bench::SoftwareTarget;

void BM_SpritesEngine(benchmark::State& state) {
    auto field = bench::moverField(static_cast<int>(state.range(0)));
    SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    auto& director = engine::Director::shared();
    bench::runMoverScene(field, bench::MoverNode::Sprite);
    auto renderer = target.engineRenderer();
    for (auto _ : state) {
        director.step(bench::kFrame);
        director.render(*renderer);
        SDL_RenderPresent(target.renderer());
    }
    director.reset();
}

// The textures made from the same decoded pixels the engine uploads.
class PlainTextures {
public:
    explicit PlainTextures(SDL_Renderer* renderer) {
        for (const char* name : bench::kPictures) {
            auto image = engine::Assets::picture(name);
            const auto& px = image->pixels();
            SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                                 image->width(), image->height());
            SDL_UpdateTexture(tex, nullptr, px.data(), image->width() * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            textures_.push_back({tex, static_cast<float>(image->width()), static_cast<float>(image->height())});
        }
    }
    ~PlainTextures() {
        for (const auto& t : textures_) SDL_DestroyTexture(t.texture);
    }
    PlainTextures(const PlainTextures&) = delete;
    PlainTextures& operator=(const PlainTextures&) = delete;

    struct Texture {
        SDL_Texture* texture;
        float width, height;
    };
    const Texture& operator[](int i) const { return textures_[static_cast<size_t>(i)]; }

private:
    std::vector<Texture> textures_;
};

// A sprite centred on its position, scaled and turned clockwise, the way a plain SDL program
// draws one; y is up in the design frame and down in pixels.
void drawPlainSprite(SDL_Renderer* renderer, const PlainTextures::Texture& tex, const bench::PlainMover& mover,
                     float scale) {
    float w = tex.width * scale, h = tex.height * scale;
    SDL_FRect dst{mover.position.x - w / 2, static_cast<float>(bench::kTargetHeight) - mover.position.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer, tex.texture, nullptr, &dst, mover.rotation, nullptr, SDL_FLIP_NONE);
}

void BM_SpritesPlainSdl(benchmark::State& state) {
    auto field = bench::moverField(static_cast<int>(state.range(0)));
    SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    SDL_Renderer* renderer = target.renderer();
    PlainTextures textures(renderer);
    std::vector<bench::PlainMover> movers(field.begin(), field.end());
    for (auto _ : state) {
        for (size_t i = 0; i < movers.size(); ++i) movers[i].advance(bench::kFrame, field[i]);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (size_t i = 0; i < movers.size(); ++i)
            drawPlainSprite(renderer, textures[field[i].picture], movers[i], field[i].scale);
        SDL_RenderPresent(renderer);
    }
}

}  // namespace

// Frames here take tens of milliseconds, so each repetition gets more time.
BENCHMARK(BM_SpritesEngine)->Apply(bench::measured)->MinTime(0.25)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpritesPlainSdl)->Apply(bench::measured)->MinTime(0.25)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
