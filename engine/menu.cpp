/*
 * Connects touch listeners to pictures that react to being pressed. A menu has one listener for
 * all its items: it finds the item under the touch, keeps it in selected_ while the touch moves,
 * and activates it on release. A widget button has a listener of its own, tints itself while the
 * touch is over it and reports each phase to its handler. The listeners' lambdas hold a bare this,
 * so they rely on the dispatcher skipping listeners whose owner is gone.
 */
#include "engine/menu.h"

namespace engine {

Ref<MenuItemImage> MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    auto item = make<MenuItemImage>();
    item->normal_ = normal;
    item->selected_ = selected;
    item->callback_ = std::move(callback);
    item->setTexture(normal);
    return item;
}

void MenuItemImage::selected() {
    // Without a second picture the item looks the same while pressed.
    if (!selected_.empty() && selected_ != normal_) setTexture(selected_);
}

void MenuItemImage::unselected() {
    if (getTextureName() != normal_) setTexture(normal_);
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_(this);
}

Menu::Menu() {
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) {
        // itemAt() looks at the item's own visibility only, so hidden ancestors are ruled out
        // here. Returning false leaves the touch to the listeners below.
        if (!enabled_ || !isVisibleInTree()) return false;
        selected_ = itemAt(t.location);
        if (!selected_) return false;
        selected_->selected();
        return true;
    };
    listener->onTouchMoved = [this](const Touch& t) {
        MenuItemImage* now = itemAt(t.location);
        // now may be null: sliding off the items clears the selection, and sliding onto another
        // item selects that one instead.
        if (now == selected_.get()) return;
        if (selected_) selected_->unselected();
        selected_ = now;
        if (selected_) selected_->selected();
    };
    listener->onTouchEnded = [this](const Touch& t) {
        // The local Ref keeps the item alive through its own callback, which may remove it, and
        // selected_ is already empty by then.
        Ref<MenuItemImage> item = std::move(selected_);
        selected_ = nullptr;
        if (!item) return;
        item->unselected();
        // Only a touch that ends on the item it began on fires it.
        if (itemAt(t.location) == item.get()) item->activate();
    };
    listener->onTouchCancelled = [this](const Touch&) {
        if (selected_) selected_->unselected();
        selected_ = nullptr;
    };
    addTouchListener(listener);
}

Ref<Menu> Menu::create() { return make<Menu>(); }

Ref<Menu> Menu::create(std::initializer_list<MenuItemImage*> items) {
    auto menu = make<Menu>();
    for (auto* item : items) menu->addChild(item);
    return menu;
}

// The top-most enabled, visible item under a point.
MenuItemImage* Menu::itemAt(Vec2 world) {
    // Item bounding boxes are in the menu's space, so the point is converted to it once for all
    // items.
    Vec2 local = convertToNodeSpace(world);
    const auto& kids = sortedChildren();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->getBoundingBox().containsPoint(local)) return item;
    }
    return nullptr;
}

WidgetButton::WidgetButton() {
    auto listener = TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](const Touch& t) {
        if (!enabled_ || !isVisibleInTree() || !hitTest(t.location)) return false;
        highlighted_ = true;
        setColor({200, 200, 200});
        report(TouchEventType::Began);
        return true;
    };
    listener->onTouchMoved = [this](const Touch& t) {
        // Moves are reported outside the button as well; leaving it changes only the highlight and
        // tint.
        highlighted_ = hitTest(t.location);
        setColor(highlighted_ ? Color3B{200, 200, 200} : kWhite);
        report(TouchEventType::Moved);
    };
    listener->onTouchEnded = [this](const Touch& t) {
        bool inside = hitTest(t.location);
        highlighted_ = false;
        setColor(kWhite);
        // A release outside the box is reported as Canceled, so a handler can take Ended as a
        // completed tap.
        report(inside ? TouchEventType::Ended : TouchEventType::Canceled);
    };
    listener->onTouchCancelled = [this](const Touch&) {
        highlighted_ = false;
        setColor(kWhite);
        report(TouchEventType::Canceled);
    };
    addTouchListener(listener);
}

Ref<WidgetButton> WidgetButton::create(const std::string& normal) {
    auto b = make<WidgetButton>();
    b->setTexture(normal);
    return b;
}

bool WidgetButton::hitTest(Vec2 world) const {
    // The bounding box is in the parent's space; without a parent that is the same as world space.
    Vec2 local = getParent() ? getParent()->convertToNodeSpace(world) : world;
    return getBoundingBox().containsPoint(local);
}

void WidgetButton::report(TouchEventType type) {
    // The handler may remove the button, so this Ref keeps it alive until the call returns.
    Ref<WidgetButton> self(this);
    if (handler_) handler_(this, type);
}

}  // namespace engine
