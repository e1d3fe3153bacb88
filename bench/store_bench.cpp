// The frame cost of saving progress: a frame that changes many stored values and asks for a
// flush, stepped by the director while the background writer puts earlier frames on disk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench/measure.h"
#include "engine/director.h"
#include "engine/store.h"

namespace {

constexpr int kWritesPerFrame = 40;

void BM_StoreFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("store_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    engine::SettingsStore::install(std::make_unique<engine::SettingsStore>(dir / "settings.dat"));
    auto& director = engine::Director::shared();
    director.reset();
    director.runWithScene(engine::Scene::create());
    auto& store = engine::SettingsStore::shared();
    double worst = 0;
    int frame = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kWritesPerFrame; ++i) store.setInt("ILG_Key" + std::to_string(i), frame + i);
        store.setFloat("ILG_MPRemainLifeFLT3", static_cast<float>(frame) * 0.5f);
        store.flush();
        director.step(engine::kFrameInterval);
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
        ++frame;
    }
    state.counters["worst_ms"] = worst;
    director.reset();
    engine::SettingsStore::install(nullptr);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

BENCHMARK(BM_StoreFrame)->Apply(bench::measured)->Unit(benchmark::kMicrosecond);
