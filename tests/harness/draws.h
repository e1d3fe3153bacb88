// Scripted randomness and the input switch, as the task tests use them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/random.h"

// Draws these numbers in order, then rest for ever (until the next seedRandom).
inline void Script_Draws(std::vector<uint32_t> first, uint32_t rest = 0) {
    auto queue = std::make_shared<std::deque<uint32_t>>(first.begin(), first.end());
    engine::scriptRandom([queue, rest] {
        if (queue->empty()) return rest;
        uint32_t next = queue->front();
        queue->pop_front();
        return next;
    });
}

inline bool Input_On() { return engine::Director::shared().getEventDispatcher().isEnabled(); }
