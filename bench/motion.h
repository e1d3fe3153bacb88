// The animation the benchmarks run, once as engine actions and once as a plain loop over arrays,
// so both sides of a figure do the same interpolation on the same field of movers.
#pragma once

#include <vector>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace bench {

inline constexpr double kFrame = engine::kFrameInterval;
inline constexpr const char* kPictures[] = {"bench_coin.png", "bench_gem.png"};

// One mover of the field: where it starts, how far it goes and turns, how it looks.
struct Mover {
    engine::Vec2 start;
    engine::Vec2 delta;
    float turn = 0;
    float scale = 1;
    int picture = 0;
};

// The same field for every run (fixed seed), spread over the 1024x768 design frame.
std::vector<Mover> moverField(int count);

// One leg of the endless loop: a move by some multiple of the delta or a turn by some
// multiple of the turn.
struct Leg {
    double duration;
    float move;
    float turn;
};
// There, a turn, back, a turn back.
inline constexpr Leg kLegs[] = {{0.8, 1, 0}, {0.4, 0, 1}, {0.8, -1, 0}, {0.4, 0, -1}};

// The engine side: the legs as a repeatForever sequence of moveBy and rotateBy.
engine::Ref<engine::Action> moverAction(const Mover& mover);

// What stands for a mover in the scene: a bare node, or a sprite showing the mover's picture.
enum class MoverNode { Bare, Sprite };

// Resets the director and runs a scene holding one node per mover, each running its action.
engine::Scene& runMoverScene(const std::vector<Mover>& field, MoverNode kind);

// The plain side: the state one mover needs to walk the legs by hand.
struct PlainMover {
    explicit PlainMover(const Mover& m) : position(m.start), legStart(m.start) {}
    // Same rules as the engine's tweens: a leg snaps to its end and hands the time left over
    // to the next one.
    void advance(double dt, const Mover& m);

    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 legStart;
    float legStartRotation = 0;
    double elapsed = 0;
    int leg = 0;
};

// A plain repeating timer with the engine's firing rule; true when it fires this frame.
struct PlainTimer {
    bool advance(double dt);

    double interval;
    double elapsed = 0;
};

// The intervals of the benchmark's timers: every frame, or every few frames.
inline float timerInterval(int i) { return 0.05f * static_cast<float>(i % 4); }

}  // namespace bench
