// Resident memory through a tour of every screen, drawn with the software renderer, in a fresh
// process of its own (the other benchmarks keep pictures decoded): its peak, and how much more is
// held back on the main menu after the tour than before it. That growth stays flat when a screen
// lets its pictures and textures go with it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/figures.h"
#include "bench/game_run.h"
#include "bench/single_runs.h"
#include "bench/software_target.h"
#include "bench/spawn.h"
#include "engine/director.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"
#include "game/globals.h"

namespace bench {

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The most this process has held resident, as the kernel counts it (every moment, not samples).
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct TourResult {
    bool measured = false;
    double peak = 0, growth = 0;
};
TourResult tourResult;

FigureValue Tour(double TourResult::*figure) {
    return [figure](const FigureReporter&) -> std::optional<double> {
        if (!tourResult.measured) return std::nullopt;
        return tourResult.*figure;
    };
}

}  // namespace

int MemoryTourMain() {
    SoftwareTarget target;
    if (!target.renderer()) return 1;
    GameRun run(1);
    Save_Key(Key::InstructionDone, true);
    Save_Key(Key::MiniGame, true);
    auto& director = engine::Director::shared();
    auto renderer = target.engineRenderer();
    auto visit = [&](Screen_Id screen) {
        GameRun::show(screen);
        for (int i = 0; i < 30; ++i) {
            director.step(engine::kFrameInterval);
            director.render(*renderer);
        }
    };
    visit(Screen_Id::Main_Screen);
    double before = ResidentMegabytes();
    // Every screen, each followed by the island as a task is: a visit that keeps something shows
    // as growth once per screen.
    for (Screen_Id screen : kScreens) {
        visit(screen);
        if (screen != Screen_Id::Play_Area) visit(Screen_Id::Play_Area);
    }
    visit(Screen_Id::Main_Screen);
    double growth = ResidentMegabytes() - before;
    std::printf("%f %f\n", PeakResidentMegabytes(), growth);
    return 0;
}

namespace {

void BM_MemoryTour(benchmark::State& state) {
    for (auto _ : state) {
        std::string text;
        if (!RunToEnd({"/proc/self/exe", "--memory-tour"}, {}, &text) ||
            std::sscanf(text.c_str(), "%lf %lf", &tourResult.peak, &tourResult.growth) != 2)
            return state.SkipWithError("the memory tour failed");
        tourResult.measured = true;
    }
}

const AddFigures added{
    {"memory_peak_mb", atMost(400), Tour(&TourResult::peak)},
    {"memory_growth_mb", atMost(8), Tour(&TourResult::growth)},
};

}  // namespace

}  // namespace bench

BENCHMARK(bench::BM_MemoryTour)->Iterations(1)->Unit(benchmark::kMillisecond);
