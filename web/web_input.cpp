#include "web/web_input.h"

#include <emscripten.h>

#include "engine/director.h"

namespace web {

namespace {

app::GameInput* gameInput = nullptr;

enum PointerPhase { kPointerDown = 0, kPointerMove = 1, kPointerUp = 2, kPointerCancel = 3 };
enum PageEvent { kBackKey = 0, kHidden = 1, kVisible = 2 };

// Returns the canvas's size in page pixels (as the page lays it out: the whole window); sizes its
// drawing buffer in device pixels.
EM_JS(void, island_fit_canvas, (float* size), {
    const canvas = Module.canvas;
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, box.width), height = Math.max(1, box.height);
    const pixelsWide = Math.round(width * ratio), pixelsHigh = Math.round(height * ratio);
    if (canvas.width !== pixelsWide) canvas.width = pixelsWide;
    if (canvas.height !== pixelsHigh) canvas.height = pixelsHigh;
    HEAPF32[size >> 2] = width;
    HEAPF32[(size >> 2) + 1] = height;
});

// One pointer at a time is the touch (a second finger is ignored, as on the phone); the canvas
// captures it so a drag that leaves the window still ends. A touch the browser takes away
// (pointercancel, touchcancel) or that the window's losing the focus cuts short is cancelled, so a
// dragged piece goes home and nothing it would have done on release happens.
EM_JS(void, island_listen, (), {
    const canvas = Module.canvas;
    const pointer = Module.cwrap("island_pointer", null, ["number", "number", "number"]);
    const pageEvent = Module.cwrap("island_page_event", null, ["number"]);
    let active = null;
    const at = (e, phase) => {
        const box = canvas.getBoundingClientRect();
        pointer(phase, e.clientX - box.left, e.clientY - box.top);
    };
    canvas.addEventListener("pointerdown", e => {
        if (active !== null || !e.isPrimary || e.button !== 0) return;
        active = e.pointerId;
        canvas.setPointerCapture(e.pointerId);
        e.preventDefault();
        at(e, 0);
    });
    canvas.addEventListener("pointermove", e => {
        if (e.pointerId === active) at(e, 1);
    });
    const end = e => {
        if (e.pointerId !== active) return;
        active = null;
        at(e, 2);
    };
    const cancel = () => {
        if (active === null) return;
        active = null;
        pointer(3, 0, 0);
    };
    canvas.addEventListener("pointerup", end);
    canvas.addEventListener("pointercancel", e => { if (e.pointerId === active) cancel(); });
    canvas.addEventListener("touchcancel", cancel);
    window.addEventListener("blur", cancel);
    canvas.addEventListener("contextmenu", e => e.preventDefault());
    // The back key acts on its release; the browser does nothing of its own with it (a back
    // gesture's key would leave the page).
    window.addEventListener("keydown", e => { if (islandScreen.backKey(e)) e.preventDefault(); });
    window.addEventListener("keyup", e => {
        if (islandScreen.backKey(e)) {
            e.preventDefault();
            pageEvent(0);
        }
    });
    // A hidden tab or a phone held upright (web/page/screen.js) is the app in the background,
    // which cancels the touch by itself.
    const away = isAway => {
        if (isAway) active = null;
        pageEvent(isAway ? 1 : 2);
    };
    islandScreen.onAway(away);
    if (islandScreen.away()) away(true);
});

}  // namespace

void fitCanvasToWindow() {
    float size[2];
    island_fit_canvas(size);
    engine::Director::shared().setWindowSize({size[0], size[1]});
}

void listenForInput(app::GameInput& input) {
    gameInput = &input;
    island_listen();
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void island_pointer(int phase, float x, float y) {
    if (!web::gameInput) return;
    engine::Vec2 at = engine::Director::shared().windowToDesign({x, y});
    if (phase == web::kPointerDown) web::gameInput->touchBegan(at);
    if (phase == web::kPointerMove) web::gameInput->touchMoved(at);
    if (phase == web::kPointerUp) web::gameInput->touchEnded(at);
    if (phase == web::kPointerCancel) web::gameInput->touchCancelled();
}

EMSCRIPTEN_KEEPALIVE void island_page_event(int event) {
    if (!web::gameInput) return;
    if (event == web::kBackKey) web::gameInput->keyBack();
    if (event == web::kHidden) web::gameInput->background();
    if (event == web::kVisible) web::gameInput->foreground();
}

}  // extern "C"
