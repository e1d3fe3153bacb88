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

#include "bench/figures.h"
#include "bench/full_game.h"
#include "bench/software_target.h"
#include "bench/single_runs.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/sdl/sdl_backends.h"

namespace {

namespace fs = std::filesystem;

// Small pictures of the game's kind, written fresh so the engine figures never depend on the art,
// beside the game's own assets (linked) for the figures of its screens.
class BenchAssets {
public:
    BenchAssets() : root_(fs::temp_directory_path() / ("engine_bench_" + std::to_string(::getpid()))) {
        fs::create_directories(root_ / "pictures");
        const fs::path game = ISLAND_ASSET_DIR;
        for (const auto& entry : fs::directory_iterator(game))
            if (entry.path().filename() != "pictures") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(game / "pictures"))
            fs::create_symlink(entry.path(), root_ / "pictures" / entry.path().filename());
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

using bench::atLeast;
using bench::atMost;
using bench::FigureReporter;
using bench::ratio;

std::optional<double> milliseconds(const FigureReporter& r, const std::string& name) {
    auto s = r.seconds(name);
    if (!s) return std::nullopt;
    return *s * 1000;
}

const bench::AddFigures engineFigures{
    {"sprites_ratio_1000", atMost(1.25), ratio("BM_SpritesEngine/1000", "BM_SpritesPlainSdl/1000")},
    {"sprites_ratio_5000", atMost(1.25), ratio("BM_SpritesEngine/5000", "BM_SpritesPlainSdl/5000")},
    {"actions_ms_per_frame", atMost(0.2), [](const FigureReporter& r) { return milliseconds(r, "BM_ActionsEngine"); }},
    {"actions_ratio", atMost(5), ratio("BM_ActionsEngine", "BM_ActionsPlain")},
    {"headless_virtual_per_cpu_second", atLeast(1000),
     [](const FigureReporter& r) -> std::optional<double> {
         auto s = r.seconds("BM_HeadlessEngine");
         if (!s || *s <= 0) return std::nullopt;
         return engine::kFrameInterval / *s;
     }},
    // A frame that saves progress, on average and at its worst: both far below the 16.7 ms budget.
    {"store_frame_ms", atMost(1), [](const FigureReporter& r) { return milliseconds(r, "BM_StoreFrame"); }},
    {"store_frame_worst_ms", atMost(4), [](const FigureReporter& r) { return r.counter("BM_StoreFrame:max:worst_ms"); }},
};

// "bench NAME VALUE", then the goal, and a word when the value misses it.
void printFigure(const bench::Figure& f, double value) {
    const char* sign = f.goal.kind == bench::Goal::Kind::AtMost ? "<=" : ">=";
    std::printf("bench %s %.3f   goal %s %g%s\n", f.name.c_str(), value, sign, f.goal.value,
                f.goal.met(value) ? "" : "   MISSED");
}

// The full game as ./run callgrind counts it: undrawn, or drawn into the software target for a
// shorter month (each task once, every kDrawnEvery-th frame: a screen's first frame, which decodes
// its pictures, costs a thousand steps).
constexpr int kDrawnDays = 8;
constexpr int kDrawnEvery = 10;

int FullGameMain(bool drawn) {
    bench::SoftwareTarget target;
    auto renderer = drawn && target.renderer() ? target.engineRenderer() : nullptr;
    if (drawn && !renderer) return 1;
    auto game = drawn ? bench::PlayFullGame(1, kDrawnDays, renderer.get(), kDrawnEvery)
                      : bench::PlayFullGame(1, bench::kFullGameDays);
    if (game.failure.empty()) return 0;
    std::fprintf(stderr, "engine_bench: the full game did not play as scripted: %s\n", game.failure.c_str());
    return 1;
}

// Single runs in a process of their own (bench/single_runs.h); -1 when the command line asks for none.
int SingleRun(int argc, char** argv) {
    static const std::map<std::string, std::function<int()>> runs = {
        {"--memory-tour", bench::MemoryTourMain},
        {"--web-hub-frame", bench::WebHubFrameMain},
        {"--full-game", [] { return FullGameMain(false); }},
        {"--full-game-drawn", [] { return FullGameMain(true); }},
    };
    if (argc != 2) return -1;
    auto run = runs.find(argv[1]);
    return run == runs.end() ? -1 : run->second();
}

}  // namespace

int main(int argc, char** argv) {
    // Every run draws as the game's window does.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    engine::useSdlMedia();
    BenchAssets assets;
    if (int single = SingleRun(argc, argv); single >= 0) return single;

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

    for (const bench::Figure& f : bench::registeredFigures())
        if (auto v = f.value(reporter)) printFigure(f, *v);
    return 0;
}
