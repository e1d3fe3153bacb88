// A result or message popup: its panel, the label on it and, on some screens, a close button at
// its corner. They come in and go out together, as every screen shows its popups; the value only
// points at them (they are the screen's nodes) and is cheap to pass.
//
//   Popup{Done_Popup, Done_Label}.Setup();   ...   Popup{Done_Popup, Done_Label}.Come(1.0f);
#pragma once

#include <functional>

#include "engine/node.h"

struct Popup {
    engine::Node* Panel = nullptr;
    engine::Node* Label = nullptr;
    // Only on popups that close with a button.
    engine::Node* Close = nullptr;

    // Placed below the window centre, window-scaled, hidden and transparent, its words dark (the
    // panels are light).
    void Setup() const;
    // Input off; after delay the panel fades in while it rises to the window centre, the label and
    // close button fade in with it, and input comes back on once the label is in.
    void Come(float delay = 0) const;
    // Input off; the panel fades out while it sinks and then hides, the label and close button fade
    // out with it, and then `then` runs, or input comes back on when there is none (a popup that
    // leads on to another screen leaves input to that one).
    void Go(std::function<void()> then = nullptr) const;
    // In view and fully faded in: a tap now is for it.
    bool Shown() const;
};
