#include "engine/node.h"

#include <algorithm>
#include <memory>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/input.h"

namespace engine {

uint64_t Node::currentFrame_ = 0;
uint64_t Node::nextArrival_ = 0;

Node::Node() : orderOfArrival_(++nextArrival_) {}

Node::~Node() {
    for (auto& ra : actions_) ra.action->stop();
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
    // The dispatcher may still hold these listeners (a touch in progress); without an owner they
    // hear nothing more.
    for (auto& l : touchListeners_) l->owner_ = nullptr;
    for (auto& l : keyListeners_) l->owner_ = nullptr;
}

void Node::addChild(Node* child) { addChild(child, child->localZ_); }

void Node::addChild(Node* child, int localZ) { insertChild(child, localZ); }

void Node::addChild(Node* child, int localZ, int tag) {
    child->tag_ = tag;
    insertChild(child, localZ);
}

void Node::insertChild(Node* child, int localZ) {
    if (!child || child->parent_) return;
    children_.emplace_back(child);
    child->parent_ = this;
    child->localZ_ = localZ;
    child->orderOfArrival_ = ++nextArrival_;
    sortDirty_ = true;
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) {
            detachChild(i);
            return;
        }
    }
}

void Node::detachChild(size_t index) {
    Ref<Node> child = children_[index];
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    // The drawing-order cache must not keep a removed child alive.
    std::erase(sorted_, child);
    sortDirty_ = true;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) detachChild(children_.size() - 1);
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_)
        if (c->tag_ == tag) return c.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    orderOfArrival_ = ++nextArrival_;
    if (parent_) parent_->sortDirty_ = true;
}

void Node::sortChildren() {
    sorted_ = children_;
    std::stable_sort(sorted_.begin(), sorted_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    sortDirty_ = false;
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255;
    return static_cast<uint8_t>(o);
}

Affine Node::nodeToParentTransform() const {
    Vec2 anchorPts{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 origin = ignoreAnchor_ ? position_ + anchorPts : position_;
    // translation(origin) * rotation * scaling * translation(-anchorPts), multiplied out: every
    // node is drawn each frame, and the full products spend most of their work on zeros.
    Affine r = Affine::rotationClockwise(rotation_);
    float a = r.a * scaleX_, b = r.b * scaleX_, c = r.c * scaleY_, d = r.d * scaleY_;
    return {a, b, c, d, a * -anchorPts.x + c * -anchorPts.y + origin.x, b * -anchorPts.x + d * -anchorPts.y + origin.y};
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

Action* Node::runAction(Ref<Action> action) {
    if (!action) return nullptr;
    actions_.push_back({action, currentFrame_});
    action->start(this);
    return action.get();
}

void Node::stopAllActions() {
    auto stopped = std::move(actions_);
    actions_.clear();
    for (auto& ra : stopped) ra.action->stop();
}

void Node::stopAction(Action* action) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].action.get() == action) {
            Ref<Action> keep = actions_[i].action;
            actions_.erase(actions_.begin() + static_cast<long>(i));
            keep->stop();
            return;
        }
    }
}

void Node::stopActionByTag(int tag) {
    if (Action* a = getActionByTag(tag)) stopAction(a);
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& ra : actions_)
        if (ra.action->getTag() == tag) return ra.action.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const { return actions_.size(); }

void Node::stepActions(double dt, uint64_t frame) {
    // A step may stop or start actions here, so the walk is over the actions as they were. One
    // action needs no copy of the list, only a hold on the action itself.
    if (actions_.size() == 1) {
        RunningAction only = actions_.front();
        stepAction(only, dt, frame);
        return;
    }
    // The copy's buffer is kept for the next frame so that ticking does not allocate.
    std::vector<RunningAction> snapshot = std::move(actionSnapshot_);
    snapshot.assign(actions_.begin(), actions_.end());
    for (const auto& ra : snapshot) stepAction(ra, dt, frame);
    snapshot.clear();
    actionSnapshot_ = std::move(snapshot);
}

void Node::stepAction(const RunningAction& ra, double dt, uint64_t frame) {
    if (ra.startFrame >= frame || ra.action->isDone()) return;
    ra.action->step(dt);
    if (!ra.action->isDone()) return;
    auto it = std::find_if(actions_.begin(), actions_.end(), [&](const RunningAction& r) { return r.action == ra.action; });
    if (it != actions_.end()) actions_.erase(it);
}

void Node::schedule(ScheduleFn fn, const std::string& key, float interval, unsigned repeat, float delay) {
    unschedule(key);
    Timer t;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = interval;
    t.delay = delay;
    t.repeatsLeft = repeat;
    t.startFrame = currentFrame_;
    timers_.push_back(std::move(t));
}

void Node::scheduleOnce(ScheduleFn fn, float delay, const std::string& key) { schedule(std::move(fn), key, 0, 0, delay); }

void Node::unschedule(const std::string& key) {
    std::erase_if(timers_, [&](const Timer& t) { return t.key == key; });
}

void Node::unscheduleAll() { timers_.clear(); }

bool Node::isScheduled(const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
}

// Returns true when the timer has fired for the last time.
bool Node::fireTimer(Timer& t, double dt) {
    t.elapsed += dt;
    double due = t.firstFired ? t.interval : (t.delay > 0 ? t.delay : t.interval);
    if (t.elapsed < due - kTimeEpsilon) return false;
    float since = static_cast<float>(t.elapsed);
    // Whatever is left over past the due time counts towards the next period; an every-frame
    // timer starts each frame from nothing.
    t.elapsed = due > 0 ? std::max(0.0, t.elapsed - due) : 0.0;
    t.firstFired = true;
    bool last = t.repeatsLeft == 0;
    if (!last && t.repeatsLeft != kRepeatForever) --t.repeatsLeft;
    // Copy the callback: it may unschedule or replace its own timer.
    ScheduleFn fn = t.fn;
    fn(since);
    return last;
}

void Node::fireTimers(double dt, uint64_t frame) {
    // Timers are found again by key, since a callback may change the list; the key list's buffer
    // is kept for the next frame so that ticking does not allocate.
    std::vector<std::string> keys = std::move(scheduleKeys_);
    for (const auto& t : timers_)
        if (t.startFrame < frame) keys.push_back(t.key);
    Ref<Node> self(this);
    for (const auto& key : keys) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.key == key; });
        if (it == timers_.end() || it->startFrame >= frame) continue;
        uint64_t identity = it->startFrame;
        bool last = fireTimer(*it, dt);
        if (!last) continue;
        // The callback may have rescheduled the same key; only remove the timer that fired.
        std::erase_if(timers_, [&](const Timer& t) { return t.key == key && t.startFrame == identity && t.firstFired; });
    }
    keys.clear();
    scheduleKeys_ = std::move(keys);
}

void Node::addTouchListener(Ref<TouchListener> listener) {
    listener->owner_ = this;
    touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(Ref<KeyListener> listener) {
    listener->owner_ = this;
    keyListeners_.push_back(std::move(listener));
}

void Node::removeKeyListener(KeyListener* listener) {
    std::erase_if(keyListeners_, [&](const Ref<KeyListener>& l) { return l.get() == listener; });
}

void Node::onEnter() {
    running_ = true;
    auto kids = children_;
    for (auto& c : kids) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    auto kids = children_;
    for (auto& c : kids) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    auto kids = children_;
    for (auto& c : kids) c->cleanup();
}

void Node::draw(Renderer&, const Affine&, uint8_t) {}

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!visible_) return;
    Affine world = parentWorld * nodeToParentTransform();
    uint8_t opacity = getDisplayedOpacity();
    const auto& kids = sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(renderer, world);
    draw(renderer, world, opacity);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world);
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
}

}  // namespace engine
