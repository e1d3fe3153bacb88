#include "app/core/frame_clock.h"

#include <algorithm>

namespace app {

int FrameSteps::due(double now) {
    carry_ = std::min(carry_ + (now - last_), 5 * step_);
    last_ = now;
    int steps = 0;
    while (carry_ >= step_) {
        carry_ -= step_;
        ++steps;
    }
    return steps;
}

}  // namespace app
