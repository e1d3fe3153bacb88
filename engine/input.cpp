/*
 * Finds the listeners below a root node and passes them touches and keys. A touch is offered from
 * the top down when it begins; those that accept it are kept as claims, and only they hear its
 * moves and its end. Keys have no claims and go to every live listener with a handler. Call-backs
 * may change nodes and listeners, so each dispatch walks a list of its own and checks a listener
 * just before calling it.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/trace.h"

namespace engine {

namespace {

// Listeners of running nodes, the one drawn on top first.
template <typename L, typename Get>
std::vector<Ref<L>> listenersTopFirst(Node* root, Get get) {
    // Gathered in drawing order, then reversed: children at z -1 and 0 give (-1, node, 0), so the
    // child at 0 is asked first. This relies on sortedChildren being in rising z order.
    std::vector<Ref<L>> out;
    auto visit = [&](auto&& self, Node* n) -> void {
        const auto& kids = n->sortedChildren();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) self(self, kids[i].get());
        for (const auto& l : get(n)) out.push_back(l);
        for (; i < kids.size(); ++i) self(self, kids[i].get());
    };
    if (root) visit(visit, root);
    std::reverse(out.begin(), out.end());
    return out;
}

bool live(Node* owner) { return owner && owner->isRunning(); }

}  // namespace

void EventDispatcher::setEnabled(bool on) {
    enabled_ = on;
    trace::event(on ? "input on" : "input off");
}

void EventDispatcher::resetTouch() {
    claimed_.clear();
    touchActive_ = false;
}

void EventDispatcher::touchBegan(Node* root, Vec2 location) {
    touchCancelled(root);
    if (!enabled_ || !root) return;
    touch_ = Touch{location, location, location};
    touchActive_ = true;
    auto listeners = listenersTopFirst<TouchListener>(root, [](Node* n) { return n->touchListeners(); });
    for (auto& l : listeners) {
        if (!l->enabled || !live(l->owner()) || !l->onTouchBegan) continue;
        // If the first listener claims without swallowing and the second claims and swallows, a
        // third is not asked.
        if (!l->onTouchBegan(touch_)) continue;
        claimed_.push_back(l);
        if (l->swallowTouches) break;
    }
}

void EventDispatcher::touchMoved(Node* root, Vec2 location) {
    if (!enabled_ || !root || !touchActive_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // A copy, since a call-back may reset the touch and empty claimed_ during the loop.
    auto claimed = claimed_;
    for (auto& l : claimed)
        if (l->enabled && live(l->owner()) && l->onTouchMoved) l->onTouchMoved(touch_);
}

void EventDispatcher::touchEnded(Node* root, Vec2 location) { finishTouch(root, location, false); }

void EventDispatcher::touchCancelled(Node* root) { finishTouch(root, touch_.location, true); }

void EventDispatcher::finishTouch(Node* root, Vec2 location, bool cancelled) {
    if (!touchActive_) return;
    // The claims are taken and the state reset before any call-back, so one that starts or cancels
    // a touch cannot end this one twice. With input off or no root, the claims are dropped
    // unheard.
    auto claimed = std::move(claimed_);
    resetTouch();
    if (!enabled_ || !root) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    for (auto& l : claimed) {
        if (!l->enabled || !live(l->owner())) continue;
        auto& fn = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (fn) fn(touch_);
    }
}

void EventDispatcher::keyPressed(Node* root, int code) {
    if (!enabled_ || !root) return;
    auto listeners = listenersTopFirst<KeyListener>(root, [](Node* n) { return n->keyListeners(); });
    for (auto& l : listeners)
        if (live(l->owner()) && l->onKeyPressed) l->onKeyPressed(code);
}

void EventDispatcher::keyReleased(Node* root, int code) {
    if (!enabled_ || !root) return;
    // Collected afresh, as the key's press may have changed the nodes.
    auto listeners = listenersTopFirst<KeyListener>(root, [](Node* n) { return n->keyListeners(); });
    for (auto& l : listeners) {
        // A listener removed by an earlier one in this dispatch no longer hears the key.
        Node* owner = l->owner();
        if (!live(owner) || !l->onKeyReleased) continue;
        const auto& still = owner->keyListeners();
        if (std::find(still.begin(), still.end(), l) == still.end()) continue;
        l->onKeyReleased(code);
    }
}

}  // namespace engine
