/*
 * Reads the page's address into run options, plays a script on a virtual clock and gives the page
 * hooks for inspecting the game. Options come first: a script that does not parse refuses the run,
 * while a good one is handed to the clock, which the host advances once per browser frame. The
 * hooks are JavaScript functions on window.island that call the exported functions at the end, and
 * those that draw share one stored callback. Results for the page, such as the exit code and
 * screenshots, are left on window.island as well.
 */
#include "web/web_script.h"

#include <emscripten.h>

#include <cstdio>

#include "app/core/options.h"
#include "engine/director.h"
#include "engine/web/web_backends.h"

namespace web {

namespace {

// The value of a parameter of the page's address, or -1 when it has none.
EM_JS(int, page_parameter_bytes, (const char* name), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    return value === null ? -1 : lengthBytesUTF8(value);
});

EM_JS(void, copy_page_parameter, (const char* name, char* out, int size), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
    stringToUTF8(value, out, size);
});

// The code is 2 for a refused run, 1 for a script that failed and 0 for one that ended well; until
// one of these happens it is not set.
EM_JS(void, set_exit_code, (int code), {
    window.island = window.island || {};
    window.island.exitCode = code;
});

// Copies the canvas as it stands, so the caller must draw just before, in the same browser turn: a
// WebGL canvas may be cleared once it has been shown. A second picture of the same name replaces
// the first.
EM_JS(int, keep_canvas_picture, (const char* name), {
    const canvas = Module["canvas"] || document.querySelector("canvas");
    if (!canvas) return 0;
    window.island = window.island || {};
    window.island.screenshots = window.island.screenshots || {};
    window.island.screenshots[UTF8ToString(name)] = canvas.toDataURL("image/png");
    return 1;
});

EM_JS(void, install_test_hooks, (), {
    window.island = window.island || {};
    // Names are short: a node's name, copied onto the stack of the call.
    const withName = (name, call) => {
        const bytes = lengthBytesUTF8(name) + 1;
        const saved = stackSave();
        try {
            const at = stackAlloc(bytes);
            stringToUTF8(name, at, bytes);
            // The name lives on the stack only during this call. The answer may be read after the
            // stack is restored because it points to a static string.
            return call(at);
        } finally {
            stackRestore(saved);
        }
    };
    window.island.node = (name) => {
        const found = UTF8ToString(withName(String(name), _island_test_node));
        if (!found) return null;
        const [x, y, visible, width, height] = found.split(" ").map(Number);
        return { x, y, visible: visible === 1, width, height };
    };
    window.island.takesInput = () => _island_test_takes_input() !== 0;
    window.island.time = () => _island_test_time();
    window.island.frameCost = (frames) => _island_test_frame_cost(frames);
    window.island.redraw = (afresh) => _island_test_redraw(afresh ? 1 : 0);
    window.island.canvasPixels = () => {
        const gl = Module["canvas"].getContext("webgl");
        const pixels = new Uint8Array(gl.drawingBufferWidth * gl.drawingBufferHeight * 4);
        gl.readPixels(0, 0, gl.drawingBufferWidth, gl.drawingBufferHeight, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        return pixels;
    };
});

// Waits until the canvas has drawn everything asked of it, by reading one pixel back.
EM_JS(void, finish_canvas, (), {
    const canvas = Module["canvas"] || document.querySelector("canvas");
    if (!canvas) return;
    const gl = canvas.getContext("webgl2") || canvas.getContext("webgl");
    if (gl) {
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
        return;
    }
    const context = canvas.getContext("2d");
    if (context) context.getImageData(0, 0, 1, 1);
});

// Empty until exposeTestHooks sets it; the redraw and frame cost calls check for that and do
// nothing before then.
std::function<void()> frameDrawer;

}  // namespace

std::optional<std::string> pageParameter(const char* name) {
    int bytes = page_parameter_bytes(name);
    if (bytes < 0) return std::nullopt;
    // One byte more than the value, for the zero that stringToUTF8 writes at the end; the resize
    // below drops it. A value of "42" takes 2 bytes, gets a buffer of 3 and ends as 2. A parameter
    // present without a value gives an empty string, not nullopt.
    std::string value(static_cast<size_t>(bytes) + 1, '\0');
    copy_page_parameter(name, value.data(), bytes + 1);
    value.resize(static_cast<size_t>(bytes));
    return value;
}

std::optional<PageOptions> readPageOptions(std::string& error) {
    PageOptions options;
    // The seed is read as the desktop's --seed, with its bounds and its messages; a player's
    // mistyped address still gets a game, an unseeded one.
    if (auto seed = pageParameter("seed")) {
        std::string why;
        auto parsed = app::parseOptions({"--seed", *seed}, why);
        if (parsed) options.seed = parsed->seed;
        else std::fprintf(stderr, "island: %s; the game runs unseeded\n", why.c_str());
    }
    // Anything but "0" turns the trace on, even an empty value; without the parameter the default
    // stays.
    if (auto trace = pageParameter("trace")) options.trace = *trace != "0";
    if (auto script = pageParameter("script")) {
        // Unlike a bad seed, a bad script ends the run: the caller gets nullopt, with the reason
        // in error.
        options.script = app::parseScript(*script, "script", error);
        if (!options.script) return std::nullopt;
    }
    return options;
}

void refuseRun(const std::string& error) {
    std::fprintf(stderr, "island: %s\n", error.c_str());
    set_exit_code(2);
}

ScriptedClock::ScriptedClock(std::vector<app::Command> commands, app::ScriptHost host)
    : runner_(std::move(commands), std::move(host)) {}

bool ScriptedClock::advance(double budgetSeconds) {
    if (ended_) return false;
    auto& director = engine::Director::shared();
    // The browser's clock counts milliseconds, so a budget of 0.012 seconds becomes 12. It is
    // checked after a step, so each call that finds the script still running plays at least one.
    const double until = emscripten_get_now() + budgetSeconds * 1000;
    do {
        // Commands due are given before the step. Their time grows by one frame interval per step
        // and not by the real clock, so a slow machine plays them at the same steps as a fast one.
        if (!runner_.poll(hostTime_) || runner_.quitRequested()) {
            finish();
            return false;
        }
        director.step(engine::kFrameInterval);
        hostTime_ += engine::kFrameInterval;
    } while (emscripten_get_now() < until);
    return true;
}

void ScriptedClock::finish() {
    ended_ = true;
    if (runner_.failed()) std::fprintf(stderr, "island: %s\n", runner_.error().c_str());
    set_exit_code(runner_.failed() ? 1 : 0);
}

bool keepCanvasPicture(const std::string& name) { return keep_canvas_picture(name.c_str()) != 0; }

void exposeTestHooks(std::function<void()> drawFrame) {
    frameDrawer = std::move(drawFrame);
    install_test_hooks();
}

}  // namespace web

// What window.island asks of the game; each answer lives until the next call.
extern "C" {

// Gives "x y visible width height", an order that the node hook's split relies on. When the node
// or its centre is not found the answer is empty, which the hook turns into null.
EMSCRIPTEN_KEEPALIVE const char* island_test_node(const char* name) {
    static std::string answer;
    answer.clear();
    engine::Node* node = app::findNode(name);
    auto centre = app::findNodeCentre(name);
    if (node && centre) {
        engine::Rect box = node->getBoundingBox();
        char text[128];
        std::snprintf(text, sizeof text, "%g %g %d %g %g", centre->x, centre->y, node->isVisibleInTree() ? 1 : 0,
                      box.size.width, box.size.height);
        answer = text;
    }
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE int island_test_takes_input() {
    return engine::Director::shared().getEventDispatcher().isEnabled() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double island_test_time() { return engine::Director::shared().getTime(); }

EMSCRIPTEN_KEEPALIVE void island_test_redraw(int afresh) {
    if (!web::frameDrawer) return;
    // Must come before the drawing, which would otherwise still use what the renderer remembers.
    if (afresh) engine::forgetWebFrames();
    web::frameDrawer();
}

// Average milliseconds for one step and its finished drawing: 60 frames in 300 ms give 5. The
// steps are real, so the game moves on by that many frames.
EMSCRIPTEN_KEEPALIVE double island_test_frame_cost(int frames) {
    if (frames <= 0 || !web::frameDrawer) return 0;
    auto& director = engine::Director::shared();
    // Drawn and finished before the clock starts, so that work already waiting is not counted in
    // the first frame.
    web::frameDrawer();
    web::finish_canvas();
    const double start = emscripten_get_now();
    for (int i = 0; i < frames; ++i) {
        director.step(engine::kFrameInterval);
        web::frameDrawer();
        web::finish_canvas();
    }
    return (emscripten_get_now() - start) / frames;
}

}  // extern "C"
