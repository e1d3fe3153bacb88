// The page's options, read from its address (?lang=CODE, the language, is read by web/main.cpp
// before these). Its test mode: ?seed=N seeds the run, ?trace=1 prints the event trace on the console,
// ?script=TEXT plays a script of the desktop's --script format on the virtual clock instead of the
// player's input. With a script the run is the desktop's headless run: the
// same seed and the same script give the same trace. A test also asks the page where a node is
// and what a frame costs (window.island).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/script.h"

namespace web {

struct PageOptions {
    std::optional<uint32_t> seed;  // none: a different run every load
    bool trace = false;
    std::optional<std::vector<app::Command>> script;  // none: the player plays
};

// The value of ?NAME=VALUE in the page's address, decoded; none when it is not there.
std::optional<std::string> pageParameter(const char* name);

// Reads the page's address. A bad seed is said on the console and the run goes on unseeded; on a
// bad script returns nullopt with the reason, and the page then starts nothing, as the desktop
// refuses a bad command line.
std::optional<PageOptions> readPageOptions(std::string& error);

// Tells a watching test that the run cannot start: the reason on the console and the exit code
// (2, as the desktop's for a bad argument) in window.island.exitCode.
void refuseRun(const std::string& error);

// A script played on the virtual clock in 1/60 s steps, as many steps per browser frame as fit in
// a budget of real time, so the page still draws and stays responsive between them.
class ScriptedClock {
public:
    ScriptedClock(std::vector<app::Command> commands, app::ScriptHost host);
    // Plays on for up to budgetSeconds of real time; false once the script has ended. At the end
    // its outcome is on the console (the failed step, as on the desktop) and its exit code, 0 or 1,
    // in window.island.exitCode.
    bool advance(double budgetSeconds);
    bool ended() const { return ended_; }

private:
    void finish();

    app::ScriptRunner runner_;
    double hostTime_ = 0;
    bool ended_ = false;
};

// Draws nothing itself: keeps the canvas's present picture as a PNG data URL under that name in
// window.island.screenshots, for the script's "screenshot NAME" (a page writes no files). Call it
// right after drawing the frame.
bool keepCanvasPicture(const std::string& name);

// window.island.frameCost(FRAMES) -> the milliseconds a frame takes from the present state on:
// the game's 1/60 s step and drawFrame, the canvas finished after each (bench/web_bench.mjs).
// window.island.redraw(AFRESH) draws the present state again, with nothing kept of earlier frames
// when AFRESH; window.island.canvasPixels() -> the canvas's RGBA pixels, bottom row first.
// window.island.node(NAME) -> {x, y, visible, width, height} of the first node of that name: the
// centre in the design frame (origin bottom left) and the size as its parent sees it; or null.
// window.island.takesInput() -> whether the running screen takes touches now (its "input on");
// window.island.time() -> the game's virtual time in seconds, as the trace stamps it.
void exposeTestHooks(std::function<void()> drawFrame);

}  // namespace web
