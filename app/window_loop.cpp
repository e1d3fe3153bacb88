#include "app/window_loop.h"

#include "engine/director.h"

namespace app {

void runWindowLoop(Session& session, ScriptRunner* script, WindowPort& port, std::atomic<bool>& quit) {
    auto& director = engine::Director::shared();
    const double step = director.getFrameInterval();
    FrameSteps steps(step, port.seconds());
    double hostTime = 0;
    while (!quit) {
        // On screen the loop sleeps until the next step is due (or an event comes). In the
        // background only the host's clock runs, for a script's next step; without a script the
        // loop sleeps until an event brings the app back.
        double wait = session.inBackground() ? (script ? step : -1) : steps.untilNext(port.seconds());
        if (!port.handleEvents(wait)) break;
        int stepped = 0;
        for (int due = steps.due(port.seconds()); due > 0 && !quit; --due) {
            if (script && !script->poll(hostTime)) {
                quit = true;
                break;
            }
            director.step(step);
            hostTime += step;
            ++stepped;
        }
        // The same moment drawn again would show nothing new.
        if (!quit && stepped > 0 && !session.inBackground()) port.drawFrame();
    }
    quit = true;
}

}  // namespace app
