// The frame clock every host runs the game by: its real clock, read each turn, turned into the
// game's fixed 1/60 s steps.
#pragma once

namespace app {

// The host's real clock turned into the game's fixed steps, at most a few per frame after a stall
// (a slow frame, a tab coming back) so the game never races to catch up. The first step is due at
// once: the first frame is drawn as soon as the game is up, not a step later.
class FrameSteps {
public:
    FrameSteps(double step, double now) : step_(step), last_(now), carry_(step) {}
    // The number of steps due at now.
    int due(double now);
    // The seconds from now until the next step is due (0 when one is due already).
    double untilNext(double now) const;

private:
    double step_;
    double last_;
    double carry_;
};

}  // namespace app
