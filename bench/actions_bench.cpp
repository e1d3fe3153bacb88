// The frame cost of the action and timer machinery: 1000 running actions and 100 timers stepped
// by the director, against a plain loop doing the same interpolation and timing over arrays.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/measure.h"
#include "bench/motion.h"
#include "engine/director.h"

namespace {

constexpr int kActions = 1000;
constexpr int kTimers = 100;

void BM_ActionsEngine(benchmark::State& state) {
    auto field = bench::moverField(kActions);
    engine::Scene& scene = bench::runMoverScene(field, bench::MoverNode::Bare);
    long fired = 0;
    const auto& movers = scene.getChildren();
    // The timers sit on the first 100 movers, so kTimers must not exceed kActions.
    for (int i = 0; i < kTimers; ++i)
        movers[static_cast<size_t>(i)]->schedule([&fired](float) { ++fired; }, "tick", bench::timerInterval(i));
    auto& director = engine::Director::shared();
    // Only the steps are timed; the scene and its timers are built before the loop.
    for (auto _ : state) director.step(bench::kFrame);
    benchmark::DoNotOptimize(fired);
    // The timer callbacks refer to the local fired and the shared director outlives this function,
    // so it is reset before returning.
    director.reset();
}

void BM_ActionsPlain(benchmark::State& state) {
    auto field = bench::moverField(kActions);
    std::vector<bench::PlainMover> movers(field.begin(), field.end());
    std::vector<bench::PlainTimer> timers;
    for (int i = 0; i < kTimers; ++i) timers.push_back({bench::timerInterval(i)});
    long fired = 0;
    for (auto _ : state) {
        // Each mover advances with the field entry it was built from, so both vectors must keep
        // the same order.
        for (size_t i = 0; i < movers.size(); ++i) movers[i].advance(bench::kFrame, field[i]);
        for (auto& t : timers)
            if (t.advance(bench::kFrame)) ++fired;
        // Makes the compiler treat the movers' memory as used after each iteration, so the plain
        // loop's writes cannot be dropped.
        benchmark::DoNotOptimize(movers.data());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(fired);
}

}  // namespace

BENCHMARK(BM_ActionsEngine)->Apply(bench::measured)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ActionsPlain)->Apply(bench::measured)->Unit(benchmark::kMicrosecond);
