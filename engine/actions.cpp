#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/progress_bar.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"

namespace engine {

enum class TrackKind : uint8_t {
    // Timed: from a start value to an end value, or something else that lasts.
    Move,
    Scale,
    Rotate,
    Fade,
    Tint,
    Jump,
    Progress,
    Delay,
    Blink,
    Frames,
    // Instant: they happen once, at their moment.
    Show,
    Hide,
    FlipX,
    Place,
    Call,
    RemoveSelf,
    // A spawn's part that has steps of its own runs as a timeline of its own.
    Nested,
    // The end of a repeated part: back to its first track until the rounds are done.
    Loop,
};

// What a frame reads first comes first.
struct Track {
    TrackKind kind = TrackKind::Delay;
    bool relative = false;  // the end value is an offset from the start value
    bool done = false;
    bool wasVisible = true;  // Blink: restored at the end
    uint8_t backOuts = 0;    // how many back-out easings wrap it
    bool carried = false;    // Move, Jump: its path was shifted, so its end is no longer the one given
    uint16_t span = 1;       // on the first track of a step: how many tracks run side by side in it
    double duration = 0;     // Loop: the duration of the repeated part
    float end[3] = {};       // the end value (or offset) as given
    float from[3] = {};
    float to[3] = {};
    // Call, Frames, Nested, Loop: which call-back, picture list, timeline or loop.
    int32_t index = -1;
    int32_t count = 0;  // Jump: hops; Blink: blinks; Frames: the picture on show
    float height = 0;   // Jump: how high each hop goes
    float last[2] = {};  // Move, Jump: where this track last put the node
};

static_assert(sizeof(Track) <= 72, "a track stays small: a frame walks them all");

// Where a repeated part begins, and its rounds.
struct Loop {
    uint32_t first = 0;
    uint64_t rounds = 0;
    uint64_t times = 0;
};

namespace {

constexpr uint64_t kForever = std::numeric_limits<uint64_t>::max();

// Exactly b at the end: a + (b - a) * 1 is often one float step away from b.
float lerp(float a, float b, double t) { return t == 1.0 ? b : static_cast<float>(a + (b - a) * t); }

float shortestTurn(float from, float to) {
    float diff = std::fmod(to - from, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return diff;
}

// Eased values may overshoot; a channel stays within 0..255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

// Overshoots a little, then settles; exactly 1 at the end. Each layer eases what the one around it
// hands in.
double backOut(double t, int layers) {
    constexpr double s = 1.70158;
    for (int i = 0; i < layers; ++i) {
        double u = t - 1;
        t = t >= 1.0 ? 1.0 : u * u * ((s + 1) * u + s) + 1;
    }
    return t;
}

// The value of channel i at fraction t: the end value exactly as given once there.
float valueAt(const Track& track, int i, double t) {
    return t == 1.0 && !track.relative && !track.carried ? track.end[i] : lerp(track.from[i], track.to[i], t);
}

// Motions on one node add up: whatever else moved the node since this track last put it somewhere
// (another motion, the game) carries the track's whole path along, so a bob rides on a drift. A
// motion alone finds the node where it left it and keeps its path exactly.
void carryAlong(Track& track, const Node& n) {
    float dx = n.getPositionX() - track.last[0];
    float dy = n.getPositionY() - track.last[1];
    if (dx == 0 && dy == 0) return;
    track.from[0] += dx;
    track.to[0] += dx;
    track.from[1] += dy;
    track.to[1] += dy;
    track.carried = true;
}

void putAt(Track& track, Node& n, float x, float y) {
    n.setPosition(x, y);
    track.last[0] = x;
    track.last[1] = y;
}

void takeStart(Track& track, std::initializer_list<float> start) {
    int i = 0;
    for (float v : start) {
        track.from[i] = v;
        track.to[i] = track.relative ? v + track.end[i] : track.end[i];
        ++i;
    }
}

Track track(TrackKind kind, double d, std::initializer_list<float> end, bool relative = false) {
    Track t;
    t.kind = kind;
    t.duration = d;
    t.relative = relative;
    std::copy(end.begin(), end.end(), t.end);
    return t;
}

}  // namespace

// Builds timelines: single tracks, and steps of other timelines laid end to end or side by side.
struct Timeline {
    static Ref<Tween> single(Track track) {
        Ref<Tween> tween(new Tween());
        tween->duration_ = track.duration;
        tween->tracks_.push_back(track);
        return tween;
    }

    static Ref<Tween> timed(TrackKind kind, double d, std::initializer_list<float> end, bool relative = false) {
        return single(track(kind, d, end, relative));
    }

    static Ref<Tween> instant(TrackKind kind, std::initializer_list<float> end = {}) { return timed(kind, 0, end); }

    static Ref<Tween> call(std::function<void()> fn) {
        Track t;
        t.kind = TrackKind::Call;
        t.index = 0;
        auto tween = single(t);
        tween->calls_.push_back(std::move(fn));
        return tween;
    }

    static Ref<Tween> frames(const std::vector<std::string>& names, double perFrame) {
        Track t;
        t.kind = TrackKind::Frames;
        t.duration = perFrame * static_cast<double>(names.size());
        t.index = 0;
        auto tween = single(t);
        std::vector<AnimationFrame> pictures;
        for (const auto& name : names) {
            pictures.push_back({name, Assets::picture(name)});
            if (pictures.back().image) pictures.back().image->setPreloaded();
        }
        tween->pictures_.push_back(std::move(pictures));
        return tween;
    }

    static Ref<Tween> eased(const Ref<Tween>& inner) {
        Ref<Tween> tween(new Tween());
        append(*tween, *inner);
        tween->duration_ = inner->duration_;
        ++tween->tracks_.front().backOuts;
        return tween;
    }

    static bool isSingleStep(const Action& a) {
        return !a.tracks_.empty() && a.tracks_.front().kind != TrackKind::Loop &&
               a.tracks_.front().span == a.tracks_.size();
    }

    // Appends the tracks of src, with their references moved past what dst already holds.
    static void append(Action& dst, const Action& src) {
        auto base = static_cast<int32_t>(dst.tracks_.size());
        auto calls = static_cast<int32_t>(dst.calls_.size());
        auto pictures = static_cast<int32_t>(dst.pictures_.size());
        auto nested = static_cast<int32_t>(dst.nested_.size());
        auto loops = static_cast<int32_t>(dst.loops_.size());
        for (Track t : src.tracks_) {
            switch (t.kind) {
            case TrackKind::Loop: t.index += loops; break;
            case TrackKind::Call: t.index += calls; break;
            case TrackKind::Frames: t.index += pictures; break;
            case TrackKind::Nested: t.index += nested; break;
            default: break;
            }
            dst.tracks_.push_back(t);
        }
        dst.calls_.insert(dst.calls_.end(), src.calls_.begin(), src.calls_.end());
        dst.pictures_.insert(dst.pictures_.end(), src.pictures_.begin(), src.pictures_.end());
        for (const auto& n : src.nested_) dst.nested_.push_back(n->clone());
        for (Loop loop : src.loops_) {
            loop.first += static_cast<uint32_t>(base);
            dst.loops_.push_back(loop);
        }
    }

    static Ref<Action> sequence(const std::vector<Ref<Action>>& steps) {
        Ref<Action> seq(new Action());
        for (const auto& s : steps) {
            append(*seq, *s);
            seq->duration_ += s->duration_;
        }
        return seq;
    }

    // One step: parts of a single step each bring their tracks, a part with steps of its own
    // runs nested.
    static Ref<Action> spawn(const std::vector<Ref<Action>>& parts) {
        Ref<Action> all(new Action());
        for (const auto& p : parts) {
            if (p->tracks_.empty()) continue;
            if (isSingleStep(*p)) {
                append(*all, *p);
            } else {
                Track t;
                t.kind = TrackKind::Nested;
                t.duration = p->duration_;
                t.index = static_cast<int32_t>(all->nested_.size());
                all->tracks_.push_back(t);
                all->nested_.push_back(p->clone());
            }
            all->duration_ = std::max(all->duration_, p->duration_);
        }
        if (!all->tracks_.empty()) all->tracks_.front().span = static_cast<uint16_t>(all->tracks_.size());
        return all;
    }

    static Ref<Action> repeat(const Ref<Action>& inner, uint64_t times) {
        Ref<Action> loop(new Action());
        if (times == 0) return loop;
        append(*loop, *inner);
        Track back;
        back.kind = TrackKind::Loop;
        back.index = static_cast<int32_t>(loop->loops_.size());
        back.duration = inner->duration_;
        loop->tracks_.push_back(back);
        loop->loops_.push_back({0, 0, times});
        loop->duration_ = times == kForever ? std::numeric_limits<double>::infinity()
                                            : inner->duration_ * static_cast<double>(times);
        return loop;
    }
};

Action::Action() = default;
Action::~Action() = default;

Ref<Action> Action::clone() const {
    Ref<Action> copy(new Action());
    Timeline::append(*copy, *this);
    copy->duration_ = duration_;
    copy->tag_ = tag_;
    return copy;
}

void Action::begin(Node* target) {
    target_ = target;
    running_ = true;
    cursor_ = 0;
    for (Loop& loop : loops_) loop.rounds = 0;
    enterStep();
}

void Action::stop() {
    if (!running_) return;
    std::erase(target_->actions_, this);
    halt();
}

void Action::halt() {
    if (!running_) return;
    running_ = false;
    if (scheduler_) scheduler_->noteActionEnded();
    if (cursor_ >= tracks_.size() || tracks_[cursor_].kind == TrackKind::Loop) return;
    Track* step = &tracks_[cursor_];
    for (Track* t = step; t != step + step->span; ++t) {
        if (t->done) continue;
        if (t->kind == TrackKind::Nested) nested_[static_cast<size_t>(t->index)]->halt();
        endTrack(*t);
    }
}

void Action::stepAll(const std::vector<Ref<Action>>& actions, double dt) {
    for (const auto& a : actions)
        if (a->running_ && a->target_->isRunning()) a->tick(dt);
}

inline void Action::tick(double dt) {
    double left = advance(dt);
    if (left >= 0 && running_) stop();
}

inline double Action::advance(double dt) {
    while (cursor_ < tracks_.size()) {
        Track& head = tracks_[cursor_];
        if (head.kind == TrackKind::Loop) {
            Loop& loop = loops_[static_cast<size_t>(head.index)];
            if (++loop.rounds < loop.times) {
                cursor_ = loop.first;
                enterStep();
                // Work of (next to) no duration repeats once a frame, so it can never spin a
                // frame forever.
                if (head.duration <= kTimeEpsilon) return -1;
            } else {
                loop.rounds = 0;
                ++cursor_;
                enterStep();
            }
            continue;
        }
        double left = advanceStep(&head, dt);
        if (left < 0 || !running_) return -1;
        dt = left;
        cursor_ += head.span;
        enterStep();
    }
    return dt;
}

inline double Action::advanceStep(Track* step, double dt) {
    stepElapsed_ += dt;
    bool allDone = true;
    double longest = 0;
    for (Track* t = step; t != step + step->span; ++t) {
        longest = std::max(longest, t->duration);
        if (t->done) continue;
        if (t->kind == TrackKind::Nested) {
            t->done = advanceNested(*t, dt);
        } else {
            // Marked first: a call-back that stops the action finds this track over.
            t->done = stepElapsed_ >= t->duration - kTimeEpsilon;
            double at = t->done ? 1.0 : stepElapsed_ / t->duration;
            applyTrack(*t, t->backOuts ? backOut(at, t->backOuts) : at);
            if (t->done) endTrack(*t);
        }
        // A call-back stopped this action, or took its node away.
        if (!running_) return -1;
        allDone = allDone && t->done;
    }
    return allDone ? std::max(0.0, stepElapsed_ - longest) : -1;
}

// Kept apart so that the common steps, which have nothing nested, inline into the frame's walk.
[[gnu::noinline]] bool Action::advanceNested(Track& track, double dt) {
    return nested_[static_cast<size_t>(track.index)]->advance(dt) >= 0;
}

inline void Action::enterStep() {
    if (cursor_ >= tracks_.size() || tracks_[cursor_].kind == TrackKind::Loop) return;
    stepElapsed_ = 0;
    Track* step = &tracks_[cursor_];
    for (Track* t = step; t != step + step->span; ++t) startTrack(*t);
}

inline void Action::startTrack(Track& t) {
    t.done = false;
    Node& n = *target_;
    switch (t.kind) {
    case TrackKind::Move:
    case TrackKind::Jump:
        takeStart(t, {n.getPositionX(), n.getPositionY()});
        t.carried = false;
        t.last[0] = n.getPositionX();
        t.last[1] = n.getPositionY();
        break;
    case TrackKind::Scale: takeStart(t, {n.getScaleX(), n.getScaleY()}); break;
    case TrackKind::Rotate:
        takeStart(t, {n.getRotation()});
        // The shortest way round, landing exactly on the angle asked for.
        if (!t.relative) t.to[0] = t.from[0] + shortestTurn(t.from[0], t.end[0]);
        break;
    case TrackKind::Fade: takeStart(t, {static_cast<float>(n.getOpacity())}); break;
    case TrackKind::Tint: {
        Color3B c = n.getColor();
        takeStart(t, {float(c.r), float(c.g), float(c.b)});
        break;
    }
    case TrackKind::Blink: t.wasVisible = n.isVisible(); break;
    case TrackKind::Frames: t.count = -1; break;
    case TrackKind::Nested: nested_[static_cast<size_t>(t.index)]->begin(target_); break;
    default: break;
    }
}

inline void Action::applyTrack(Track& track, double t) {
    Node& n = *target_;
    switch (track.kind) {
    case TrackKind::Move:
        carryAlong(track, n);
        putAt(track, n, valueAt(track, 0, t), valueAt(track, 1, t));
        break;
    case TrackKind::Scale: n.setScale(valueAt(track, 0, t), valueAt(track, 1, t)); break;
    case TrackKind::Rotate: n.setRotation(valueAt(track, 0, t)); break;
    default: applyOtherTrack(track, t); break;
    }
}

// The kinds that are rarer, or cost more than a call, apart from the frame's walk.
[[gnu::noinline]] void Action::applyOtherTrack(Track& track, double t) {
    Node& n = *target_;
    switch (track.kind) {
    case TrackKind::Fade: n.setOpacity(toByte(valueAt(track, 0, t))); break;
    case TrackKind::Tint:
        n.setColor({toByte(valueAt(track, 0, t)), toByte(valueAt(track, 1, t)), toByte(valueAt(track, 2, t))});
        break;
    case TrackKind::Jump: {
        // Hops along a straight line: arcs of the given height.
        carryAlong(track, n);
        double hop = t >= 1.0 ? 0.0 : std::fmod(t * track.count, 1.0);
        float y = lerp(track.from[1], track.to[1], t);
        putAt(track, n, lerp(track.from[0], track.to[0], t),
              static_cast<float>(y + track.height * 4 * hop * (1 - hop)));
        break;
    }
    case TrackKind::Progress:
        if (auto* bar = dynamic_cast<ProgressBar*>(&n)) bar->setPercentage(lerp(track.from[0], track.to[0], t));
        break;
    case TrackKind::Blink: {
        if (t >= 1.0) break;
        double slice = 1.0 / track.count;
        n.setVisible(std::fmod(t, slice) > slice / 2);
        break;
    }
    case TrackKind::Frames: {
        auto* sprite = dynamic_cast<Sprite*>(&n);
        const auto& pictures = pictures_[static_cast<size_t>(track.index)];
        if (!sprite || pictures.empty()) break;
        int count = static_cast<int>(pictures.size());
        int index = std::min(count - 1, static_cast<int>(std::floor(t * count + 1e-9)));
        if (index == track.count) break;
        track.count = index;
        const auto& frame = pictures[static_cast<size_t>(index)];
        sprite->setImage(frame.image, frame.name);
        break;
    }
    case TrackKind::Show: n.setVisible(true); break;
    case TrackKind::Hide: n.setVisible(false); break;
    case TrackKind::FlipX: n.setFlippedX(track.end[0] != 0); break;
    case TrackKind::Place: n.setPosition(track.end[0], track.end[1]); break;
    case TrackKind::Call: calls_[static_cast<size_t>(track.index)](); break;
    case TrackKind::RemoveSelf: n.removeFromParent(); break;
    default: break;
    }
}

inline void Action::endTrack(Track& t) {
    if (t.kind == TrackKind::Blink) target_->setVisible(t.wasVisible);
}

Ref<Tween> moveTo(double d, Vec2 to) { return Timeline::timed(TrackKind::Move, d, {to.x, to.y}); }
Ref<Tween> moveBy(double d, Vec2 delta) { return Timeline::timed(TrackKind::Move, d, {delta.x, delta.y}, true); }
Ref<Tween> scaleTo(double d, float s) { return scaleTo(d, s, s); }
Ref<Tween> scaleTo(double d, float sx, float sy) { return Timeline::timed(TrackKind::Scale, d, {sx, sy}); }
Ref<Tween> rotateTo(double d, float degrees) { return Timeline::timed(TrackKind::Rotate, d, {degrees}); }
Ref<Tween> rotateBy(double d, float degrees) { return Timeline::timed(TrackKind::Rotate, d, {degrees}, true); }
Ref<Tween> fadeTo(double d, uint8_t opacity) { return Timeline::timed(TrackKind::Fade, d, {float(opacity)}); }
Ref<Tween> fadeIn(double d) { return fadeTo(d, 255); }
Ref<Tween> fadeOut(double d) { return fadeTo(d, 0); }

Ref<Tween> tintTo(double d, Color3B color) {
    return Timeline::timed(TrackKind::Tint, d, {float(color.r), float(color.g), float(color.b)});
}

namespace {

Ref<Tween> jump(double d, Vec2 end, bool relative, float height, int jumps) {
    Track t = track(TrackKind::Jump, d, {end.x, end.y}, relative);
    t.height = height;
    t.count = jumps;
    return Timeline::single(t);
}

}  // namespace

Ref<Tween> jumpBy(double d, Vec2 delta, float height, int jumps) { return jump(d, delta, true, height, jumps); }
Ref<Tween> jumpTo(double d, Vec2 to, float height, int jumps) { return jump(d, to, false, height, jumps); }

Ref<Tween> blink(double d, int times) {
    Track t = track(TrackKind::Blink, d, {});
    t.count = std::max(1, times);
    return Timeline::single(t);
}

Ref<Tween> progressFromTo(double d, float fromPercent, float toPercent) {
    Track t = track(TrackKind::Progress, d, {});
    t.from[0] = fromPercent;
    t.to[0] = toPercent;
    return Timeline::single(t);
}

Ref<Tween> delayTime(double d) { return Timeline::timed(TrackKind::Delay, d, {}); }

Ref<Tween> animate(const std::vector<std::string>& frames, double secondsPerFrame) {
    return Timeline::frames(frames, secondsPerFrame);
}

Ref<Tween> easeBackOut(Ref<Tween> inner) { return Timeline::eased(inner); }

Ref<Tween> show() { return Timeline::instant(TrackKind::Show); }
Ref<Tween> hide() { return Timeline::instant(TrackKind::Hide); }
Ref<Tween> flipX(bool flipped) { return Timeline::instant(TrackKind::FlipX, {flipped ? 1.0f : 0.0f}); }
Ref<Tween> place(Vec2 at) { return Timeline::instant(TrackKind::Place, {at.x, at.y}); }
Ref<Tween> callFunc(std::function<void()> fn) { return Timeline::call(std::move(fn)); }
Ref<Tween> removeSelf() { return Timeline::instant(TrackKind::RemoveSelf); }

Ref<Action> sequence(std::initializer_list<Ref<Action>> steps) { return Timeline::sequence(steps); }
Ref<Action> sequence(std::vector<Ref<Action>> steps) { return Timeline::sequence(steps); }
Ref<Action> spawn(std::initializer_list<Ref<Action>> parts) { return Timeline::spawn(parts); }
Ref<Action> spawn(std::vector<Ref<Action>> parts) { return Timeline::spawn(parts); }
Ref<Action> repeat(Ref<Action> inner, unsigned times) { return Timeline::repeat(inner, times); }
Ref<Action> repeatForever(Ref<Action> inner) { return Timeline::repeat(inner, kForever); }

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
