// The shop over the main menu: its pages, what each price buys and what it refuses, the video
// offer, the balance shown, and that it covers the menu until its close button takes it away.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/menus/shop_screen_1.h"
#include "harness/game_harness.h"

namespace {

// What items 0 to 3 add to, and where that count is stored.
struct Item_Count {
    // Points into the game's global arrays, so a read through it gives the stock as it stands at
    // that moment.
    int* count;
    const char* key;
};
// The row's position is the shop's item number, the same one Item_Button() takes. It can't be
// worked out from the keys: item 0 is stored under ILG_FishSpear2 and item 3 under ILG_FishSpear1.
const Item_Count kItemCounts[4] = {
    {&FishSpear[Tool::Spear], "ILG_FishSpear2"},
    {&FishSpear[Tool::Spear2], "ILG_FishSpear3"},
    {&MPRemainLifeINT[Meter::Bottles], "ILG_MPRemainLifeINT2"},
    {&FishSpear[Tool::Panda], "ILG_FishSpear1"},
};

std::string Item_Button(int i) { return "Item_Button[" + std::to_string(i) + "]"; }

// Reads the switch of the shared dispatcher, which covers the whole game and not one button.
bool Input_On() { return engine::Director::shared().getEventDispatcher().isEnabled(); }

class ShopTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and so a newly booted game. The tests that need several games
    // build a GameHarness inside their loop instead.
    void SetUp() override { h.boot(); }

    std::string Shown_Coins() { return h.find("Coin_Label")->text(); }
    std::string Picture(const std::string& name) { return h.find(name)->pictureName(); }
    bool Visible(const std::string& name) { return h.find(name)->isVisible(); }

    GameHarness h;
};

}  // namespace

TEST_F(ShopTest, OpensFromTheMenuOnTheCoinPageAndTheTabsSwitchPages) {
    h.openShopFromMenu(12);
    EXPECT_EQ(Picture("Shop_Bg"), "IG_SP_BG_1.png");
    EXPECT_EQ(Shown_Coins(), "12");
    EXPECT_EQ(h.find("Video_Label")->text(), "70");
    // The purchase test below charges these same amounts, so a changed price has to be changed in
    // both places.
    const char* prices[4] = {"25", "40", "40", "70"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.find("Item_Price_Label[" + std::to_string(i) + "]")->text(), prices[i]);

    struct Case {
        const char* tab;
        const char* panel;
        bool coinPage;
    };
    // The shop opens on the coin page, so Item_Tab has to come first for both taps to be real
    // switches.
    for (const Case& c : {Case{"Item_Tab", "IG_SP_BG_2.png", false}, Case{"Coin_Tab", "IG_SP_BG_1.png", true}}) {
        SCOPED_TRACE(c.tab);
        h.clearEvents();
        h.tap(c.tab);
        EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
        EXPECT_EQ(Picture("Shop_Bg"), c.panel);
        EXPECT_EQ(Visible("Video_Sprite"), c.coinPage);
        EXPECT_EQ(Visible("Video_Button"), c.coinPage);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Visible("Item_Sprite[" + std::to_string(i) + "]"), !c.coinPage);
            // Being hidden is not enough here: the buttons of both pages overlap, so those of the
            // page not shown must also be disabled.
            EXPECT_EQ(h.findAs<engine::WidgetButton>(Item_Button(i))->isEnabled(), !c.coinPage);
        }
    }
}

TEST(Shop, TheBalanceStaysBetweenTheDisplaysCoinAndItsEndAtAnySize) {
    // One, five and nine digits, so the label is measured at very different widths.
    for (int coins : {0, 12345, 999999999}) {
        SCOPED_TRACE(coins);
        GameHarness h;
        h.boot();
        h.openShopFromMenu(coins);
        const engine::Rect display = GameHarness::windowBox(*h.find("Coin_Display"));
        const engine::Rect label = GameHarness::windowBox(*h.find("Coin_Label"));
        // The coin takes the first 56/190 of the display's width. A display 190 wide that starts
        // at x = 10 would let the number begin at 66 at the earliest.
        const float coinRight = display.minX() + display.size.width * 56 / 190;
        EXPECT_EQ(h.find("Coin_Label")->text(), std::to_string(coins));
        EXPECT_GE(label.minX(), coinRight);
        EXPECT_LE(label.maxX(), display.maxX());
    }
}

TEST(Shop, PricesBuyExactlyWhatTheBalanceCovers) {
    struct Case {
        int coins;
        std::vector<int> taps;
        int coinsLeft;
        std::array<int, 4> gained;
    };
    // With 25 coins item 0 is bought and item 1, at 40, is refused. With 39 both 40-coin items are
    // refused and the balance stays. With 100 item 3 costs 70 and leaves 30.
    const Case cases[] = {
        {25, {0, 1}, 0, {1, 0, 0, 0}},
        {39, {1, 2}, 39, {0, 0, 0, 0}},
        {40, {1}, 0, {0, 1, 0, 0}},
        {40, {2}, 0, {0, 0, 1, 0}},
        {100, {3}, 30, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coins << " coins, first item " << c.taps.front());
        GameHarness h;
        h.boot();
        h.openShopFromMenu(c.coins);
        h.tap("Item_Tab");
        int before[4];
        // The stocks a game starts with need not be zero, so gains are measured against these.
        for (int i = 0; i < 4; ++i) before[i] = *kItemCounts[i].count;
        h.clearEvents();
        for (int item : c.taps) h.tap(Item_Button(item));

        // Balance and count are both stored by the tap itself, before any frame runs.
        EXPECT_EQ(isTotalCoin.load(), c.coinsLeft);
        EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), c.coinsLeft);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(*kItemCounts[i].count, before[i] + c.gained[i]) << "item " << i;
            EXPECT_EQ(h.store().getInt(kItemCounts[i].key), before[i] + c.gained[i]) << "item " << i;
        }
        // One sound for each tap: the 39-coin row buys nothing and still expects two.
        EXPECT_EQ(h.sounds(), std::vector<std::string>(c.taps.size(), "tap button.mp3")) << "bought or not";
        // The label takes up a new balance only when a frame runs, so it can't be read straight
        // after the tap.
        h.frames(1);
        EXPECT_EQ(h.find("Coin_Label")->text(), std::to_string(c.coinsLeft));
    }
}

TEST_F(ShopTest, VideoButtonAsksTheHostForAVideoAndPaysNothingItself) {
    h.openShopFromMenu(5);
    h.tap("Video_Button");
    // Counts the requests made to the host, not coins paid.
    EXPECT_EQ(h.host().rewards, 1);
    EXPECT_EQ(h.eventsStartingWith("host showReward").size(), 1u);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    // A second of frames gives a payment made late by the button time to show up in the balance.
    h.step(1);
    EXPECT_EQ(isTotalCoin.load(), 5);
    EXPECT_EQ(Shown_Coins(), "5");
}

TEST_F(ShopTest, ARewardFromTheHostsThreadShowsOnTheNextFrame) {
    h.openShopFromMenu(10);
    // The reward runs to its end on another thread. After the join the balance has already
    // changed, yet the label still reads 10 until the main thread runs a frame, which then shows
    // 10 + 70 = 80.
    std::thread hostThread(AfterWatchAdsReward2);
    hostThread.join();
    EXPECT_EQ(Shown_Coins(), "10");
    h.frames(1);
    EXPECT_EQ(Shown_Coins(), "80");
    EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), 80);
}

TEST(Shop, OnlyTheShownPageTakesTaps) {
    // The video button and the first item's button share a spot on the panel.
    struct Case {
        const char* tab;
        const char* target;
        int rewards;
        int coinsLeft;
    };
    // Each row taps a button of the page that is not shown, and the button lying on the same spot
    // must answer. On the coin page Item_Button[0] lands on the video button: one request, 100
    // coins kept. On the item page Video_Button lands on item 0: no request, 100 - 25 = 75 left.
    for (const Case& c : {Case{"Coin_Tab", "Item_Button[0]", 1, 100}, Case{"Item_Tab", "Video_Button", 0, 75}}) {
        SCOPED_TRACE(c.tab);
        GameHarness g;
        g.boot();
        g.openShopFromMenu(100);
        g.tap(c.tab);
        g.tap(c.target);
        EXPECT_EQ(g.host().rewards, c.rewards);
        EXPECT_EQ(isTotalCoin.load(), c.coinsLeft);
    }
}

TEST_F(ShopTest, TheDarkenedAreaTakesTapsMeantForTheMenuBelow) {
    h.openShopFromMenu(0);
    for (const char* menuButton : {"Music_Button", "Sound_Button", "Play_Button", "Shop_Button"}) {
        SCOPED_TRACE(menuButton);
        h.tap(menuButton);
        // Still the value from the launch. Music_Button does set isMusic to 0 when a tap reaches
        // it, as the closing test shows.
        EXPECT_EQ(isMusic, 1);
        EXPECT_EQ(isVocal, 1);
        EXPECT_TRUE(h.sounds().empty());
        EXPECT_TRUE(Input_On());
    }
    // Leaves time for a change of screen that a menu button might have started with a delay.
    h.step(1);
    EXPECT_NE(h.find("Shop_Screen_1"), nullptr);
    EXPECT_EQ(h.host().rewards, 0);

    h.tap("Video_Button");
    EXPECT_EQ(h.host().rewards, 1) << "the shop's own buttons take their taps";
    // The sounds were not cleared since the loop, so exactly one also proves that the four taps
    // before were silent.
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
}

TEST_F(ShopTest, TheBackKeyNeverClosesTheShop) {
    h.openShopFromMenu(0);
    h.step(1.1);
    h.back();
    h.back();
    h.step(1);
    EXPECT_NE(h.find("Shop_Screen_1"), nullptr);
    EXPECT_TRUE(Visible("Shop_Bg"));
}

TEST_F(ShopTest, CloseButtonTellsTheFishingScreenAndHandsTheMenuBack) {
    h.openShopFromMenu(0);
    // Leaves only the calls made by the closing tap, so they can be checked by position.
    h.audio().calls.clear();
    h.tap("Close_Item");
    EXPECT_TRUE(isShop_OpenIN);
    const auto& calls = h.audio().calls;
    ASSERT_EQ(calls.size(), 2u);
    // The stop has to come before the effect, or it would cut off the tap's own sound.
    EXPECT_EQ(calls[0].what, "stopAllEffects");
    EXPECT_EQ(calls[1].what, "effect");
    h.step(0.1);
    EXPECT_NE(h.find("Shop_Screen_1"), nullptr) << "the button's press plays first";
    // The shop is still there after 0.1 s and has to be gone after 0.25 s.
    h.step(0.15);
    EXPECT_EQ(h.find("Shop_Screen_1"), nullptr);
    h.tap("Music_Button");
    EXPECT_EQ(isMusic, 0) << "the menu takes taps again at once";
}
