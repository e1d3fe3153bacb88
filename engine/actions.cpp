#include "engine/actions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/progress_bar.h"
#include "engine/sprite.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

double Action::step(double dt) {
    if (done_) return dt;
    double left = advance(dt);
    // Stopped from inside its own step (a call-back stopped it): already finished.
    if (done_) return std::max(left, 0.0);
    if (left >= 0) {
        done_ = true;
        onStop();
    }
    return left;
}

void Action::stop() {
    if (done_) return;
    done_ = true;
    onStop();
}

void Tween::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

double Tween::advance(double dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        apply(1.0);
        return std::max(0.0, elapsed_ - duration_);
    }
    apply(elapsed_ / duration_);
    return -1;
}

namespace {

// Exactly b at the end: a + (b - a) * 1 is often one float step away from b.
float lerp(float a, float b, double t) { return t == 1.0 ? b : static_cast<float>(a + (b - a) * t); }

// A tween whose start and apply steps are given as functions.
class FnTween : public Tween {
public:
    using StartFn = std::function<void(Node*)>;
    using ApplyFn = std::function<void(Node*, double)>;
    FnTween(double d, StartFn s, ApplyFn a) : Tween(d), startFn_(std::move(s)), applyFn_(std::move(a)) {}
    void start(Node* target) override {
        Tween::start(target);
        if (startFn_) startFn_(target);
    }
    void apply(double t) override {
        if (target_) applyFn_(target_, t);
    }

private:
    StartFn startFn_;
    ApplyFn applyFn_;
};

Ref<Tween> tween(double d, FnTween::StartFn s, FnTween::ApplyFn a) {
    return Ref<Tween>(new FnTween(d, std::move(s), std::move(a)));
}

// Runs once, at its moment, whatever time is left in the step.
Ref<Tween> instant(std::function<void(Node*)> fn) {
    return tween(0, nullptr, [fn = std::move(fn)](Node* n, double) { fn(n); });
}

class Blink : public Tween {
public:
    Blink(double d, int times) : Tween(d), times_(std::max(1, times)) {}
    void start(Node* target) override {
        Tween::start(target);
        wasVisible_ = target->isVisible();
    }
    void apply(double t) override {
        if (t >= 1.0) return;
        double slice = 1.0 / times_;
        double m = std::fmod(t, slice);
        target_->setVisible(m > slice / 2);
    }

protected:
    void onStop() override {
        if (target_) target_->setVisible(wasVisible_);
    }

private:
    int times_;
    bool wasVisible_ = true;
};

class Animate : public Tween {
public:
    Animate(std::vector<std::string> frames, double perFrame)
        : Tween(perFrame * static_cast<double>(frames.size())), frames_(std::move(frames)) {}
    void start(Node* target) override {
        Tween::start(target);
        shown_ = -1;
    }
    void apply(double t) override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        if (!sprite || frames_.empty()) return;
        int n = static_cast<int>(frames_.size());
        int index = std::min(n - 1, static_cast<int>(std::floor(t * n + 1e-9)));
        if (index == shown_) return;
        shown_ = index;
        sprite->setTexture(frames_[static_cast<size_t>(index)]);
    }

private:
    std::vector<std::string> frames_;
    int shown_ = -1;
};

class EaseBackOut : public Tween {
public:
    explicit EaseBackOut(Ref<Tween> inner) : Tween(inner->getDuration()), inner_(std::move(inner)) {}
    void start(Node* target) override {
        Tween::start(target);
        inner_->start(target);
    }
    void apply(double t) override {
        constexpr double s = 1.70158;
        double u = t - 1;
        inner_->apply(t >= 1.0 ? 1.0 : u * u * ((s + 1) * u + s) + 1);
    }

private:
    Ref<Tween> inner_;
};

class Sequence : public Action {
public:
    explicit Sequence(std::vector<Ref<Action>> steps) : Action(totalOf(steps)), steps_(std::move(steps)) {}
    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        if (!steps_.empty()) steps_[0]->start(target);
    }

protected:
    double advance(double dt) override {
        while (index_ < steps_.size()) {
            double left = steps_[index_]->step(dt);
            if (left < 0) return -1;
            // A call-back of this step may have stopped the whole sequence.
            if (isDone() || !target_) return 0;
            dt = left;
            if (++index_ < steps_.size()) steps_[index_]->start(target_);
        }
        return dt;
    }
    void onStop() override {
        if (index_ < steps_.size()) steps_[index_]->stop();
    }

private:
    static double totalOf(const std::vector<Ref<Action>>& steps) {
        double d = 0;
        for (const auto& s : steps) d += s->getDuration();
        return d;
    }
    std::vector<Ref<Action>> steps_;
    size_t index_ = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<Ref<Action>> parts) : Action(longestOf(parts)), parts_(std::move(parts)) {}
    void start(Node* target) override {
        Action::start(target);
        elapsed_ = 0;
        for (auto& p : parts_) p->start(target);
    }

protected:
    double advance(double dt) override {
        elapsed_ += dt;
        bool allDone = true;
        for (auto& p : parts_) {
            if (!p->isDone()) p->step(dt);
            if (isDone()) return 0;
            allDone = allDone && p->isDone();
        }
        return allDone ? std::max(0.0, elapsed_ - duration_) : -1;
    }
    void onStop() override {
        for (auto& p : parts_) p->stop();
    }

private:
    static double longestOf(const std::vector<Ref<Action>>& parts) {
        double d = 0;
        for (const auto& p : parts) d = std::max(d, p->getDuration());
        return d;
    }
    std::vector<Ref<Action>> parts_;
    double elapsed_ = 0;
};

class Repeat : public Action {
public:
    Repeat(Ref<Action> inner, uint64_t times)
        : Action(times == kForever ? std::numeric_limits<double>::infinity()
                                   : inner->getDuration() * static_cast<double>(times)),
          inner_(std::move(inner)),
          times_(times) {}
    static constexpr uint64_t kForever = std::numeric_limits<uint64_t>::max();

    void start(Node* target) override {
        Action::start(target);
        count_ = 0;
        inner_->start(target);
    }

protected:
    double advance(double dt) override {
        if (times_ == 0) return dt;
        for (;;) {
            double left = inner_->step(dt);
            if (left < 0) return -1;
            if (isDone() || !target_) return 0;
            if (++count_ >= times_) return left;
            inner_->start(target_);
            // Work of no duration repeats once a frame, so it can never spin a frame forever.
            if (inner_->getDuration() <= 0) return -1;
            dt = left;
        }
    }
    void onStop() override { inner_->stop(); }

private:
    Ref<Action> inner_;
    uint64_t times_;
    uint64_t count_ = 0;
};

float shortestTurn(float from, float to) {
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return diff;
}

// Eased values may overshoot; a channel stays within 0..255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

Vec2 mix(Vec2 a, Vec2 b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
float mix(float a, float b, double t) { return lerp(a, b, t); }
std::array<float, 3> mix(const std::array<float, 3>& a, const std::array<float, 3>& b, double t) {
    return {lerp(a[0], b[0], t), lerp(a[1], b[1], t), lerp(a[2], b[2], t)};
}
Vec2 offset(Vec2 a, Vec2 b) { return a + b; }
float offset(float a, float b) { return a + b; }
std::array<float, 3> offset(const std::array<float, 3>& a, const std::array<float, 3>&) { return a; }

// Takes one property of the target from where it is at the start to an end value (or by an
// offset), keeping its state inline; Get and Set are stateless accessors.
template <typename V, typename Get, typename Set, typename End>
class ValueTween : public Tween {
public:
    ValueTween(double d, V end, bool relative, Get get, Set set, End endFrom)
        : Tween(d), end_(end), relative_(relative), get_(get), set_(set), endFrom_(endFrom) {}
    void start(Node* target) override {
        Tween::start(target);
        from_ = get_(target);
        to_ = relative_ ? offset(from_, end_) : endFrom_(from_, end_);
    }
    void apply(double t) override {
        if (target_) set_(target_, t == 1.0 && !relative_ ? end_ : mix(from_, to_, t));
    }

private:
    V end_, from_{}, to_{};
    bool relative_;
    [[no_unique_address]] Get get_;
    [[no_unique_address]] Set set_;
    [[no_unique_address]] End endFrom_;
};

// The end value as given (every tween but the turn the short way round).
struct EndAsGiven {
    template <typename V>
    V operator()(V, V end) const {
        return end;
    }
};

template <typename V, typename Get, typename Set, typename End = EndAsGiven>
Ref<Tween> valueTween(double d, V end, bool relative, Get get, Set set, End endFrom = {}) {
    return Ref<Tween>(new ValueTween<V, Get, Set, End>(d, end, relative, get, set, endFrom));
}

// Hops along a straight line: jumps arcs of the given height.
class Jump : public Tween {
public:
    Jump(double d, Vec2 end, bool relative, float height, int jumps)
        : Tween(d), end_(end), relative_(relative), height_(height), jumps_(jumps) {}
    void start(Node* target) override {
        Tween::start(target);
        from_ = target->getPosition();
        to_ = relative_ ? from_ + end_ : end_;
    }
    void apply(double t) override {
        double hop = t >= 1.0 ? 0.0 : std::fmod(t * jumps_, 1.0);
        Vec2 p = mix(from_, to_, t);
        target_->setPosition(p.x, static_cast<float>(p.y + height_ * 4 * hop * (1 - hop)));
    }

private:
    Vec2 end_, from_, to_;
    bool relative_;
    float height_;
    int jumps_;
};

}  // namespace

Ref<Tween> moveTo(double d, Vec2 to) {
    return valueTween<Vec2>(d, to, false, [](Node* n) { return n->getPosition(); },
                            [](Node* n, Vec2 v) { n->setPosition(v); });
}

Ref<Tween> moveBy(double d, Vec2 delta) {
    return valueTween<Vec2>(d, delta, true, [](Node* n) { return n->getPosition(); },
                            [](Node* n, Vec2 v) { n->setPosition(v); });
}

Ref<Tween> scaleTo(double d, float s) { return scaleTo(d, s, s); }

Ref<Tween> scaleTo(double d, float sx, float sy) {
    return valueTween<Vec2>(d, {sx, sy}, false, [](Node* n) { return Vec2{n->getScaleX(), n->getScaleY()}; },
                            [](Node* n, Vec2 v) { n->setScale(v.x, v.y); });
}

Ref<Tween> rotateTo(double d, float degrees) {
    // The shortest way round, landing exactly on the angle asked for.
    return valueTween<float>(
        d, degrees, false, [](Node* n) { return n->getRotation(); },
        [](Node* n, float v) { n->setRotation(v); },
        [](float from, float to) { return from + shortestTurn(from, to); });
}

Ref<Tween> rotateBy(double d, float degrees) {
    return valueTween<float>(d, degrees, true, [](Node* n) { return n->getRotation(); },
                             [](Node* n, float v) { n->setRotation(v); });
}

Ref<Tween> fadeTo(double d, uint8_t opacity) {
    return valueTween<float>(
        d, opacity, false, [](Node* n) { return static_cast<float>(n->getOpacity()); },
        [](Node* n, float v) { n->setOpacity(toByte(v)); });
}

Ref<Tween> fadeIn(double d) { return fadeTo(d, 255); }
Ref<Tween> fadeOut(double d) { return fadeTo(d, 0); }

Ref<Tween> tintTo(double d, Color3B color) {
    auto toVec = [](Color3B c) { return std::array<float, 3>{float(c.r), float(c.g), float(c.b)}; };
    return valueTween<std::array<float, 3>>(
        d, toVec(color), false, [toVec](Node* n) { return toVec(n->getColor()); },
        [](Node* n, std::array<float, 3> v) { n->setColor({toByte(v[0]), toByte(v[1]), toByte(v[2])}); });
}

Ref<Tween> jumpBy(double d, Vec2 delta, float height, int jumps) {
    return Ref<Tween>(new Jump(d, delta, true, height, jumps));
}

Ref<Tween> jumpTo(double d, Vec2 to, float height, int jumps) {
    return Ref<Tween>(new Jump(d, to, false, height, jumps));
}

Ref<Tween> blink(double d, int times) { return Ref<Tween>(new Blink(d, times)); }

Ref<Tween> progressFromTo(double d, float fromPercent, float toPercent) {
    return tween(d, nullptr, [fromPercent, toPercent](Node* n, double t) {
        if (auto* bar = dynamic_cast<ProgressBar*>(n)) bar->setPercentage(lerp(fromPercent, toPercent, t));
    });
}

Ref<Tween> delayTime(double d) { return tween(d, nullptr, [](Node*, double) {}); }

Ref<Tween> animate(std::vector<std::string> frames, double secondsPerFrame) {
    return Ref<Tween>(new Animate(std::move(frames), secondsPerFrame));
}

Ref<Tween> easeBackOut(Ref<Tween> inner) { return Ref<Tween>(new EaseBackOut(std::move(inner))); }

Ref<Tween> show() {
    return instant([](Node* n) { n->setVisible(true); });
}
Ref<Tween> hide() {
    return instant([](Node* n) { n->setVisible(false); });
}
Ref<Tween> flipX(bool flipped) {
    return instant([flipped](Node* n) { n->setFlippedX(flipped); });
}
Ref<Tween> place(Vec2 at) {
    return instant([at](Node* n) { n->setPosition(at); });
}
Ref<Tween> callFunc(std::function<void()> fn) {
    return instant([fn = std::move(fn)](Node*) { fn(); });
}
Ref<Tween> removeSelf() {
    return instant([](Node* n) { n->removeFromParent(); });
}

Ref<Action> sequence(std::initializer_list<Ref<Action>> steps) { return sequence(std::vector<Ref<Action>>(steps)); }
Ref<Action> sequence(std::vector<Ref<Action>> steps) { return Ref<Action>(new Sequence(std::move(steps))); }
Ref<Action> spawn(std::initializer_list<Ref<Action>> parts) { return spawn(std::vector<Ref<Action>>(parts)); }
Ref<Action> spawn(std::vector<Ref<Action>> parts) { return Ref<Action>(new Spawn(std::move(parts))); }
Ref<Action> repeat(Ref<Action> inner, unsigned times) { return Ref<Action>(new Repeat(std::move(inner), times)); }
Ref<Action> repeatForever(Ref<Action> inner) { return Ref<Action>(new Repeat(std::move(inner), Repeat::kForever)); }

std::vector<std::string> frameNames(const std::string& pattern, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        char buf[256];
        std::snprintf(buf, sizeof buf, pattern.c_str(), i);
        names.emplace_back(buf);
    }
    return names;
}

}  // namespace engine
