/*
 * Keeps the scene graph: children, transforms, drawing, and each node's ties to the shared
 * scheduler. Parents own children through Ref, while parent_, the entries of actions_ and the node
 * stored in a timer are plain pointers that must be cut before a node goes. Entering the running
 * scene spreads down the tree through onEnter; removal runs onExit, then cleanup, then unlinks the
 * child. When drawing, visit passes the world transform from parent to child and walks a sorted
 * copy of the children, rebuilt when sortDirty_ is set.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/render.h"
#include "engine/scheduler.h"

namespace engine {

uint64_t Node::nextArrival_ = 0;

Node::Node() : orderOfArrival_(++nextArrival_) {}

// Children, actions and listeners can outlive the node through other Refs, so their plain pointers
// back to it are cleared here; its timers carry such a pointer too and are cancelled.
Node::~Node() {
    for (Action* a : actions_) {
        a->halt();
        a->target_ = nullptr;
    }
    unscheduleAll();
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

// A null child, or one that already has a parent, is ignored, so moving a node takes a removal
// first. onEnter comes last, when parent and z are in place.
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

// The local Ref keeps the child alive past the erase. onExit and cleanup run while parent_ is
// still set, so an onExit override can still reach the parent.
void Node::detachChild(size_t index) {
    Ref<Node> child = children_[index];
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    // The drawing-order cache must not keep a removed child alive.
    std::erase(sorted_, child);
    sortDirty_ = true;
    // The frame being stepped may still be inside the child's own call-back.
    Director::shared().releaseAfterFrame(std::move(child));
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

// A change of z counts as a new arrival, so the node draws after siblings already at that z.
// Setting the same z keeps its place.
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

// The walk ends at the first ancestor that does not cascade, even if one above it does. Each step
// truncates: 128 under a cascading parent of 128 gives 128 * 128 / 255 = 64.
uint8_t Node::getDisplayedOpacity() const {
    unsigned o = opacity_;
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255;
    return static_cast<uint8_t>(o);
}

// Example: size 100x50, anchor (0.5, 0.5), position (200, 100), scale 2, no rotation: tx = 2 * -50
// + 200 = 100 and ty = 2 * -25 + 100 = 50. With ignoreAnchor_ the origin becomes (250, 125),
// giving 150 and 75.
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

ActionHandle Node::runAction(Ref<Action> action) {
    if (!action) return {};
    // An action that already has a scheduler is in use; a copy starts instead, and the returned
    // handle refers to that copy.
    if (action->scheduler_) action = action->clone();
    action->begin(this);
    actions_.push_back(action.get());
    Director::shared().scheduler().add(action);
    return ActionHandle(std::move(action));
}

void Node::stopAllActions() {
    // Ending an action touches no list, so this one can be walked as it is.
    for (Action* a : actions_) a->halt();
    actions_.clear();
}

void Node::stopAction(const ActionHandle& action) {
    if (action && action.get()->target_ == this) action.get()->stop();
}

void Node::stopActionByTag(int tag) { stopAction(getActionByTag(tag)); }

ActionHandle Node::getActionByTag(int tag) const {
    for (Action* a : actions_)
        if (a->getTag() == tag) return ActionHandle(Ref<Action>(a));
    return {};
}

void Node::schedule(ScheduleFn fn, const std::string& key, float interval, unsigned repeat, float delay) {
    // Dropping the old timer first means a key names at most one timer of this node.
    unschedule(key);
    Scheduler::Timer t;
    t.node = this;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = interval;
    t.delay = delay;
    t.repeatsLeft = repeat;
    Director::shared().scheduler().add(std::move(t));
    ++timerCount_;
}

void Node::scheduleOnce(ScheduleFn fn, float delay, const std::string& key) { schedule(std::move(fn), key, 0, 0, delay); }

void Node::unschedule(const std::string& key) {
    // The number of timers cancelled is taken off, keeping timerCount_ in step with the
    // scheduler's list; a count of 0 spares the search.
    if (timerCount_ > 0) timerCount_ -= Director::shared().scheduler().cancel(this, &key);
}

void Node::unscheduleAll() {
    if (timerCount_ > 0) Director::shared().scheduler().cancel(this, nullptr);
    timerCount_ = 0;
}

bool Node::isScheduled(const std::string& key) const {
    return timerCount_ > 0 && Director::shared().scheduler().isScheduled(this, key);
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

// running_ is set before the walk, so a child that a handler adds meanwhile enters through
// insertChild. Walking a copy keeps the loop valid then and does not enter that child twice.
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

// A hidden node skips its whole subtree. Children with negative z are drawn behind the node's own
// content, the rest over it.
void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!visible_) return;
    Affine world = parentWorld * nodeToParentTransform();
    uint8_t opacity = getDisplayedOpacity();
    const Vec2 outerLayer = renderer.layerScale();
    // The lengths of the transform's two columns are its scales along x and y, whatever the
    // rotation. The outer value is restored at the end, so siblings drawn later do not inherit
    // this one.
    if (layer_) renderer.setLayerScale({std::hypot(world.a, world.b), std::hypot(world.c, world.d)});
    const auto& kids = sortedChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(renderer, world);
    draw(renderer, world, opacity);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world);
    if (layer_) renderer.setLayerScale(outerLayer);
}

Layer::Layer() {
    layer_ = true;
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
