// Timed actions that change a node over time. An action is one flat timeline: steps of tracks
// that run side by side, laid end to end, with a repeat as a loop back to where the repeated part
// begins. A track is a plain value (what it changes, from, to, how long, easing). A step hands any
// time left over after it ends to the next one, so chains keep exact time on the virtual clock.
// Motions (moves and jumps) that run on one node at the same time add up: each moves the node by
// what it changes since its last frame, so a bob rides on a drift.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

struct Track;
struct Loop;

// A picture of a frame animation, held as long as the animation is: its frames stay the same
// pictures (and keep their textures) however often it turns them over.
struct AnimationFrame {
    std::string name;
    Ref<Image> image;
};

class Action : public RefCounted {
public:
    ~Action() override;
    double getDuration() const { return duration_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // Started on a node and not yet ended (finished, stopped, or its node went away).
    bool isRunning() const { return running_; }
    // Ends the action where it is; nothing happens when it has already ended.
    void stop();

protected:
    Action();

private:
    friend class Node;
    friend class Scheduler;
    friend struct Timeline;

    // Begins on a target: the first step takes its start values now.
    void begin(Node* target);
    // One frame of dt seconds for each action whose node runs.
    static void stepAll(const std::vector<Ref<Action>>& actions, double dt);
    // The frame's stepping: defined and used in actions.cpp only, and inline so that it inlines
    // into stepAll even in position-independent code (advance forced so: it is past the size GCC
    // inlines by itself).
    // One frame of dt seconds; ends the action when its timeline is through.
    inline void tick(double dt);
    // Returns the time left over once the timeline has ended (zero or more), or a negative number
    // while it still runs or once it was stopped.
    [[gnu::always_inline]] inline double advance(double dt);
    inline double advanceStep(Track* step, double dt);
    bool advanceNested(Track& track, double dt);
    inline void enterStep();
    inline void startTrack(Track& track);
    inline void applyTrack(Track& track, double t);
    void applyOtherTrack(Track& track, double t);
    inline void endTrack(Track& track);
    // Ends where it is, leaving the node's list of actions to the caller.
    void halt();
    Ref<Action> clone() const;

    std::vector<Track> tracks_;
    Node* target_ = nullptr;
    double stepElapsed_ = 0;
    uint32_t cursor_ = 0;  // the first track of the step that runs
    bool running_ = false;
    Scheduler* scheduler_ = nullptr;  // while in its list, running or waiting to be dropped from it
    int tag_ = -1;
    double duration_ = 0;
    // What the rare kinds of track refer to by index.
    std::vector<std::function<void()>> calls_;
    std::vector<std::vector<AnimationFrame>> pictures_;
    std::vector<Ref<Action>> nested_;
    std::vector<Loop> loops_;
};

// An action of a single track; only these can be eased.
class Tween final : public Action {
private:
    friend struct Timeline;
    Tween() = default;
};

// What runAction gives back: stops the action, and tells whether it has ended.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(Ref<Action> action) : action_(std::move(action)) {}
    void stop() {
        if (action_) action_->stop();
    }
    // Finished, stopped or its node went away (and true for an empty handle).
    bool isDone() const { return !action_ || !action_->isRunning(); }
    explicit operator bool() const { return action_ != nullptr; }
    Action* get() const { return action_.get(); }

private:
    Ref<Action> action_;
};

// Time comparisons allow for the rounding of summed frame steps.
inline constexpr double kTimeEpsilon = 1e-6;

// Factories. Durations are in seconds, angles in degrees (positive clockwise).
Ref<Tween> moveTo(double d, Vec2 to);
Ref<Tween> moveBy(double d, Vec2 delta);
Ref<Tween> scaleTo(double d, float s);
Ref<Tween> scaleTo(double d, float sx, float sy);
Ref<Tween> rotateTo(double d, float degrees);
Ref<Tween> rotateBy(double d, float degrees);
Ref<Tween> fadeTo(double d, uint8_t opacity);
Ref<Tween> fadeIn(double d);
Ref<Tween> fadeOut(double d);
Ref<Tween> tintTo(double d, Color3B color);
Ref<Tween> jumpBy(double d, Vec2 delta, float height, int jumps);
Ref<Tween> jumpTo(double d, Vec2 to, float height, int jumps);
Ref<Tween> blink(double d, int times);
// For progress bars.
Ref<Tween> progressFromTo(double d, float fromPercent, float toPercent);
Ref<Tween> delayTime(double d);
// Frame animation: the target sprite shows each picture for secondsPerFrame; the pictures are
// found when the action is made.
Ref<Tween> animate(const std::vector<std::string>& frames, double secondsPerFrame);
// Back-out easing (overshoots a little, then settles).
Ref<Tween> easeBackOut(Ref<Tween> inner);

// Instant actions: they happen at their moment in a sequence.
Ref<Tween> show();
Ref<Tween> hide();
Ref<Tween> flipX(bool flipped);
Ref<Tween> place(Vec2 at);
Ref<Tween> callFunc(std::function<void()> fn);
Ref<Tween> removeSelf();

Ref<Action> sequence(std::initializer_list<Ref<Action>> steps);
Ref<Action> sequence(std::vector<Ref<Action>> steps);
Ref<Action> spawn(std::initializer_list<Ref<Action>> parts);
Ref<Action> spawn(std::vector<Ref<Action>> parts);
Ref<Action> repeat(Ref<Action> inner, unsigned times);
Ref<Action> repeatForever(Ref<Action> inner);

// Frame names "prefix%d.png"-style: pattern with one %d, numbers first..last.
std::vector<std::string> frameNames(const std::string& pattern, int first, int last);

}  // namespace engine
