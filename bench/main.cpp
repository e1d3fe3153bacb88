// Runs the benchmarks, then prints one "bench NAME VALUE" line per figure. Every figure compares
// sides measured in this same run, so it holds across machines of different speed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/measure.h"
#include "engine/assets.h"
#include "engine/director.h"

namespace {

namespace fs = std::filesystem;

// Small pictures of the game's kind, written fresh so the figures never depend on the art.
class BenchAssets {
public:
    BenchAssets() : root_(fs::temp_directory_path() / ("engine_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "pictures");
        write("bench_coin.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
              R"(<circle cx="16" cy="16" r="14" fill="#f5c542" stroke="#7a4b00" stroke-width="3"/>)"
              R"(<circle cx="12" cy="11" r="4" fill="#fff3b0"/></svg>)");
        write("bench_gem.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
              R"(<polygon points="16,2 30,12 16,30 2,12" fill="#4cc9f0" stroke="#14365c" stroke-width="3"/>)"
              R"(</svg>)");
        engine::Assets::setRoot(root_);
    }
    ~BenchAssets() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    BenchAssets(const BenchAssets&) = delete;
    BenchAssets& operator=(const BenchAssets&) = delete;

private:
    void write(const std::string& name, const std::string& svg) { std::ofstream(root_ / "pictures" / name) << svg; }
    fs::path root_;
};

// The console table as usual, plus each benchmark's fastest CPU seconds per iteration, by
// "function/args".
class FigureReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that piped output has clean "bench" lines.
    FigureReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == bench::kSlowest)
                for (const auto& [name, counter] : run.counters) counters_[key + ":max:" + name] = counter.value;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != bench::kFastest) continue;
            seconds_[key] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto& [name, counter] : run.counters) counters_[key + ":" + name] = counter.value;
        }
    }
    // A counter of the fastest repetition, by "function/args:counter", or of the slowest, by
    // "function/args:max:counter".
    std::optional<double> counter(const std::string& key) const {
        auto it = counters_.find(key);
        if (it == counters_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<double> seconds(const std::string& key) const {
        auto it = seconds_.find(key);
        if (it == seconds_.end()) return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, double> counters_;
};

struct Figure {
    const char* name;
    std::function<std::optional<double>(const FigureReporter&)> value;
};

std::function<std::optional<double>(const FigureReporter&)> ratio(std::string ours, std::string plain) {
    return [ours, plain](const FigureReporter& r) -> std::optional<double> {
        auto a = r.seconds(ours), b = r.seconds(plain);
        if (!a || !b || *b <= 0) return std::nullopt;
        return *a / *b;
    };
}

const Figure kFigures[] = {
    {"sprites_ratio_1000", ratio("BM_SpritesEngine/1000", "BM_SpritesPlainSdl/1000")},
    {"sprites_ratio_5000", ratio("BM_SpritesEngine/5000", "BM_SpritesPlainSdl/5000")},
    {"actions_ms_per_frame",
     [](const FigureReporter& r) -> std::optional<double> {
         auto s = r.seconds("BM_ActionsEngine");
         if (!s) return std::nullopt;
         return *s * 1000;
     }},
    {"actions_ratio", ratio("BM_ActionsEngine", "BM_ActionsPlain")},
    {"headless_virtual_per_cpu_second",
     [](const FigureReporter& r) -> std::optional<double> {
         auto s = r.seconds("BM_HeadlessEngine");
         if (!s || *s <= 0) return std::nullopt;
         return engine::kFrameInterval / *s;
     }},
    // A frame that saves progress, on average and at its worst: both far below the 16.7 ms budget.
    {"store_frame_ms",
     [](const FigureReporter& r) -> std::optional<double> {
         auto s = r.seconds("BM_StoreFrame");
         if (!s) return std::nullopt;
         return *s * 1000;
     }},
    {"store_frame_worst_ms", [](const FigureReporter& r) { return r.counter("BM_StoreFrame:max:worst_ms"); }},
};

}  // namespace

int main(int argc, char** argv) {
    // Both sides of every figure share these, as a game run would.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    BenchAssets assets;

    // Shuffled repetitions unless the command line says otherwise (later flags win).
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc + 1);
    args.insert(args.begin() + 1, interleave);
    int count = argc + 1;
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const Figure& f : kFigures)
        if (auto v = f.value(reporter)) std::printf("bench %s %.3f\n", f.name, *v);
    return 0;
}
