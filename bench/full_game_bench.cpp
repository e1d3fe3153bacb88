// A whole game played headless, as a CI test would play it (bench/full_game.h): the story, the
// menus, thirty days with every task in turn, a death. The figure is virtual seconds per CPU second.
#include <benchmark/benchmark.h>

#include "bench/figures.h"
#include "bench/full_game.h"
#include "engine/director.h"

namespace {

void BM_FullGame(benchmark::State& state) {
    double virtualSeconds = 0;
    for (auto _ : state) {
        auto game = bench::PlayFullGame(1, bench::kFullGameDays);
        if (!game.failure.empty()) return state.SkipWithError(game.failure.c_str());
        virtualSeconds = game.virtualSeconds;
    }
    state.counters["virtual_seconds"] = virtualSeconds;
}

const bench::AddFigures added{
    {"full_game_virtual_per_cpu_second", bench::atLeast(1000),
     [](const bench::FigureReporter& r) -> std::optional<double> {
         auto s = r.seconds("BM_FullGame");
         auto v = r.counter("BM_FullGame:virtual_seconds");
         if (!s || !v || *s <= 0) return std::nullopt;
         return *v / *s;
     }},
};

}  // namespace

BENCHMARK(BM_FullGame)->Apply(bench::repeated)->Iterations(1)->Unit(benchmark::kMillisecond);
