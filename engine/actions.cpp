#include "engine/actions.h"

#include <algorithm>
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

float lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }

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

}  // namespace

Ref<Tween> moveTo(double d, Vec2 to) {
    auto from = std::make_shared<Vec2>();
    return tween(
        d, [from](Node* n) { *from = n->getPosition(); },
        [from, to](Node* n, double t) { n->setPosition(lerp(from->x, to.x, t), lerp(from->y, to.y, t)); });
}

Ref<Tween> moveBy(double d, Vec2 delta) {
    auto from = std::make_shared<Vec2>();
    return tween(
        d, [from](Node* n) { *from = n->getPosition(); },
        [from, delta](Node* n, double t) {
            n->setPosition(lerp(from->x, from->x + delta.x, t), lerp(from->y, from->y + delta.y, t));
        });
}

Ref<Tween> scaleTo(double d, float s) { return scaleTo(d, s, s); }

Ref<Tween> scaleTo(double d, float sx, float sy) {
    auto from = std::make_shared<Vec2>();
    return tween(
        d, [from](Node* n) { *from = {n->getScaleX(), n->getScaleY()}; },
        [from, sx, sy](Node* n, double t) { n->setScale(lerp(from->x, sx, t), lerp(from->y, sy, t)); });
}

Ref<Tween> rotateTo(double d, float degrees) {
    auto from = std::make_shared<std::pair<float, float>>();
    return tween(
        d, [from, degrees](Node* n) { *from = {n->getRotation(), shortestTurn(n->getRotation(), degrees)}; },
        [from, degrees](Node* n, double t) {
            n->setRotation(t >= 1.0 ? degrees : lerp(from->first, from->first + from->second, t));
        });
}

Ref<Tween> rotateBy(double d, float degrees) {
    auto from = std::make_shared<float>();
    return tween(
        d, [from](Node* n) { *from = n->getRotation(); },
        [from, degrees](Node* n, double t) { n->setRotation(lerp(*from, *from + degrees, t)); });
}

Ref<Tween> fadeTo(double d, uint8_t opacity) {
    auto from = std::make_shared<uint8_t>();
    return tween(
        d, [from](Node* n) { *from = n->getOpacity(); },
        [from, opacity](Node* n, double t) {
            n->setOpacity(static_cast<uint8_t>(std::lround(lerp(*from, opacity, t))));
        });
}

Ref<Tween> fadeIn(double d) { return fadeTo(d, 255); }
Ref<Tween> fadeOut(double d) { return fadeTo(d, 0); }

Ref<Tween> tintTo(double d, Color3B color) {
    auto from = std::make_shared<Color3B>();
    return tween(
        d, [from](Node* n) { *from = n->getColor(); },
        [from, color](Node* n, double t) {
            auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(lerp(a, b, t))); };
            n->setColor({mix(from->r, color.r), mix(from->g, color.g), mix(from->b, color.b)});
        });
}

Ref<Tween> jumpBy(double d, Vec2 delta, float height, int jumps) {
    auto from = std::make_shared<Vec2>();
    return tween(
        d, [from](Node* n) { *from = n->getPosition(); },
        [from, delta, height, jumps](Node* n, double t) {
            double hop = t >= 1.0 ? 0.0 : std::fmod(t * jumps, 1.0);
            double y = height * 4 * hop * (1 - hop);
            n->setPosition(lerp(from->x, from->x + delta.x, t),
                           static_cast<float>(lerp(from->y, from->y + delta.y, t) + y));
        });
}

Ref<Tween> jumpTo(double d, Vec2 to, float height, int jumps) {
    auto from = std::make_shared<Vec2>();
    return tween(
        d, [from](Node* n) { *from = n->getPosition(); },
        [from, to, height, jumps](Node* n, double t) {
            double hop = t >= 1.0 ? 0.0 : std::fmod(t * jumps, 1.0);
            double y = height * 4 * hop * (1 - hop);
            n->setPosition(lerp(from->x, to.x, t), static_cast<float>(lerp(from->y, to.y, t) + y));
        });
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
