#include "app/window_loop.h"

#include <algorithm>

#include "engine/director.h"

namespace app {

void runWindowLoop(Session& session, ScriptRunner* script, WindowPort& port, std::atomic<bool>& quit) {
    auto& director = engine::Director::shared();
    const double step = director.getFrameInterval();
    double last = port.seconds(), carry = 0, hostTime = 0;
    while (!quit) {
        // In the background only the host's clock runs, for a script's next step; without a
        // script the loop sleeps until an event brings the app back.
        double wait = session.inBackground() ? (script ? step : -1) : 0;
        if (!port.handleEvents(wait)) break;
        double now = port.seconds();
        // Fixed steps on the game's clock, at most a few per frame after a stall.
        carry = std::min(carry + (now - last), 5 * step);
        last = now;
        while (carry >= step && !quit) {
            if (script && !script->poll(hostTime)) {
                quit = true;
                break;
            }
            director.step(step);
            carry -= step;
            hostTime += step;
        }
        if (!quit && !session.inBackground()) port.drawFrame();
    }
    quit = true;
}

}  // namespace app
