// From launch to the first frame shown: the game in a window (SDL's offscreen video driver and
// software renderer, no sound), against the least program that shows a frame in a window (a
// rectangle filled and presented).
// Each run is a fresh process, timed on the wall clock until its first present has returned: a
// preloaded library (bench/window/present_counter.c) says so on stdout, in both programs alike. The
// game's script lets one step pass, so that a frame is drawn, and then quits. Shutting down is not
// part of the figure (SDL's audio close alone waits two buffers).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/figures.h"
#include "bench/spawn.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kWindowEnvironment = {
    "SDL_VIDEODRIVER=offscreen", "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy",
    std::string("LD_PRELOAD=") + PRESENT_COUNTER, "ISLAND_SAY_FIRST_PRESENT=1"};

// A folder for the game's store and script, gone at the end.
class LaunchFolder {
public:
    LaunchFolder() : dir_(fs::temp_directory_path() / ("island-first-frame-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / "shown.txt") << "wait 0.01\nquit\n";
    }
    ~LaunchFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    LaunchFolder(const LaunchFolder&) = delete;
    LaunchFolder& operator=(const LaunchFolder&) = delete;
    std::string script() const { return (dir_ / "shown.txt").string(); }
    // A first launch every time, as the slowest start is.
    std::string freshStore() {
        fs::path store = dir_ / "settings.dat";
        std::error_code ec;
        fs::remove(store, ec);
        return store.string();
    }

private:
    fs::path dir_;
};

// Runs argv to its end; the iteration's time is its launch to its first output, the first present's.
bool TimeToFirstOutput(benchmark::State& state, const std::vector<std::string>& argv) {
    double seconds = 0;
    if (!bench::RunToEnd(argv, kWindowEnvironment, nullptr, &seconds)) return false;
    state.SetIterationTime(seconds);
    return true;
}

void BM_FirstFrameGame(benchmark::State& state) {
    LaunchFolder folder;
    for (auto _ : state)
        if (!TimeToFirstOutput(state, {ISLAND_BINARY, "--seed", "1", "--store", folder.freshStore(), "--script",
                                       folder.script()}))
            return state.SkipWithError("the game did not start");
}

void BM_FirstFrameMinimal(benchmark::State& state) {
    for (auto _ : state)
        if (!TimeToFirstOutput(state, {MINIMAL_WINDOW}))
            return state.SkipWithError("the minimal program failed");
}

const bench::AddFigures added{
    {"first_frame_ratio", bench::atMost(1.5), bench::wallRatio("BM_FirstFrameGame", "BM_FirstFrameMinimal")},
    {"first_frame_ms", bench::atMost(1000),
     [](const bench::FigureReporter& r) -> std::optional<double> {
         auto s = r.wallSeconds("BM_FirstFrameGame");
         if (!s) return std::nullopt;
         return *s * 1000;
     }},
};

}  // namespace

// Wall time: a launch spends it in the kernel and the dynamic loader as much as in user code.
BENCHMARK(BM_FirstFrameGame)->Apply(bench::repeated)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameMinimal)->Apply(bench::repeated)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);
