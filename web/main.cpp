// The browser host: the page's canvas, pointer and keys, the tab's visibility and the browser's
// frame clock drive one launch of the game (app::Session), as the desktop's window does. Pictures,
// fonts and sounds are decoded by the browser before the first frame, so the engine never waits.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "app/dump.h"
#include "app/options.h"
#include "app/recorder.h"
#include "app/session.h"
#include "app/window_loop.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_backends.h"
#include "engine/web/web_particles.h"
#include "engine/web/web_store.h"
#include "web/web_input.h"
#include "web/web_services.h"

namespace {

// The rewarded video and the exit dialog in the page's DOM. Quitting (the store is synced by
// then) stops the game's frames; the page shows its end card.
HostServices& hostServices() {
    static web::WebServices services([] { emscripten_cancel_main_loop(); });
    return services;
}

// The page's address (?seed=N&trace) says how to run, as the desktop's command line does.
EM_JS(bool, island_query_has, (const char* name), {
    return new URLSearchParams(location.search).has(UTF8ToString(name));
});

// The parameter's text (malloc'd, for the caller to free); null when the address has none.
EM_JS(char*, island_query_text, (const char* name), {
    const value = new URLSearchParams(location.search).get(UTF8ToString(name));
    if (value === null) return 0;
    const size = lengthBytesUTF8(value) + 1;
    const text = _malloc(size);
    stringToUTF8(value, text, size);
    return text;
});

// ?seed=N read by the desktop's rules for --seed; a bad one is said on the console and the game
// runs unseeded.
std::optional<uint32_t> seedFromAddress() {
    char* text = island_query_text("seed");
    if (!text) return std::nullopt;
    std::string value = text;
    std::free(text);
    std::string error;
    auto options = app::parseOptions({"--seed", value}, error);
    if (!options) {
        std::fprintf(stderr, "island: %s; the game runs unseeded\n", error.c_str());
        return std::nullopt;
    }
    return options->seed;
}

EM_JS(void, island_announce, (const char* text), {
    const line = UTF8ToString(text);
    console.log("island: " + line);
    if (Module.onIslandEvent) Module.onIslandEvent(line);
});

struct Host {
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::GameInput> input;
    std::unique_ptr<engine::Renderer> renderer;
    std::optional<app::FrameSteps> steps;
    std::string screen;
    bool firstFrame = true;
};

Host& host() {
    static Host h;
    return h;
}

void announceScreen() {
    auto* scene = engine::Director::shared().getRunningScene();
    std::string name = scene ? scene->getName() : "";
    if (name == host().screen) return;
    host().screen = name;
    island_announce(("screen " + name).c_str());
}

// One browser frame: the game's fixed steps that are due, then a drawing. A hidden tab gets no
// frames at all, so the game is in the background then (see the visibility handler).
void frame() {
    Host& h = host();
    auto& director = engine::Director::shared();
    for (int due = h.steps->due(emscripten_get_now() / 1000.0); due > 0; --due) director.step(director.getFrameInterval());
    if (h.session->inBackground()) return;
    web::fitCanvasToWindow();
    director.render(*h.renderer);
    announceScreen();
    if (h.firstFrame) {
        h.firstFrame = false;
        island_announce("ready");
    }
}

void start() {
    Host& h = host();
    app::LaunchSettings settings;
    settings.seed = seedFromAddress();
    settings.store = engine::web::openBrowserStore();
    settings.images = engine::createWebImageDecoder();
    settings.fonts = engine::createWebFontLoader();
    settings.particles = engine::createWebParticleFileReader();
    settings.audio = engine::createWebAudioBackend();
    settings.host = &hostServices();
    h.session = std::make_unique<app::Session>(std::move(settings));
    h.input = std::make_unique<app::GameInput>(*h.session, nullptr);
    h.renderer = engine::createWebRenderer(engine::Director::shared().getWinSize());
    web::listenForInput(*h.input);
    h.steps.emplace(engine::Director::shared().getFrameInterval(), emscripten_get_now() / 1000.0);
    emscripten_set_main_loop(frame, 0, false);
}

}  // namespace

extern "C" {

// The page's view into the running game (window.island): the running screen and the state dump.
EMSCRIPTEN_KEEPALIVE const char* island_screen() { return host().screen.c_str(); }

EMSCRIPTEN_KEEPALIVE const char* island_dump() {
    static std::string dump;
    dump = app::dumpState();
    return dump.c_str();
}

EMSCRIPTEN_KEEPALIVE double island_frame() { return static_cast<double>(engine::Director::shared().getFrameIndex()); }

}  // extern "C"

int main() {
    engine::trace::setEnabled(island_query_has("trace"));
    web::fitCanvasToWindow();
    engine::preloadWebMedia([] { engine::preloadWebSounds(engine::Assets::root() / "sounds", start); });
    return 0;
}
