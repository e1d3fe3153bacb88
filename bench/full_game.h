// The scripted whole game the full-game figures play (speed, and instruction counts under
// callgrind), undrawn or drawn.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Renderer;
}

namespace bench {

// Plays a whole game from a first launch with that seed: the splash and the story, the main
// menu and its shop, then that many days on the island (every day before the tsunami's at most)
// with each of the eight tasks in turn (the stocks topped up every morning), the island's shop and
// quit question, and at last a meter run out, the death and results screens and the way back to the
// menu. With a renderer, every drawEvery-th frame is drawn into it.
struct FullGame {
    double virtualSeconds = 0;
    // What did not go as the script expects (a screen that did not come, a node missing, a screen
    // never shown); empty when the game went as planned.
    std::string failure;
};
FullGame PlayFullGame(uint32_t seed, int days, engine::Renderer* renderer = nullptr, int drawEvery = 1);
// Every day before the tsunami's.
inline constexpr int kFullGameDays = 29;

}  // namespace bench
