/*
 * Stamps each event and passes the line to the sink, or to stdout when none is set; one mutex
 * covers the clock, the sink and the output, so lines from different threads stay whole and in one
 * order.
 */
#include "engine/trace.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::trace {

namespace {
std::mutex traceMutex;
std::atomic<bool> traceOn{false};
std::function<void(std::string_view)> traceSink;
std::function<double()> traceClock;
}  // namespace

void setEnabled(bool on) { traceOn = on; }
bool enabled() { return traceOn; }

void setSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(traceMutex);
    traceSink = std::move(sink);
}

void setClock(std::function<double()> clock) {
    std::lock_guard lock(traceMutex);
    traceClock = std::move(clock);
}

void event(std::string_view text) {
    // Tested before locking, so a disabled trace costs one atomic load.
    if (!traceOn) return;
    std::lock_guard lock(traceMutex);
    double now = traceClock ? traceClock() : 0.0;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", now);
    std::string line = stamp;
    line += text;
    if (traceSink) {
        // Runs with traceMutex held, as the clock does, so neither may call event, setSink or
        // setClock.
        traceSink(line);
    } else {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

}  // namespace engine::trace
