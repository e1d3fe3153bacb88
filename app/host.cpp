#include "app/host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/desktop_services.h"
#include "app/dump.h"
#include "app/options.h"
#include "app/script.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "game/app_delegate.h"

namespace app {

namespace {

constexpr double kStep = 1.0 / 60;
constexpr int kWindowWidth = 1024, kWindowHeight = 768;

std::filesystem::path defaultStorePath() {
    if (char* pref = SDL_GetPrefPath("islandgame", "island-survival")) {
        std::filesystem::path p = std::filesystem::path(pref) / "settings.dat";
        SDL_free(pref);
        return p;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path base = xdg && *xdg ? xdg : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "island-survival" / "settings.dat";
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The game's delegate plus what the host does around background and exit.
struct Session {
    std::unique_ptr<engine::Application> delegate;
    bool inBackground = false;

    void background() {
        if (inBackground) return;
        inBackground = true;
        delegate->applicationDidEnterBackground();
        engine::SettingsStore::shared().syncNow();
    }
    void foreground() {
        if (!inBackground) return;
        inBackground = false;
        delegate->applicationWillEnterForeground();
    }
};

ScriptHost scriptHost(Session& session, std::atomic<bool>& quit, std::function<bool(const std::string&)> screenshot) {
    auto& director = engine::Director::shared();
    ScriptHost h;
    h.touchBegan = [&director](engine::Vec2 p) { director.touchBegan(p); };
    h.touchMoved = [&director](engine::Vec2 p) { director.touchMoved(p); };
    h.touchEnded = [&director](engine::Vec2 p) { director.touchEnded(p); };
    h.keyBack = [&director] { director.keyReleased(engine::kKeyBack); };
    h.background = [&session] { session.background(); };
    h.foreground = [&session] { session.foreground(); };
    // The phone delivers the reward from a thread of its own.
    h.reward = [] { std::thread([] { AfterWatchAdsReward2(); }).join(); };
    h.dump = [] { std::fputs(dumpState().c_str(), stdout); };
    h.quit = [&quit] { quit = true; };
    h.screenshot = std::move(screenshot);
    return h;
}

int finishScript(const ScriptRunner& runner) {
    if (!runner.failed()) return 0;
    std::fprintf(stderr, "island: %s\n", runner.error().c_str());
    return 1;
}

int runHeadless(Session& session, std::vector<Command> script) {
    std::atomic<bool> quit{false};
    ScriptRunner runner(std::move(script), scriptHost(session, quit, [](const std::string& file) {
                            return engine::renderOffscreenScreenshot(file, kWindowWidth, kWindowHeight);
                        }));
    auto& director = engine::Director::shared();
    double hostTime = 0;
    while (runner.poll(hostTime) && !quit) {
        director.step(kStep);
        hostTime += kStep;
    }
    return finishScript(runner);
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

bool openWindow(Window& w) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    w.window = SDL_CreateWindow("Island Survival", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) return false;
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    return w.renderer != nullptr;
}

void updateWindowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    engine::Director::shared().setWindowSize({static_cast<float>(w), static_cast<float>(h)});
}

// Handles one SDL event; returns false when the window closes.
bool handleEvent(const SDL_Event& e, Session& session, SDL_Window* window) {
    auto& director = engine::Director::shared();
    auto at = [&](int x, int y) {
        return director.windowToDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) director.touchBegan(at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) director.touchMoved(at(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) director.touchEnded(at(e.button.x, e.button.y));
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE)
                director.keyReleased(engine::kKeyBack);
            if (e.key.keysym.sym == SDLK_F11) {
                bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateWindowSize(window); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: session.background(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: session.foreground(); break;
                default: break;
            }
            break;
        default:
            break;
    }
    return true;
}

int runWindowed(Session& session, std::optional<std::vector<Command>> script, Window& w,
                std::atomic<bool>& quit) {
    auto renderer = engine::createSdlRenderer(w.renderer, engine::Director::shared().getWinSize());
    std::optional<ScriptRunner> runner;
    if (script) {
        runner.emplace(std::move(*script), scriptHost(session, quit, [&renderer](const std::string& file) {
            return renderer->saveScreenshot(file);
        }));
    }
    auto& director = engine::Director::shared();
    Uint64 last = SDL_GetPerformanceCounter();
    double carry = 0, hostTime = 0;
    while (!quit) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!handleEvent(e, session, w.window)) quit = true;
        Uint64 now = SDL_GetPerformanceCounter();
        carry += static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        // Fixed steps on the game's clock, at most a few per frame after a stall.
        carry = std::min(carry, 5 * kStep);
        while (carry >= kStep && !quit) {
            if (runner && !runner->poll(hostTime)) {
                quit = true;
                break;
            }
            director.step(kStep);
            carry -= kStep;
            hostTime += kStep;
        }
        director.render(*renderer);
        SDL_RenderPresent(w.renderer);
        if (session.inBackground) SDL_Delay(50);
    }
    return runner ? finishScript(*runner) : 0;
}

}  // namespace

int runHost(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "island: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    std::optional<std::vector<Command>> script;
    if (!options->scriptPath.empty()) {
        std::string source;
        if (!readFile(options->scriptPath, source)) {
            std::fprintf(stderr, "island: cannot read the script %s\n", options->scriptPath.c_str());
            return 2;
        }
        script = parseScript(source, options->scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "island: %s\n", error.c_str());
            return 2;
        }
    }
    if (options->seed) engine::seedRandom(*options->seed);
    engine::trace::setEnabled(options->trace);

    if (SDL_Init(options->headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "island: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    std::filesystem::path storePath = options->storePath.empty() ? defaultStorePath() : std::filesystem::path(options->storePath);
    engine::SettingsStore::install(std::make_unique<engine::SettingsStore>(storePath));

    std::atomic<bool> quit{false};
    DesktopServices services([&quit] { quit = true; });
    Set_Host_Services(&services);

    Window window;
    if (!options->headless) {
        if (!openWindow(window)) {
            std::fprintf(stderr, "island: cannot open a window: %s\n", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        updateWindowSize(window.window);
        engine::Director::shared().setView(std::make_unique<engine::View>("Island Survival"));
        if (auto backend = engine::createSdlMixerBackend()) engine::Audio::shared().setBackend(std::move(backend));
    }

    Session session{Create_App_Delegate()};
    session.delegate->applicationDidFinishLaunching();
    int code = options->headless ? runHeadless(session, std::move(*script))
                                 : runWindowed(session, std::move(script), window, quit);

    engine::Director::shared().reset();
    Set_Host_Services(nullptr);
    engine::SettingsStore::shared().syncNow();
    engine::Audio::shared().setBackend(nullptr);
    Mix_Quit();
    IMG_Quit();
    SDL_Quit();
    return code;
}

}  // namespace app
