// Timed actions that change a node over time. A step hands any time left over after an action
// ends to the next step of its sequence, so chains keep exact time on the virtual clock.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/ref.h"

namespace engine {

class Action : public RefCounted {
public:
    explicit Action(double duration) : duration_(duration) {}
    double getDuration() const { return duration_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    Node* getTarget() const { return target_; }

    // Begins the action on a target; start values are taken now.
    virtual void start(Node* target);
    // Advances by dt. Returns the time left over once the action has ended (zero or more), or a
    // negative number while it still runs.
    double step(double dt);
    bool isDone() const { return done_; }
    // Ends the action where it is (stopped by the game, or its node went away).
    void stop();

protected:
    virtual double advance(double dt) = 0;
    // Called once when the action ends, done or stopped.
    virtual void onStop() {}

    Node* target_ = nullptr;
    double duration_;

private:
    bool done_ = false;
    int tag_ = -1;
};

// An action defined by its state at each fraction 0..1 of its duration.
class Tween : public Action {
public:
    using Action::Action;
    void start(Node* target) override;
    // Puts the target in the state at fraction t (0..1).
    virtual void apply(double t) = 0;

protected:
    double advance(double dt) override;

private:
    double elapsed_ = 0;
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
// Frame animation: the target sprite shows each picture for secondsPerFrame.
Ref<Tween> animate(std::vector<std::string> frames, double secondsPerFrame);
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
