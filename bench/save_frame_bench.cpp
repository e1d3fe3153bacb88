// The island's worst frame (update and draw, software renderer) over ten seconds of play, once
// with a purchase saved to disk halfway and once without: the save must not show as a hitch.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/figures.h"
#include "bench/game_run.h"
#include "bench/software_target.h"
#include "engine/director.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"
#include "game/globals.h"

namespace {

constexpr int kFrames = 600;

void BM_IslandWorstFrame(benchmark::State& state) {
    const bool save = state.range(0) == 1;
    bench::SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    bench::GameRun run(1);
    Save_Key(Key::InstructionDone, true);
    auto& director = engine::Director::shared();
    auto renderer = target.engineRenderer();
    bench::GameRun::show(Screen_Id::Play_Area);
    bench::GameRun::step(2);
    director.render(*renderer);
    double worst = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            auto start = std::chrono::steady_clock::now();
            if (save && frame == kFrames / 2) Change_Coins(10);
            director.step(engine::kFrameInterval);
            director.render(*renderer);
            SDL_RenderPresent(target.renderer());
            std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            worst = std::max(worst, took.count());
        }
    }
    state.counters["worst_ms"] = worst;
}

std::optional<double> WorstMs(const bench::FigureReporter& r, const char* run) {
    return r.counter(std::string("BM_IslandWorstFrame/") + run + ":worst_ms");
}

const bench::AddFigures added{
    {"save_worst_frame_ratio", bench::atMost(1.2),
     [](const bench::FigureReporter& r) -> std::optional<double> {
         auto with = WorstMs(r, "1"), without = WorstMs(r, "0");
         if (!with || !without || *without <= 0) return std::nullopt;
         return *with / *without;
     }},
    {"save_worst_frame_ms", bench::atMost(16.7), [](const bench::FigureReporter& r) { return WorstMs(r, "1"); }},
};

}  // namespace

// The fastest repetition's worst frame: the one least disturbed by other work on the machine.
BENCHMARK(BM_IslandWorstFrame)
    ->Arg(0)
    ->Arg(1)
    ->Apply(bench::repeated)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
