// The hub's nine instruction pages: a popup with next and previous buttons, and an arrow that
// points at the part of the hub a page explains (its tag is the page shown, 0 to 8). A first
// visit opens them; the help button opens them again at page 0.
#pragma once

#include "engine/sprite.h"

class Screen_Layer;

class Hub_Instructions {
public:
    explicit Hub_Instructions(Screen_Layer& hub) : Hub(hub) {}

    void Add_Instructions();
    void Instruction_Open();
    // The pages put away, without a word stored.
    void Close();
    bool Open() const { return Info_Popup->isVisible(); }
    // A touch while the pages are open, the only thing it does: close (stored as read), next or
    // previous page.
    void Touch();

    engine::Sprite* Info_Arrow = nullptr;
    engine::Sprite* Info_Popup = nullptr;
    engine::Sprite* Info_Close = nullptr;
    engine::Sprite* Info_Next = nullptr;
    engine::Sprite* Info_Prev = nullptr;

private:
    void Show_Page(int page);

    Screen_Layer& Hub;
};
