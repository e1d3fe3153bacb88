#include "app/core/frame_clock.h"

#include <algorithm>

namespace app {

namespace {

// A wait of exactly the time left to a step ends on it, rounding aside.
constexpr double kOnTime = 1e-9;

}  // namespace

int FrameSteps::due(double now) {
    carry_ = std::min(carry_ + (now - last_), 5 * step_);
    last_ = now;
    int steps = 0;
    while (carry_ + kOnTime >= step_) {
        carry_ = std::max(0.0, carry_ - step_);
        ++steps;
    }
    return steps;
}

double FrameSteps::untilNext(double now) const {
    return std::max(0.0, step_ - std::min(carry_ + (now - last_), 5 * step_));
}

}  // namespace app
