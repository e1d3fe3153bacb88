/*
 * Turns the command line into a run of the game and an exit code. runHost checks the options,
 * assets, script, save and recording before it starts SDL, so a refusal there opens no window.
 * Then runHeadless steps the game on a counted clock, or runWindowed gives it to the window loop
 * through SdlWindowPort. Both can feed a script into GameInput, and both use an atomic quit flag
 * that the exit dialog or a script command sets. Locals are declared in the order they depend on
 * each other, because C++ destroys them in reverse.
 */
#include "app/host.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>

#include "app/asset_folder.h"
#include "app/core/dump.h"
#include "app/core/game_input.h"
#include "app/core/language.h"
#include "app/core/options.h"
#include "app/core/recorder.h"
#include "app/core/script.h"
#include "app/core/session.h"
#include "app/desktop_services.h"
#include "app/save_lock.h"
#include "app/window_loop.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "engine/translation.h"

namespace app {

namespace {

// One headless frame in seconds. The game's clock and the script's host clock both move by it, so
// 60 rounds make one second however long they really take.
constexpr double kStep = 1.0 / 60;
constexpr int kWindowWidth = 1024, kWindowHeight = 768;

// SDL's per-user folder is used when it can be had. Otherwise the path is built from
// XDG_DATA_HOME, where an empty value counts as unset, then from HOME, then from the current
// folder: with HOME=/home/user and no XDG_DATA_HOME it is
// /home/user/.local/share/island-survival/settings.dat.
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

// The folder of the program's own file, its links resolved (SDL reads it from the system).
std::filesystem::path programFolder() {
    // SDL allocates the string, so it is copied into a path and then freed with SDL_free. On
    // failure the caller gets an empty path.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

// 16 shifted left by 20 bits is 16,777,216 bytes. A script of exactly that size is still accepted,
// as the test is for more than this.
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

// A script is a regular file of at most 16 MiB; anything else (a directory, /dev/zero, a pipe)
// is refused with the reason. The bound holds while reading too, in case the file grows.
bool readScript(const std::string& path, std::string& out, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec) {
        error = "cannot read the script " + engine::quote(path) + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "the script " + engine::quote(path) + " is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    out.clear();
    char chunk[1 << 16];
    // The last read usually comes up short and fails, yet its bytes count, hence the gcount test.
    // A file of 100,000 bytes arrives as 65,536 and then 34,464 bytes, and the next read brings
    // none and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        out.append(chunk, static_cast<size_t>(in.gcount()));
        if (out.size() > kMaxScriptBytes) {
            error = "the script " + engine::quote(path) + " is larger than 16 MiB";
            return false;
        }
    }
    // Reaching the end of the file sets the eof and fail bits but not bad, so only a real read
    // error is reported here.
    if (in.bad()) {
        error = "cannot read the script " + path;
        return false;
    }
    return true;
}

// The store is a regular file, or none yet; a symlink to one is written through. A folder, a
// device or a pipe would be read, moved aside or replaced, so it is refused before anything runs.
bool checkStorePath(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    // Tested before ec, because status() may set ec for a missing file as well, and a store that
    // does not exist yet is fine.
    if (status.type() == std::filesystem::file_type::not_found) return true;
    if (ec) {
        error = "cannot use the store " + engine::quote(path) + ": " + ec.message();
        return false;
    }
    if (std::filesystem::is_regular_file(status)) return true;
    error = "the store " + engine::quote(path) + " is not a regular file";
    return false;
}

// The callbacks keep references to input and quit, so both must outlive the runner that gets this
// host. Quit only raises the flag; the loop that owns it does the stopping, so nothing is torn
// down in the middle of a script command.
ScriptHost scriptHost(GameInput& input, std::atomic<bool>& quit, std::function<bool(const std::string&)> screenshot) {
    ScriptHost h;
    h.touchBegan = [&input](engine::Vec2 p) { input.touchBegan(p); };
    h.touchMoved = [&input](engine::Vec2 p) { input.touchMoved(p); };
    h.touchEnded = [&input](engine::Vec2 p) { input.touchEnded(p); };
    h.touchCancelled = [&input] { input.touchCancelled(); };
    h.keyBack = [&input] { input.keyBack(); };
    h.background = [&input] { input.background(); };
    h.foreground = [&input] { input.foreground(); };
    h.reward = [&input] { input.reward(); };
    // Whoever reads a dump may be watching the game run, so it leaves at once.
    h.dump = [] {
        std::fputs(dumpState().c_str(), stdout);
        std::fflush(stdout);
    };
    h.quit = [&quit] { quit = true; };
    h.screenshot = std::move(screenshot);
    return h;
}

// Gives the exit code of a scripted run: 1 with the reason on stderr when the script failed,
// otherwise 0, also when the run was stopped by quit before the script's end.
int finishScript(const ScriptRunner& runner) {
    if (!runner.failed()) return 0;
    std::fprintf(stderr, "island: %s\n", runner.error().c_str());
    return 1;
}

// Gathers what a Session needs. The store is opened here, so no earlier session on the same save
// may still be alive. A null audio is allowed and means silence; host is only pointed to and stays
// the caller's.
LaunchSettings launchSettings(const Options& options, HostServices& host, std::unique_ptr<engine::AudioBackend> audio) {
    LaunchSettings settings;
    settings.seed = options.seed;
    settings.store = std::make_unique<engine::SettingsStore>(options.storePath);
    settings.images = engine::createSdlImageDecoder();
    settings.fonts = engine::createSdlFontLoader();
    settings.particles = engine::createXmlParticleFileReader();
    settings.audio = std::move(audio);
    settings.host = &host;
    // A headless run is a test's: it plays in English unless told, so it traces alike everywhere.
    settings.language = chooseLanguage(options.language, options.headless ? std::vector<std::string>{}
                                                                           : environmentLanguages());
    return settings;
}

int runHeadless(const Options& options, std::vector<Command> script) {
    std::atomic<bool> quit{false};
    DesktopServices services([&quit] { quit = true; });
    // Declared after services, so it is destroyed first and never holds a pointer to services that
    // are gone.
    Session session(launchSettings(options, services, nullptr));
    GameInput input(session, nullptr);
    // There is no window to copy from, so each screenshot gets its own offscreen renderer, draws
    // the current scene into it once and saves that. A false return tells the runner that no
    // picture was made.
    ScriptRunner runner(std::move(script), scriptHost(input, quit, [](const std::string& file) {
                            auto& director = engine::Director::shared();
                            auto renderer = engine::createOffscreenRenderer(kWindowWidth, kWindowHeight, director.getWinSize());
                            if (!renderer) return false;
                            director.render(*renderer);
                            return renderer->saveScreenshot(file);
                        }));
    auto& director = engine::Director::shared();
    double hostTime = 0;
    // Commands due now run before the step, so their input is seen by that very frame. The quit
    // flag is read after poll(), so a quit command ends the run without another step. hostTime
    // grows even while the game is in the background, which lets a scripted wait there come to its
    // end.
    while (runner.poll(hostTime) && !quit) {
        director.step(kStep);
        hostTime += kStep;
    }
    return finishScript(runner);
}

// SDL itself, from start to shutdown: everything made with it must be gone before it ends.
class SdlLibraries {
public:
    // Flags of 0 start no subsystem, which is all a headless run asks for. The destructor runs
    // after a failed start too, so the error text must be fetched while this object is alive, as
    // runHost does.
    explicit SdlLibraries(Uint32 flags) : started_(SDL_Init(flags) == 0) {}
    ~SdlLibraries() {
        Mix_Quit();
        IMG_Quit();
        if (TTF_WasInit()) TTF_Quit();
        SDL_Quit();
    }
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;
    bool started() const { return started_; }

private:
    bool started_;
};

// Owns the window and its renderer. Either can fail to open without an exception, so opened() has
// to be asked before anything is used.
class Window {
public:
    Window() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        // The software renderer's frames go to the window as they are, not through an OpenGL
        // texture that a machine without a GPU would draw in software once more.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_ = SDL_CreateWindow("Island Survival", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                   kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return;
        // Presents wait for the display's refresh, also on SDL's software renderer (which
        // keeps to the display's rate itself where the display cannot).
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        // A machine with no accelerated renderer still gets a picture through the software one.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    }
    ~Window() {
        // The renderer belongs to the window, so it goes first.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    // A renderer is only made once the window exists, so testing it covers both.
    bool opened() const { return renderer_ != nullptr; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Passes on the size in window units, the ones mouse events are given in, and not in pixels. With
// high DPI allowed the two can differ: a window of 1024 by 768 may have 2048 by 1536 pixels behind
// it.
void updateWindowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    engine::Director::shared().setWindowSize({static_cast<float>(w), static_cast<float>(h)});
}

// Handles one SDL event; returns false when the window closes.
bool handleEvent(const SDL_Event& e, GameInput& input, SDL_Window* window) {
    auto& director = engine::Director::shared();
    // Converts a mouse position from window units to the design frame, which is what GameInput is
    // given from scripts too.
    auto at = [&](int x, int y) {
        return director.windowToDesign({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.touchBegan(at(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            // The mouse is a finger only while the left button is held; plain hovering is not a
            // touch.
            if (e.motion.state & SDL_BUTTON_LMASK) input.touchMoved(at(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.touchEnded(at(e.button.x, e.button.y));
            break;
        case SDL_KEYUP:
            // Acting on the release gives one back press for each stroke, since a held key repeats
            // its key-down events only.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE) input.keyBack();
            if (e.key.keysym.sym == SDLK_F11) {
                // This flag shares a bit with SDL_WINDOW_FULLSCREEN, so either kind of fullscreen
                // counts and F11 leaves it.
                bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // SDL sends this for size changes made by the program as well as by the user, so
                // the switch to and from fullscreen is covered.
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateWindowSize(window); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // Minimizing a window can bring both events, so background() may be called twice
                // in a row, and foreground() likewise on the way back.
                case SDL_WINDOWEVENT_MINIMIZED: input.background(); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: input.foreground(); break;
                default: break;
            }
            break;
        default:
            break;
    }
    return true;
}

// The window loop's view of SDL: events, clock and drawing. It keeps references only, so the
// input, window and renderer must outlive it.
class SdlWindowPort : public WindowPort {
public:
    SdlWindowPort(GameInput& input, const Window& window, engine::Renderer& renderer)
        : input_(input), window_(window), renderer_(renderer) {}

    bool handleEvents(double waitSeconds) override {
        SDL_Event e;
        // Zero only looks at the queue, a negative wait blocks until an event comes, and a
        // positive one blocks for at most that long. Milliseconds are rounded up: 0.0125 s becomes
        // 13 ms, and 0.0004 s becomes 1 ms, where rounding down would give 0 and keep the loop
        // spinning without rest.
        bool got = waitSeconds == 0 ? SDL_PollEvent(&e) != 0
                   : waitSeconds < 0 ? SDL_WaitEvent(&e) != 0
                                     : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(waitSeconds * 1000))) != 0;
        // After the first event the rest of the queue is emptied without waiting, so a frame sees
        // all the input that has arrived. A close request returns at once and leaves later events
        // unhandled.
        while (got) {
            if (!handleEvent(e, input_, window_.window())) return false;
            got = SDL_PollEvent(&e) != 0;
        }
        return true;
    }

    // The counter starts at an arbitrary point, so only the difference between two readings has a
    // meaning.
    double seconds() override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }

    void drawFrame() override {
        input_.reachFrame();
        engine::Director::shared().render(renderer_);
        // Shows the finished frame. With vertical sync on, this is the call that may block until
        // the display is ready.
        SDL_RenderPresent(window_.renderer());
    }

private:
    GameInput& input_;
    const Window& window_;
    engine::Renderer& renderer_;
};

// The window outlives the session, so the game lets go of its textures, sounds and fonts while
// SDL is still there to free them.
int runWindowed(const Options& options, std::optional<std::vector<Command>> script, Recorder* recorder) {
    Window window;
    if (!window.opened()) {
        std::fprintf(stderr, "island: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    updateWindowSize(window.window());
    std::atomic<bool> quit{false};
    DesktopServices services([&quit] { quit = true; });
    // The session sets the language, so translated text such as the window's title can only be
    // asked for after this line.
    Session session(launchSettings(options, services, engine::createSdlMixerBackend()));
    // TRANSLATORS: the game's name, as its window's title bar shows it.
    SDL_SetWindowTitle(window.window(), engine::trc("window title", "Island Survival"));
    GameInput input(session, recorder);
    // Made from the window's renderer and declared after the session, so it is gone before either
    // of them. The screenshot callback below refers to this local, and the runner holding that
    // callback is destroyed earlier still.
    auto renderer = engine::createSdlRenderer(window.renderer(), engine::Director::shared().getWinSize());
    std::optional<ScriptRunner> runner;
    if (script) {
        runner.emplace(std::move(*script), scriptHost(input, quit, [&renderer](const std::string& file) {
            return renderer->saveScreenshot(file);
        }));
    }
    SdlWindowPort port(input, window, *renderer);
    runWindowLoop(session, runner ? &*runner : nullptr, port, quit);
    input.reachFrame();
    // A failed script is reported even if the recording failed too. Both messages are then
    // printed, and the exit code is 1 either way.
    int code = runner ? finishScript(*runner) : 0;
    if (recorder && !recorder->error().empty()) {
        std::fprintf(stderr, "island: %s; the recording ends early\n", recorder->error().c_str());
        return 1;
    }
    return code;
}

}  // namespace

// Returns 0 for help, version or a good run, 2 when something is refused before SDL starts
// (options, assets, script, save or recording), and 1 when SDL, the window, the script or the
// recording fails after that.
int runHost(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program =
        argc > 0 ? engine::quote(std::filesystem::path(argv[0]).filename(), engine::Quotes::None) : "island";
    std::string error;
    auto options = parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "island: %s\n%s", error.c_str(), usageText(program).c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(program).c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::fputs("Island Survival " ISLAND_VERSION "\n", stdout);
        return 0;
    }
    const std::filesystem::path assets = findAssetFolder(programFolder(), error);
    if (assets.empty()) {
        std::fprintf(stderr, "island: %s\n", error.c_str());
        return 2;
    }
    engine::Assets::setRoot(assets);
    // Stays empty when no script was asked for. A script is parsed to its end here, so a mistake
    // in its last line is reported before the save is locked or the game starts.
    std::optional<std::vector<Command>> script;
    if (!options->scriptPath.empty()) {
        std::string source;
        if (!readScript(options->scriptPath, source, error)) {
            std::fprintf(stderr, "island: %s\n", error.c_str());
            return 2;
        }
        script = parseScript(source, options->scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "island: %s\n", error.c_str());
            return 2;
        }
    }
    // Filled in before the check, the lock, the recorder and the session, so that all four work on
    // the same path.
    if (options->storePath.empty()) options->storePath = defaultStorePath().string();
    if (!checkStorePath(options->storePath, error)) {
        std::fprintf(stderr, "island: %s\n", error.c_str());
        return 2;
    }
    // Two copies of the game on one save would each save over the other's progress.
    const std::unique_ptr<SaveLock> lock = SaveLock::take(options->storePath, error);
    if (!lock) {
        std::fprintf(stderr, "island: %s\n", error.c_str());
        return 2;
    }
    // A recording replays only with its seed, so a run without one draws its own.
    std::unique_ptr<Recorder> recorder;
    if (!options->recordPath.empty()) {
        // The drawn seed is put back into the options, so the session launches with the same
        // number that the recorder is given.
        if (!options->seed) options->seed = std::random_device{}();
        recorder = Recorder::open(options->recordPath, *options->seed, options->storePath, options->scriptPath,
                                  [] { return engine::Director::shared().getFrameIndex(); }, error);
        if (!recorder) {
            std::fprintf(stderr, "island: %s\n", error.c_str());
            return 2;
        }
    }
    engine::trace::setEnabled(options->trace);

    // The run functions keep all their SDL objects in locals, which are gone when they return, so
    // this shutdown comes after them.
    SdlLibraries sdl(options->headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.started()) {
        std::fprintf(stderr, "island: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // A headless run must have a script, as it has no other input. A windowed one takes the
    // optional as it is and can do without.
    return options->headless ? runHeadless(*options, std::move(*script)) : runWindowed(*options, std::move(script), recorder.get());
}

}  // namespace app
