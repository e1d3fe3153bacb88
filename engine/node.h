// The scene graph: reference-counted nodes owned by their parent, with a transform, drawing
// order, running actions and scheduled callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class Action;
class ActionHandle;
class Renderer;
class Scheduler;
class TouchListener;
class KeyListener;

class Node : public RefCounted {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

    Node();
    ~Node() override;

    static Ref<Node> create() { return make<Node>(); }

    // Tree. A child keeps the z it has unless one is given; equal z draws in order of insertion.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    // Removing a node stops its actions and schedules (and those of its subtree).
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Children in drawing order (z, then insertion).
    const std::vector<Ref<Node>>& sortedChildren() {
        if (sortDirty_ || sorted_.size() != children_.size()) sortChildren();
        return sorted_;
    }

    // Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Transform.
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx, scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, positive clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // When set (layers, scenes) the position is the lower-left corner while scaling and
    // rotation still happen about the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    // Appearance. Opacity and colour are the node's own unless cascading is asked for.
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // The opacity it is drawn with: its own, times its ancestors' where they cascade.
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    void setFlippedX(bool f) { flippedX_ = f; }
    bool isFlippedX() const { return flippedX_; }

    // Geometry.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The content rectangle transformed by the node's own transform, in parent coordinates.
    Rect getBoundingBox() const;
    // True when this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // Actions. They end when the node is removed or destroyed, and only step while it is in the
    // running scene; one begun during a frame takes its first step in the next. Running an action
    // that already runs starts a copy of it.
    ActionHandle runAction(Ref<Action> action);
    void stopAllActions();
    void stopAction(const ActionHandle& action);
    void stopActionByTag(int tag);
    ActionHandle getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const { return actions_.size(); }

    // Scheduled callbacks, keyed by name; scheduling an existing key replaces it. They only
    // count time while the node is in the running scene; one made during a frame starts counting
    // in the next.
    using ScheduleFn = std::function<void(float dt)>;
    void schedule(ScheduleFn fn, const std::string& key, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(ScheduleFn fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // Input listeners that live and die with the node.
    void addTouchListener(Ref<TouchListener> listener);
    void addKeyListener(Ref<KeyListener> listener);
    void removeKeyListener(KeyListener* listener);
    const std::vector<Ref<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<Ref<KeyListener>>& keyListeners() const { return keyListeners_; }

    // Lifecycle: running means attached to a scene the director runs.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and schedules of this node and its subtree.
    void cleanup();

    // Drawing: the node's own content, with its world transform and drawn opacity.
    virtual void draw(Renderer& renderer, const Affine& world, uint8_t opacity);
    void visit(Renderer& renderer, const Affine& parentWorld);

    // What a dump shows.
    virtual std::string pictureName() const { return {}; }
    virtual std::string text() const { return {}; }
    // Internal parts of a composite node (a label's letters) are left out of dumps and searches.
    void setInternal(bool internal) { internal_ = internal; }
    bool isInternal() const { return internal_; }

private:
    friend class Action;
    friend class Scheduler;
    friend class Layer;

    void insertChild(Node* child, int localZ);
    void sortChildren();
    void detachChild(size_t index);

    // What every frame's step reads comes first, so it shares the node's first cache lines.
    bool running_ = false;
    bool sortDirty_ = false;
    Node* parent_ = nullptr;
    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    // The actions that run on this node; the scheduler's list owns them.
    std::vector<Action*> actions_;
    // How many of the scheduler's timers are this node's.
    unsigned timerCount_ = 0;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Node>> sorted_;
    int localZ_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = -1;
    std::string name_;

    Vec2 anchor_;
    Size contentSize_;
    bool ignoreAnchor_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_ = kWhite;
    bool flippedX_ = false;
    bool internal_ = false;
    bool layer_ = false;  // its pictures are drawn at its scale (Renderer::layerScale)

    std::vector<Ref<TouchListener>> touchListeners_;
    std::vector<Ref<KeyListener>> keyListeners_;

    static uint64_t nextArrival_;
};

// A full-window node whose position is its lower-left corner and which scales about its centre.
class Layer : public Node {
public:
    Layer();
    static Ref<Layer> create() { return make<Layer>(); }
};

// The root of a screen. Its name is the screen's class, which traces and scripts use.
class Scene : public Node {
public:
    Scene();
    static Ref<Scene> create() { return make<Scene>(); }
};

}  // namespace engine
