#include "game/menus/leave_game.h"

#include "game/globals.h"
#include "game/screen_map.h"

using namespace engine;

bool Leave_Game::init() {
    Black_Bg = Add_Item("blackBg.png", "Black_Bg", Centre(), {0, 0}, nullptr);
    Black_Bg->setOpacity(180);

    Pop_Sprite = Add(Sprite::create("IG_LG_pop.png"), "Pop_Sprite");
    Pop_Sprite->setPosition(Design(532, 435));
    Window_Scaled(Pop_Sprite);

    Yes_Item = Add_Item("IG_LG_yes.png", "Yes_Item", {0, 0}, Design(432, 327), [this](MenuItemImage*) { OkAction(); });
    Cancel_Item = Add_Item("IG_LG_cancle.png", "Cancel_Item", {0, 0}, Design(644, 327),
                           [this](MenuItemImage*) { CancelAction(); });

    return true;
}

MenuItemImage* Leave_Game::Add_Item(const char* picture, const std::string& name, Vec2 menuPos, Vec2 itemPos,
                                    MenuItemImage::Callback action) {
    auto menu = Menu::create();
    menu->setPosition(menuPos);
    addChild(menu.get());
    auto* item = Add(MenuItemImage::create(picture, picture, std::move(action)), name, 0, menu.get());
    item->setPosition(itemPos);
    Window_Scaled(item);
    return item;
}

void Leave_Game::OkAction() {
    // The main menu resets a finished run while it is built, so the flag must be stored first.
    Save_Key(Key::Reset, true);
    Tap_Sound();
    Replace_Screen(Screen_Id::Main_Screen, 0.5f);
}

void Leave_Game::CancelAction() {
    Tap_Sound();
    // Removing the dialog may release it while this call still runs.
    Ref<Leave_Game> self(this);
    removeFromParent();
}
