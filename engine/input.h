// Single-touch and key input. Listeners belong to nodes and are asked in drawing order from the
// top; one switch turns the whole dispatch off and on. A touch ends once: lifted (ended) or cut
// short (cancelled: the app went to the background, the window lost the focus, the host took the
// touch away). One finger is the touch, as on a single-touch phone: a touch that begins while one
// is down means the old one's end was lost, so the old one is cancelled first.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Node;

// The device's back key (Escape and Backspace on the desktop).
inline constexpr int kKeyBack = 6;

struct Touch {
    Vec2 location;          // in the design frame, origin bottom-left
    Vec2 startLocation;     // where the touch began
    Vec2 previousLocation;  // at the previous event
    Vec2 getLocation() const { return location; }
};

class TouchListener : public RefCounted {
public:
    static Ref<TouchListener> create() { return make<TouchListener>(); }
    // Returning true claims the touch: the listener then gets its moved and ended events.
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    // Cut short: whatever the touch was doing is undone, nothing it would have done on its end
    // happens. The touch's location is where it was last.
    std::function<void(const Touch&)> onTouchCancelled;
    // A swallowing listener that claims a touch hides it from the listeners below.
    bool swallowTouches = false;
    bool enabled = true;
    Node* owner() const { return owner_; }

private:
    friend class Node;
    Node* owner_ = nullptr;
};

class KeyListener : public RefCounted {
public:
    static Ref<KeyListener> create() { return make<KeyListener>(); }
    std::function<void(int code)> onKeyPressed;
    std::function<void(int code)> onKeyReleased;
    Node* owner() const { return owner_; }

private:
    friend class Node;
    Node* owner_ = nullptr;
};

class EventDispatcher {
public:
    // Off means no node receives touches or keys, in any scene, until it is turned on again.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // root is the scene that receives input; null while a transition runs.
    void touchBegan(Node* root, Vec2 location);
    void touchMoved(Node* root, Vec2 location);
    void touchEnded(Node* root, Vec2 location);
    // Ends the touch in progress as cancelled (nothing happens when none is).
    void touchCancelled(Node* root);
    void keyPressed(Node* root, int code);
    void keyReleased(Node* root, int code);

    // Drops the claims of the touch in progress (scene replaced).
    void resetTouch();

private:
    void finishTouch(Node* root, Vec2 location, bool cancelled);

    bool enabled_ = true;
    Touch touch_;
    bool touchActive_ = false;
    std::vector<Ref<TouchListener>> claimed_;
};

}  // namespace engine
