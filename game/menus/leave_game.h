// The quit confirmation over the hub: yes ends the run and goes to the main menu, cancel closes
// the dialog. Its darkened backdrop takes every touch so the screen below gets none.
#pragma once

#include "engine/menu.h"
#include "game/screen.h"

class Leave_Game : public Screen<Leave_Game> {
public:
    bool init() override;

    void OkAction();
    void CancelAction();

    engine::MenuItemImage* Black_Bg = nullptr;
    engine::Sprite* Pop_Sprite = nullptr;
    engine::MenuItemImage* Yes_Item = nullptr;
    engine::MenuItemImage* Cancel_Item = nullptr;

private:
    // Each item sits in a menu of its own at menuPos, the item at itemPos inside it.
    engine::MenuItemImage* Add_Item(const char* picture, const std::string& name, engine::Vec2 menuPos,
                                    engine::Vec2 itemPos, engine::MenuItemImage::Callback action);
};
