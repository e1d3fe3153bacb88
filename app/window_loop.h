// The real-time loop of a windowed run: fixed 1/60 s steps on the game's clock, a frame drawn
// after the steps of each turn and none in a turn without a step (the loop waits for the next
// step's time instead), and in the background no drawing at all, only waiting for the host's
// events.
#pragma once

#include <atomic>

#include "app/core/frame_clock.h"
#include "app/core/script.h"
#include "app/core/session.h"

namespace app {

// What the loop needs from the window system.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    // Handles every waiting event; with none waiting, waits up to waitSeconds for one (0: do not
    // wait, negative: as long as it takes). False once the player closes the window.
    virtual bool handleEvents(double waitSeconds) = 0;
    // A steady clock in seconds.
    virtual double seconds() = 0;
    // Draws the running scene and shows it.
    virtual void drawFrame() = 0;
};

// Runs until quit is set, the window closes or the script (when there is one) ends.
void runWindowLoop(Session& session, ScriptRunner* script, WindowPort& port, std::atomic<bool>& quit);

}  // namespace app
