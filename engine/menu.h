// Touchable pictures: image items grouped in a menu (the menu claims a touch that lands on an
// item and fires the item when the touch ends on it), and widget buttons that report each
// phase of their touch to a handler.
#pragma once

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/sprite.h"

namespace engine {

class MenuItemImage : public Sprite {
public:
    using Callback = std::function<void(MenuItemImage* sender)>;
    static Ref<MenuItemImage> create(const std::string& normal, const std::string& selected = {},
                                     Callback callback = nullptr);

    void setCallback(Callback cb) { callback_ = std::move(cb); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void selected();
    void unselected();
    void activate();

private:
    std::string normal_, selected_;
    Callback callback_;
    bool enabled_ = true;
};

class Menu : public Node {
public:
    Menu();
    static Ref<Menu> create();
    static Ref<Menu> create(std::initializer_list<MenuItemImage*> items);
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

private:
    MenuItemImage* itemAt(Vec2 world);
    bool enabled_ = true;
    Ref<MenuItemImage> selected_;
};

enum class TouchEventType { Began, Moved, Ended, Canceled };

class WidgetButton : public Sprite {
public:
    using Handler = std::function<void(WidgetButton* sender, TouchEventType type)>;
    WidgetButton();
    static Ref<WidgetButton> create(const std::string& normal);

    void setHandler(Handler h) { handler_ = std::move(h); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    // A tap hits when it lands in the button's bounding box.
    bool hitTest(Vec2 world) const;

private:
    void report(TouchEventType type);
    Handler handler_;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
