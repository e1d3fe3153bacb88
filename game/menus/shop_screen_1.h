// The item shop, a layer over the screen that opens it: a rewarded video for coins on one page,
// spears, a bottle and a panda grab for coins on the other, and the balance refreshed every frame.
#pragma once

#include "engine/label.h"
#include "engine/menu.h"
#include "game/screen.h"

class Shop_Screen_1 : public Screen<Shop_Screen_1> {
public:
    bool init() override;

    // The tabs: the coin page and the item page, each with the tap sound of its tab.
    void LeftAction();
    void RightAction();
    // The same pages shown without a sound: the shop opens on one of them as part of the press
    // that opened it, which has sounded already.
    void Show_Coin_Page();
    void Show_Item_Page();
    void onButtonClick(engine::WidgetButton* sender, engine::TouchEventType type);
    void onButtonClickIS(engine::WidgetButton* sender, engine::TouchEventType type);
    void Coin_Update();
    void CloseAction();
    void replace_Close();

    engine::MenuItemImage* Shop_Backdrop = nullptr;
    engine::Sprite* Shop_Bg = nullptr;
    engine::MenuItemImage* Close_Item = nullptr;
    engine::MenuItemImage* Coin_Tab = nullptr;
    engine::MenuItemImage* Item_Tab = nullptr;
    engine::Sprite* Video_Sprite = nullptr;
    engine::WidgetButton* Video_Button = nullptr;
    engine::Label* Video_Label = nullptr;
    engine::Sprite* Item_Sprite[4] = {};
    engine::WidgetButton* Item_Button[4] = {};
    engine::Label* Item_Price_Label[4] = {};
    engine::Sprite* Coin_Display = nullptr;
    engine::Label* Coin_Label = nullptr;

private:
    void Add_Backdrop_And_Panel();
    void Add_Tabs();
    void Add_Coin_Page();
    void Add_Item_Page();
    void Add_Coin_Display();
    engine::MenuItemImage* Add_Menu_Item(const char* picture, const std::string& name, engine::Vec2 at,
                                         engine::MenuItemImage::Callback action);
    engine::WidgetButton* Add_Price_Button(const std::string& name, engine::Vec2 at, int tag,
                                           engine::WidgetButton::Handler handler);
    engine::Label* Add_Price_Label(engine::WidgetButton* button, const std::string& name, int price);
    void Show_Items(bool shown);
};
