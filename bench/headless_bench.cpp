// How fast a headless run goes: 200 animated sprites stepped and drawn with the null renderer.
#include <benchmark/benchmark.h>

#include "bench/measure.h"
#include "bench/motion.h"
#include "engine/director.h"
#include "engine/render.h"

namespace {

void BM_HeadlessEngine(benchmark::State& state) {
    bench::runMoverScene(bench::moverField(200), bench::MoverNode::Sprite);
    auto& director = engine::Director::shared();
    engine::NullRenderer renderer;
    for (auto _ : state) {
        director.step(bench::kFrame);
        director.render(renderer);
    }
    benchmark::DoNotOptimize(renderer.drawCalls);
    director.reset();
}

}  // namespace

BENCHMARK(BM_HeadlessEngine)->Apply(bench::measured)->Unit(benchmark::kMicrosecond);
