#include "game/menus/shop_screen_1.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/log.h"
#include "game/globals.h"
#include "game/host/obj_class.h"

using namespace engine;

namespace {

constexpr const char* kFont = "BradBunR.ttf";
constexpr float kFontSize = 38;
// Only the number printed on the video button; no code here adds it to the balance.
constexpr int kVideoCoins = 70;
// Item i carries tag 20 + i, which keeps the item tags 20 to 23 apart from the video button's tag
// 0.
constexpr int kFirstItemTag = 20;

// One article for sale: where its picture and button sit in design units, what it costs and the
// global counter that a purchase raises.
struct Shop_Item {
    Vec2 picture;
    Vec2 button;
    int price;
    int* count;  // what the item adds to
};

// Items 0 to 3: spear of the first kind, spear of the second kind, message bottle, panda grab.
const Shop_Item kItems[4] = {
    {{329, 509}, {331, 460}, 25, &FishSpear[Tool::Spear]},
    {{517, 509}, {521, 460}, 40, &FishSpear[Tool::Spear2]},
    {{704, 509}, {707, 460}, 40, &MPRemainLifeINT[Meter::Bottles]},
    {{517, 342}, {521, 295}, 70, &FishSpear[Tool::Panda]},
};

void Log_Button_Ended() { engine::note("Button clicked ENDED"); }

}  // namespace

bool Shop_Screen_1::init() {
    Add_Backdrop_And_Panel();
    Add_Tabs();
    Add_Coin_Page();
    Add_Item_Page();
    Show_Coin_Page();
    Add_Coin_Display();
    schedule([this](float) { Coin_Update(); }, "Coin_Update");
    return true;
}

// The backdrop is a menu item with no action so that it claims, and so hides from the screen
// below, every touch the panel's own buttons do not take.
void Shop_Screen_1::Add_Backdrop_And_Panel() {
    Node* menu = Add(Menu::create(), "Shop_Backdrop_Menu");
    menu->setPosition(Centre());
    Shop_Backdrop = Add(MenuItemImage::create("blackBg.png"), "Shop_Backdrop", 0, menu);
    Window_Scaled(Shop_Backdrop);
    Shop_Backdrop->setOpacity(180);

    Shop_Bg = Add(Sprite::create("IG_SP_BG_1.png"), "Shop_Bg");
    Shop_Bg->setPosition(Design(513, 421));
    Window_Scaled(Shop_Bg);

    // The picture comes from Add_Menu_Item unscaled, so the window scale is applied here.
    Close_Item = Add_Menu_Item("CM_close.png", "Close_Item", Design(835, 630), [this](auto*) { CloseAction(); });
    Window_Scaled(Close_Item);
}

// The tabs are invisible: the panel picture draws them, the items only take the taps.
void Shop_Screen_1::Add_Tabs() {
    Coin_Tab = Add_Menu_Item("IG_SP_price_back.png", "Coin_Tab", Design(393, 674), [this](auto*) { LeftAction(); });
    Item_Tab = Add_Menu_Item("IG_SP_price_back.png", "Item_Tab", Design(630, 674), [this](auto*) { RightAction(); });
    for (MenuItemImage* tab : {Coin_Tab, Item_Tab}) {
        // Stretched to one and a half times the picture so the tap area covers the tab drawn on
        // the panel.
        tab->setScale(1.5f * fx(), 1.5f * fy());
        tab->setOpacity(0);
    }
}

void Shop_Screen_1::Add_Coin_Page() {
    Video_Sprite = Add(Sprite::create(Format("IG_SP_Black_MS_%d.png", 1)), "Video_Sprite");
    Video_Sprite->setPosition(Design(329, 509));
    Window_Scaled(Video_Sprite);
    // Tag 0 is the key that onButtonClick looks for before it requests an ad.
    Video_Button = Add_Price_Button("Video_Button", Design(331, 460), 0,
                                    [this](WidgetButton* b, TouchEventType t) { onButtonClick(b, t); });
    Video_Label = Add_Price_Label(Video_Button, "Video_Label", kVideoCoins);
}

void Shop_Screen_1::Add_Item_Page() {
    // The index i ties everything together: the kItems row, the sprite, the button, the price
    // label and the tag. Picture numbers start at 1, hence i + 1.
    for (int i = 0; i < 4; ++i) {
        const Shop_Item& item = kItems[i];
        Item_Sprite[i] = Add(Sprite::create(Format("IG_SP_Black_IS_%d.png", i + 1)), Format("Item_Sprite[%d]", i));
        Item_Sprite[i]->setPosition(Design(item.picture.x, item.picture.y));
        Window_Scaled(Item_Sprite[i]);
        Item_Button[i] = Add_Price_Button(Format("Item_Button[%d]", i), Design(item.button.x, item.button.y),
                                          kFirstItemTag + i,
                                          [this](WidgetButton* b, TouchEventType t) { onButtonClickIS(b, t); });
        Item_Price_Label[i] = Add_Price_Label(Item_Button[i], Format("Item_Price_Label[%d]", i), item.price);
    }
}

void Shop_Screen_1::Add_Coin_Display() {
    Coin_Display = Add(Sprite::create("IG_SP_CoidDisplay.png"), "Coin_Display");
    Coin_Display->setPosition(Design(513, 209));
    Window_Scaled(Coin_Display);
    Coin_Label = Add(Label::create("", kFont, kFontSize), "Coin_Label", 0, Coin_Display);
    Coin_Label->setAlignment(TextAlign::Center);
    Coin_Label->setPosition(94, 31);
    Coin_Update();
}

// Each touchable item sits alone in a menu at the layer's origin.
MenuItemImage* Shop_Screen_1::Add_Menu_Item(const char* picture, const std::string& name, Vec2 at,
                                            MenuItemImage::Callback action) {
    // The menu is left at its default position, so the item's own position is measured from the
    // layer's origin.
    Node* menu = Add(Menu::create(), name + "_Menu");
    MenuItemImage* item = Add(MenuItemImage::create(picture, {}, std::move(action)), name, 0, menu);
    item->setPosition(at);
    return item;
}

WidgetButton* Shop_Screen_1::Add_Price_Button(const std::string& name, Vec2 at, int tag, WidgetButton::Handler handler) {
    WidgetButton* button = Add(WidgetButton::create("IG_SP_price_backcoin.png"), name);
    button->setPosition(at);
    button->setScale(1);
    button->setEnabled(true);
    button->setTag(tag);
    button->setHandler(std::move(handler));
    return button;
}

// The label carries its price as its tag: the purchase reads the price from there.
Label* Shop_Screen_1::Add_Price_Label(WidgetButton* button, const std::string& name, int price) {
    Label* label = Add(Label::create(Format("%d", price), kFont, kFontSize), name, 0, button);
    // Anchored at its left edge and placed 10 units left of the button's centre, so longer prices
    // grow to the right.
    label->setAnchorPoint({0, 0.5f});
    Size size = button->getContentSize();
    label->setPosition(size.width * 0.5f - 10, size.height * 0.5f);
    label->setTag(price);
    return label;
}

// Visibility and enabling change together, so a hidden button takes no presses meant for the other
// page.
void Shop_Screen_1::Show_Items(bool shown) {
    for (int i = 0; i < 4; ++i) {
        Item_Sprite[i]->setVisible(shown);
        Item_Button[i]->setVisible(shown);
        Item_Button[i]->setEnabled(shown);
    }
}

void Shop_Screen_1::LeftAction() {
    Tap_Sound();
    Show_Coin_Page();
}

void Shop_Screen_1::RightAction() {
    Tap_Sound();
    Show_Item_Page();
}

void Shop_Screen_1::Show_Coin_Page() {
    Show_Items(false);
    Video_Sprite->setVisible(true);
    Video_Button->setVisible(true);
    Video_Button->setEnabled(true);
    Shop_Bg->setTexture("IG_SP_BG_1.png");
}

void Shop_Screen_1::Show_Item_Page() {
    Video_Sprite->setVisible(false);
    Video_Button->setVisible(false);
    Video_Button->setEnabled(false);
    Shop_Bg->setTexture("IG_SP_BG_2.png");
    Show_Items(true);
}

// The coins come later, from the host's reward callback; Coin_Update shows them.
void Shop_Screen_1::onButtonClick(WidgetButton* sender, TouchEventType type) {
    // The handler is called for the other phases of a press too; acting on the end alone requests
    // one ad per press.
    if (type != TouchEventType::Ended) return;
    Log_Button_Ended();
    int key = sender->getTag() % 100;
    Tap_Sound();
    if (key == 0) ObjClass::rewardAd();
}

void Shop_Screen_1::onButtonClickIS(WidgetButton* sender, TouchEventType type) {
    // Without this filter one press could buy the same item more than once.
    if (type != TouchEventType::Ended) return;
    Log_Button_Ended();
    int key = sender->getTag() % 100;
    Tap_Sound();
    // Tag 22 gives key 22 and index 2: the label's tag supplies the price 40, and
    // MPRemainLifeINT[2] goes up by one.
    int index = key - kFirstItemTag;
    // Any other tag would read past the ends of kItems and the label array.
    if (index < 0 || index > 3) return;
    // A reward may credit coins on the host's thread at any moment, so the balance check and the
    // debit happen as one step.
    if (!Spend_Coins(Item_Price_Label[index]->getTag())) return;
    // Reached only once the coins are spent. The reference points at the global itself, so the
    // increment is what gets saved and what the game sees.
    int& count = *kItems[index].count;
    count += 1;
    Save_Global(count);
}

// A big balance shrinks to stay between the display's coin and its right end.
void Shop_Screen_1::Coin_Update() {
    constexpr float kRoom = 2 * (94 - 56);
    Coin_Label->setString(Format("%d", isTotalCoin.load()));
    Coin_Label->setScale(std::min(1.0f, kRoom / std::max(1.0f, Coin_Label->getContentSize().width)));
}

// The tap sounds after every other effect has stopped.
void Shop_Screen_1::CloseAction() {
    if (Pressed(Close_Item)) return;
    isShop_OpenIN = true;
    Audio::shared().stopAllEffects();
    const float sx = Scale_XY * fx(), sy = fy();
    Press(Close_Item,
          sequence({scaleTo(0.1, 0.9f * sx, 0.9f * sy), scaleTo(0.1, sx, sy), callFunc([this] { replace_Close(); })}));
}

// Removal may release the layer, so nothing that uses its members may follow this call.
void Shop_Screen_1::replace_Close() { removeFromParent(); }
