// The desktop side of the browser's frame figure: the screen the page measures, reached the same
// way (bench/web_hub.txt, the same seed, played on the virtual clock as the desktop's headless run
// plays it), then its frames of update and draw with SDL's software renderer, as the screens'
// figures draw. bench/web_bench.mjs runs `engine_bench --web-hub-frame` between its page loads and
// sets the page's wall time per frame beside this one's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "app/core/script.h"
#include "bench/figures.h"
#include "bench/game_run.h"
#include "bench/single_runs.h"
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

// The measured state, with every picture on the screen made a texture by one frame drawn: the
// page measures the same way.
class WebHub {
public:
    WebHub() : run_(kSeed) {
        static const std::string script = ReadHubScript();
        if (!target_.renderer() || !PlayScript(script)) return;
        renderer_ = target_.engineRenderer();
        engine::Director::shared().render(*renderer_);
    }
    bool ready() const { return renderer_ != nullptr; }
    void frame() {
        auto& director = engine::Director::shared();
        director.step(engine::kFrameInterval);
        director.render(*renderer_);
        SDL_RenderPresent(target_.renderer());
    }

private:
    bench::SoftwareTarget target_;
    bench::GameRun run_;
    std::unique_ptr<engine::Renderer> renderer_;
};

void BM_WebHubDesktop(benchmark::State& state) {
    WebHub hub;
    if (!hub.ready()) return state.SkipWithError("bench/web_hub.txt did not play to its end");
    for (auto _ : state) hub.frame();
}

BENCHMARK(BM_WebHubDesktop)->Apply(bench::repeated)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

const bench::AddFigures webFigures{
    {"web_hub_desktop_ms", bench::atMost(4), bench::medianMilliseconds("BM_WebHubDesktop")},
};

}  // namespace

// On the wall clock, as the page's figure is taken.
int bench::WebHubFrameMain() {
    WebHub hub;
    if (!hub.ready()) return 1;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) hub.frame();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%f\n", took.count() / kFrames);
    return 0;
}
