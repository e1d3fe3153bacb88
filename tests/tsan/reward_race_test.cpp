// Rewards credited from host threads while the game thread buys in the shop and steps frames:
// no credit or debit may be lost, and the balance shown, held and stored must agree.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/director.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/menus/main_screen.h"
#include "harness/game_harness.h"

namespace {

struct Shop_Item {
    const char* button;
    int price;
    int* count;
    const char* key;
};
// The test subtracts each price from the balance it expects, so it must equal what the shop
// charges for that button. The count points at the live global and the key names its stored copy;
// the two are compared at the end.
const Shop_Item kItems[4] = {
    {"Item_Button[0]", 25, &FishSpear[Tool::Spear], "ILG_FishSpear2"},
    {"Item_Button[1]", 40, &FishSpear[Tool::Spear2], "ILG_FishSpear3"},
    {"Item_Button[2]", 40, &MPRemainLifeINT[Meter::Bottles], "ILG_MPRemainLifeINT2"},
    {"Item_Button[3]", 70, &FishSpear[Tool::Panda], "ILG_FishSpear1"},
};

void Open_Item_Page(GameHarness& h) {
    engine::Director::shared().replaceScene(Main_Screen::createScene());
    h.frames(1);
    h.step(3.6);
    h.tap("Shop_Button");
    h.step(1.5);
    h.tap("Item_Tab");
    ASSERT_NE(h.find("Shop_Screen_1"), nullptr);
}

}  // namespace

TEST(RewardRace, CreditsFromHostThreadsAndShopDebitsAllCount) {
    constexpr int kHostThreads = 8;
    constexpr int kRewardsEach = 10'000;
    constexpr int kRewards = kHostThreads * kRewardsEach;
    GameHarness h;
    h.boot();
    Open_Item_Page(h);

    // Holds the host threads back until all of them exist, so that their rewards overlap each
    // other and the purchases.
    std::atomic<bool> go{false};
    std::atomic<int> delivered{0};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kHostThreads; ++t)
        hosts.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kRewardsEach; ++i) {
                AfterWatchAdsReward2();
                // Counted only after the reward call has returned, so a full count means that no
                // credit is still on its way.
                delivered.fetch_add(1);
            }
        });

    int debits = 0;
    int bought = 0;
    auto buy = [&](int round) {
        const Shop_Item& item = kItems[round % 4];
        int before = *item.count;
        h.tap(item.button);
        // An unchanged count means that nothing was bought, so no debit is recorded. The balance
        // could not tell, as rewards move it meanwhile.
        if (*item.count == before) return;
        debits += item.price;
        ++bought;
    };
    go = true;
    int round = 0;
    // Keep buying while rewards arrive, then a little longer so that the credits get spent too.
    while (delivered.load() < kRewards) {
        buy(round++);
        h.frames(1);
    }
    for (int extra = 0; extra < 40; ++extra) {
        buy(round++);
        h.frames(1);
    }
    for (auto& t : hosts) t.join();
    h.frames(1);

    // Each reward is worth 70 coins and the sum starts from zero: 80,000 rewards make 5,600,000,
    // and buying each item once would take 25 + 40 + 40 + 70 = 175 off.
    const int expected = 70 * kRewards - debits;
    EXPECT_GT(bought, 0);
    EXPECT_EQ(isTotalCoin.load(), expected);
    EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), expected);
    EXPECT_EQ(h.find("Coin_Label")->text(), std::to_string(expected));
    for (const Shop_Item& item : kItems) EXPECT_EQ(h.store().getInt(item.key), *item.count) << item.button;
    h.restart();
    EXPECT_EQ(isTotalCoin.load(), expected) << "the last balance is the one on disk";
    std::printf("reliability rewards %d\n", kRewards);
    std::printf("(%d purchases, %d frames)\n", bought, round);
}
