// The desktop side of the browser's frame figure: the screen the page measures, reached the same
// way (bench/web_hub.txt, the same seed, played on the virtual clock as the desktop's headless run
// plays it), then its frames of update and draw with SDL's software renderer, as the screens'
// figures draw. `./run bench` sets the page's figure beside this one (bench/web_bench.mjs).
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/core/script.h"
#include "bench/figures.h"
#include "bench/game_run.h"
#include "bench/software_target.h"
#include "engine/director.h"
#include "engine/sdl/sdl_backends.h"

namespace {

// As in bench/web_bench.mjs.
constexpr uint32_t kSeed = 2;
constexpr int kFrames = 120;

// The script lives beside this file; the asset folder is the one path the bench is given.
std::string ReadHubScript() {
    std::ifstream in(std::filesystem::path(ISLAND_ASSET_DIR).parent_path() / "bench" / "web_hub.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Plays the script to its end; false when it cannot be read or a step of it fails.
bool PlayScript(const std::string& source) {
    std::string error;
    auto commands = app::parseScript(source, "bench/web_hub.txt", error);
    if (!commands || commands->empty()) return false;
    auto& director = engine::Director::shared();
    app::ScriptHost host;
    host.touchBegan = [&director](engine::Vec2 p) { director.touchBegan(p); };
    host.touchMoved = [&director](engine::Vec2 p) { director.touchMoved(p); };
    host.touchEnded = [&director](engine::Vec2 p) { director.touchEnded(p); };
    app::ScriptRunner runner(std::move(*commands), std::move(host));
    double now = 0;
    while (runner.poll(now)) {
        director.step(engine::kFrameInterval);
        now += engine::kFrameInterval;
    }
    return !runner.failed();
}

// The frames after the script, each picture on the screen made a texture by one frame drawn
// before the clock starts: the page measures the same way.
void BM_WebHubDesktop(benchmark::State& state) {
    static const std::string script = ReadHubScript();
    bench::SoftwareTarget target;
    if (!target.renderer()) return state.SkipWithError(SDL_GetError());
    bench::GameRun run(kSeed);
    if (!PlayScript(script)) return state.SkipWithError("bench/web_hub.txt did not play to its end");
    auto& director = engine::Director::shared();
    auto renderer = engine::createSdlRenderer(target.renderer(), director.getWinSize());
    director.render(*renderer);
    for (auto _ : state) {
        director.step(engine::kFrameInterval);
        director.render(*renderer);
        SDL_RenderPresent(target.renderer());
    }
}

BENCHMARK(BM_WebHubDesktop)->Apply(bench::repeated)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

const bench::AddFigures webFigures{
    {"web_hub_desktop_ms", bench::atMost(2), bench::medianMilliseconds("BM_WebHubDesktop")},
};

}  // namespace
