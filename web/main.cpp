// The browser host: the page's canvas, pointer and keys, the tab's visibility and the browser's
// frame clock drive one launch of the game (app::Session), as the desktop's window does. Pictures,
// fonts and sounds are decoded by the browser before the first frame, so the engine never waits.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/dump.h"
#include "app/core/frame_clock.h"
#include "app/core/game_input.h"
#include "app/core/language.h"
#include "app/core/options.h"
#include "app/core/session.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "engine/translation.h"
#include "engine/web/web_audio.h"
#include "engine/web/web_backends.h"
#include "engine/web/web_particles.h"
#include "engine/web/web_store.h"
#include "game/host/obj_class.h"
#include "web/web_input.h"
#include "web/web_script.h"
#include "web/web_services.h"

namespace {

// The rewarded video and the exit dialog in the page's DOM. Quitting (the store is synced by
// then) stops the game's frames; the page shows its end card.
HostServices& hostServices() {
    static web::WebServices services([] { emscripten_cancel_main_loop(); });
    return services;
}

EM_JS(void, island_announce, (const char* text), {
    const line = UTF8ToString(text);
    console.log("island: " + line);
    if (Module.onIslandEvent) Module.onIslandEvent(line);
});

// navigator.languages: the player's languages in the browser's order.
std::vector<std::string> browserLanguages() {
    std::string all = emscripten_run_script_string(
        "(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || '']).join('\\n')");
    std::vector<std::string> languages;
    for (size_t start = 0; start < all.size();) {
        size_t end = std::min(all.find('\n', start), all.size());
        if (end > start) languages.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return languages;
}

// The page's own words (window.islandWords) in the game's language, its title and its language.
EM_JS(void, island_translate_page, (const char* tag), {
    const words = {};
    for (const key of Object.keys(window.islandWords || {}))
        words[key] = ccall("island_tr", "string", ["string"], [window.islandWords[key]]);
    window.islandSetWords(words);
    document.documentElement.lang = UTF8ToString(tag);
    if (words.loading) document.title = words.loading;
});

// The language of this page's game, chosen once the game's code can run (before main, which may
// wait for another tab to close): ?lang=CODE, else the browser's; a scripted run is a test's and
// plays in English unless told, as the desktop's headless run does.
std::string& pageLanguage() {
    static std::string language;
    return language;
}

struct Host {
    std::unique_ptr<app::Session> session;
    std::unique_ptr<app::GameInput> input;
    std::unique_ptr<engine::Renderer> renderer;
    std::optional<app::FrameSteps> steps;
    web::PageOptions options;
    std::optional<web::ScriptedClock> script;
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

// A scripted run plays this much real time of the virtual clock's steps per browser frame.
constexpr double kScriptBudgetSeconds = 0.012;

// A script's commands reach the game as the page's own input does; its reward is paid at once,
// as the page's video pays it (no threads here).
app::ScriptHost scriptHost() {
    app::ScriptHost s;
    s.touchBegan = [](engine::Vec2 p) { host().input->touchBegan(p); };
    s.touchMoved = [](engine::Vec2 p) { host().input->touchMoved(p); };
    s.touchEnded = [](engine::Vec2 p) { host().input->touchEnded(p); };
    s.touchCancelled = [] { host().input->touchCancelled(); };
    s.keyBack = [] { host().input->keyBack(); };
    s.background = [] { host().input->background(); };
    s.foreground = [] { host().input->foreground(); };
    s.reward = [] { AfterWatchAdsReward2(); };
    s.dump = [] { std::fputs(app::dumpState().c_str(), stdout); };
    s.quit = [] {};
    s.screenshot = [](const std::string& name) {
        engine::Director::shared().render(*host().renderer);
        return web::keepCanvasPicture(name);
    };
    return s;
}

// One browser frame: the game's fixed steps that are due (or, with a script, as many of its
// steps as fit in the frame), then a drawing. A hidden tab gets no frames at all, so the game is
// in the background then (see the visibility handler).
void frame() {
    Host& h = host();
    auto& director = engine::Director::shared();
    if (h.script) {
        h.script->advance(kScriptBudgetSeconds);
    } else {
        for (int due = h.steps->due(emscripten_get_now() / 1000.0); due > 0; --due) director.step(director.getFrameInterval());
    }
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
    settings.seed = h.options.seed;
    settings.store = engine::web::openBrowserStore();
    settings.images = engine::createWebImageDecoder();
    settings.fonts = engine::createWebFontLoader();
    settings.particles = engine::createWebParticleFileReader();
    settings.audio = engine::createWebAudioBackend();
    settings.host = &hostServices();
    settings.language = pageLanguage();
    h.session = std::make_unique<app::Session>(std::move(settings));
    h.input = std::make_unique<app::GameInput>(*h.session, nullptr);
    h.renderer = engine::createWebRenderer(engine::Director::shared().getWinSize());
    web::listenForInput(*h.input);
    h.steps.emplace(engine::Director::shared().getFrameInterval(), emscripten_get_now() / 1000.0);
    if (h.options.script) h.script.emplace(std::move(*h.options.script), scriptHost());
    web::exposeTestHooks([] { engine::Director::shared().render(*host().renderer); });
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

// The page's words in the game's language (web/page/words.js).
EMSCRIPTEN_KEEPALIVE const char* island_tr(const char* text) { return engine::trc("page", text); }

EMSCRIPTEN_KEEPALIVE void island_page_language() {
    bool scripted = web::pageParameter("script").has_value();
    pageLanguage() =
        app::chooseLanguage(web::pageParameter("lang"), scripted ? std::vector<std::string>{} : browserLanguages());
    engine::setLanguage(pageLanguage());
    std::string tag = pageLanguage().empty() ? "en" : pageLanguage();
    std::replace(tag.begin(), tag.end(), '_', '-');
    island_translate_page(tag.c_str());
}

// The catalogue name of the page's language ("" English), once island_page_language chose it.
EMSCRIPTEN_KEEPALIVE const char* island_language() { return pageLanguage().c_str(); }

EMSCRIPTEN_KEEPALIVE double island_frame() { return static_cast<double>(engine::Director::shared().getFrameIndex()); }

}  // extern "C"

int main() {
    std::string error;
    auto options = web::readPageOptions(error);
    if (!options) {
        web::refuseRun(error);
        return 0;
    }
    engine::trace::setEnabled(options->trace);
    host().options = std::move(*options);
    web::fitCanvasToWindow();
    engine::preloadWebMedia([] { engine::preloadWebSounds(engine::Assets::root() / "sounds", start); });
    return 0;
}
