// The fire task as the player meets it: logs from the stock dragged onto the fire, each raising it
// one step and leaving the stock at once, until the fire is full, the logs run out or he is done.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "game/globals.h"
#include "game/tasks/fire_view.h"
#include "harness/game_harness.h"
#include "hub_fixture.h"

namespace {

// The switch belongs to the shared director, not to a screen, so it shows the locks that screens
// put on input.
bool Input_On() { return engine::Director::shared().getEventDispatcher().isEnabled(); }

// Tests set the globals first and then build the screen, which takes its fire and logs from them.
// Show does both; a test that needs the first second sets them itself.
struct FireViewTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        EnergyTime = 40;
        // Set in memory only. The store keeps the day written at launch, and the back key test
        // relies on that difference.
        DayCNT = 3;
    }
    // Past the first second, when the screen takes touches.
    Fire_View* Show(int level, int logs) {
        // Level and meter are set together because the meter must read twice the wood. The screen
        // reads these values when it is built, so they come before the show call.
        isFireWoodCNT = level;
        MPRemainLifeINT[Meter::Fire] = 2 * level;
        MPRemainLifeINT[Meter::Logs] = logs;
        fire = h.show<Fire_View>();
        // An ASSERT can't be used here, since it returns without a value and this method returns a
        // pointer.
        EXPECT_NE(fire, nullptr);
        h.step(1.0);
        h.clearEvents();
        return fire;
    }
    std::string Wood(int k) const { return Format("Wood_Sprite_%d", k); }
    // Drags log k onto the middle of the fire and waits out the drop's short lock.
    void Drop_On_Fire(int k) {
        // The log's place is looked up at the moment of the drag. A log that misses glides home
        // within the 0.25 s that follow, so afterwards input is on again whether the log burnt or
        // not.
        h.drag(h.centreOf(Wood(k)), h.centreOf("Fire_Sprite"), 0.2);
        h.step(0.25);
    }
    int Logs_On_Screen() const {
        int shown = 0;
        // Logs are numbered from 1 to kLogsShown inclusive, so index 0 is never read.
        for (int k = 1; k <= Fire_View::kLogsShown; ++k) shown += fire->Wood_Sprite[k]->isVisible() ? 1 : 0;
        return shown;
    }
    // Checks that the picture, the label, the globals and the store agree on one level. Level 3,
    // for example, means 60%, FV_Fire_3.png, a particle scale of 1.2 and a meter of 6.
    void Expect_Fire_Shows(int level) const {
        EXPECT_EQ(isFireWoodCNT, level);
        EXPECT_EQ(fire->Percent_Label->getString(), Format("%d%%", 20 * level));
        EXPECT_EQ(fire->Fire_Sprite->getTextureName(), Format("FV_Fire_%d.png", level));
        EXPECT_FLOAT_EQ(fire->Fire_Particle->getScaleX(), level * 0.4f);
        EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 2 * level) << "the meter reads twice the wood";
        EXPECT_EQ(h.store().getInt("ILG_isFireWoodCNT"), level);
        EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT5"), 2 * level);
    }

    GameHarness h;
    // Refers to the screen last shown. Show sets it again, so a pointer copied from an earlier
    // case must not be used.
    Fire_View* fire = nullptr;
};

}  // namespace

TEST_F(FireViewTest, EachLogOnTheFireRaisesItAStepAndTheLastLogOrAFullFireBringsThePopup) {
    struct Case {
        int level, logs, drops;
        int levelAfter, stockAfter;
        std::optional<std::string> popup;
    };
    // A full fire is level 5 and is judged before the empty stock: 3 plus 2 logs gives 5 with none
    // left, and the message is the one for a full fire.
    const Case cases[] = {
        {4, 3, 1, 5, 2, "Fire Fully Stocked"},  // full at once; two logs stay
        {0, 1, 1, 1, 0, "Log is Empty!"},       // the last log, far from full
        {1, 2, 1, 2, 1, std::nullopt},          // play goes on
        {1, 2, 2, 3, 0, "Log is Empty!"},
        {3, 2, 2, 5, 0, "Fire Fully Stocked"},  // the last log fills it: full wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.logs << " logs, " << c.drops << " drops");
        Show(c.level, c.logs);
        // Each drop takes a new log, because a burnt one is hidden and can't be dragged again.
        for (int k = 1; k <= c.drops; ++k) Drop_On_Fire(k);
        Expect_Fire_Shows(c.levelAfter);
        EXPECT_EQ(MPRemainLifeINT[Meter::Logs], c.stockAfter);
        EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT1"), c.stockAfter);
        // Wood_Left counts the logs on screen, not the stock. They agree here because no case has
        // more than the six that fit.
        EXPECT_EQ(fire->Wood_Left, c.logs - c.drops);
        EXPECT_EQ(Logs_On_Screen(), c.logs - c.drops);
        // The popup comes some time after the last drop. The same wait proves that none comes
        // where play goes on.
        h.step(1.0);
        EXPECT_EQ(fire->Obtain_Popup_Shown(), c.popup.has_value());
        if (c.popup) {
            EXPECT_EQ(fire->Obtain_Label->getString(), *c.popup);
        }
    }
}

TEST_F(FireViewTest, ADropIsHeardAndStoredLogByLog) {
    Show(1, 2);
    // Log 2 is dragged, not log 1, to show that the log under the finger burns. There is no wait
    // afterwards, so the sounds and writes checked below must happen at the release itself.
    h.drag(h.centreOf(Wood(2)), h.centreOf("Fire_Sprite"), 0.2);
    EXPECT_EQ(h.sounds(), (std::vector<std::string>{"tap button.mp3", "object out.mp3"}));
    // The order matters to this check: wood, meter, then stock, each flushed before the next. From
    // level 1 with 2 logs that gives 2, 4 and 1.
    EXPECT_EQ(h.storeTrace(), (std::vector<std::string>{"store ILG_isFireWoodCNT int 2", "flush",
                                                        "store ILG_MPRemainLifeINT5 int 4", "flush",
                                                        "store ILG_MPRemainLifeINT1 int 1", "flush"}));
    EXPECT_FALSE(fire->Wood_Sprite[2]->isVisible());
    EXPECT_TRUE(fire->Wood_Sprite[1]->isVisible()) << "the other log stays in its place";
}

TEST_F(FireViewTest, TenLogsInStockLaySixOnScreenAndTheRestStayInStock) {
    Show(0, 10);
    EXPECT_EQ(fire->Wood_Left, 6);
    EXPECT_EQ(Logs_On_Screen(), 6);
    // The loop makes six drops though only five can burn: the fifth brings the fire to 5, so the
    // stock goes from 10 to 5 and the sixth log glides home.
    for (int k = 1; k <= 6; ++k) Drop_On_Fire(k);
    Expect_Fire_Shows(5);
    EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 5) << "the fifth log filled the fire; the sixth could not go on";
    EXPECT_TRUE(fire->Wood_Sprite[6]->isVisible());
}

TEST_F(FireViewTest, ALogOverTheFireShowsBurningAndOneReleasedElsewhereGlidesHomeAtNoCost) {
    Show(2, 3);
    auto& director = engine::Director::shared();
    const engine::Vec2 home = fire->Wood_Home[2];
    // The touch is sent in separate steps, because a whole drag would leave no chance to look at
    // the log on its way.
    director.touchBegan(h.centreOf(Wood(2)));
    EXPECT_EQ(fire->Wood_Sprite[2]->getLocalZOrder(), 10) << "drawn over the other logs";
    // Over the fire the log's own sprite gives way to Wood_Cut. Moving off again must swap them
    // back before the release.
    director.touchMoved(h.centreOf("Fire_Sprite"));
    EXPECT_TRUE(fire->Wood_Cut->isVisible());
    EXPECT_FALSE(fire->Wood_Sprite[2]->isVisible());
    director.touchMoved(h.windowPoint({450, 650}));
    EXPECT_FALSE(fire->Wood_Cut->isVisible());
    EXPECT_TRUE(fire->Wood_Sprite[2]->isVisible());
    h.clearEvents();
    director.touchEnded(h.windowPoint({450, 650}));
    EXPECT_FALSE(Input_On()) << "a short lock while it glides";
    h.step(0.1);
    // At 0.1 s the log must still be above its home, which tells a glide from a jump. By 0.25 s it
    // must be exactly there.
    EXPECT_GT(fire->Wood_Sprite[2]->getPositionY(), home.y + 1);
    h.step(0.15);
    EXPECT_EQ(fire->Wood_Sprite[2]->getPosition(), home);
    EXPECT_EQ(fire->Wood_Sprite[2]->getLocalZOrder(), 1);
    EXPECT_TRUE(Input_On());
    EXPECT_TRUE(h.storeTrace().empty());
    EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 3);
    EXPECT_EQ(isFireWoodCNT, 2);

    Drop_On_Fire(2);
    EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 2) << "the same log dropped on the fire burns";
}

TEST_F(FireViewTest, DoneBeforeAnyDropSaysTheFireIsStockedAndClosingPassesTheDay) {
    // Show is not used because it waits out the first second, and the early tap has to fall inside
    // it.
    isFireWoodCNT = 2;
    MPRemainLifeINT[Meter::Logs] = 3;
    fire = h.show<Fire_View>();
    h.step(0.5);
    h.tap("Done_Btn");
    // Longer than the 1.5 s a popup needs after a press, so an accepted tap would have shown by
    // now.
    h.step(2.0);
    EXPECT_FALSE(fire->Obtain_Popup->isVisible()) << "a tap in the first second is ignored";

    h.clearEvents();
    h.tap("Done_Btn");
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    h.tap("Done_Btn");
    // The popup needs 0.3 + 1 + 0.2 = 1.5 s, so 1.45 s is just short of it and the next 0.1 s goes
    // just past.
    h.step(1.45);
    EXPECT_FALSE(fire->Obtain_Popup_Shown()) << "0.3 s press, 1 s wait, 0.2 s fade";
    h.step(0.1);
    EXPECT_TRUE(fire->Obtain_Popup_Shown());
    EXPECT_EQ(fire->Obtain_Label->getString(), "Fire Fully Stocked");
    EXPECT_EQ(fire->Done_Btn->getPosition(), Screen_Layer::Design(1500, 712)) << "slid away";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"}) << "a second tap on done does nothing";

    h.clearEvents();
    h.tapAt({200, 200});
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(DayCNT, 4);
    // The new day is written by the tap itself, before the island appears, and it is the only
    // write of this visit.
    EXPECT_EQ(h.storeTrace(), std::vector<std::string>{"store ILG_Day int 4"});
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    EXPECT_EQ(h.store().getInt("ILG_Day"), 4);
    EXPECT_EQ(isFireWoodCNT, 2) << "nothing burnt";
    EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 3);
}

// Once the fire is full the visit is over: the logs still lying there stay in stock.
TEST_F(FireViewTest, ALogDraggedWhileThePopupComesInIsNotBurnt) {
    Show(4, 3);
    // One log takes the fire from 4 to 5, which ends the visit at once even though the popup is
    // still to come.
    Drop_On_Fire(1);
    ASSERT_EQ(MPRemainLifeINT[Meter::Logs], 2);
    ASSERT_TRUE(Input_On()) << "the drop's short lock is over while the popup is still on its way";
    ASSERT_FALSE(fire->Obtain_Popup_Shown());
    h.clearEvents();
    // Input is on again, so only the finished visit can refuse this log. It must cost nothing,
    // play no sound and glide home.
    Drop_On_Fire(2);
    EXPECT_EQ(MPRemainLifeINT[Meter::Logs], 2);
    EXPECT_EQ(fire->Wood_Left, 2);
    EXPECT_EQ(fire->Wood_Sprite[2]->getPosition(), fire->Wood_Home[2]);
    EXPECT_TRUE(h.storeTrace().empty());
    EXPECT_TRUE(h.sounds().empty());
    h.step(1.0);
    ASSERT_TRUE(fire->Obtain_Popup_Shown());
    h.tapAt({500, 500});
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    EXPECT_EQ(h.store().getInt("ILG_Day"), 4);
    EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT1"), 2);
}

TEST_F(FireViewTest, TheBackKeyLeavesWithTheBurntLogsCreditedAndTheDayKept) {
    Show(1, 3);
    Drop_On_Fire(1);
    // Brings the visit to about 2.25 s: 1.0 in Show, 0.45 in the drop and 0.8 here. The back key
    // must not be pressed too early, and the fishing tests name a wait of 2 s for it.
    h.step(0.8);
    h.back();
    h.step(0.6);
    EXPECT_EQ(h.screen(), "Play_Area");
    // A day passes when the popup is closed, not when a log burns, so leaving by the back key
    // keeps day 3.
    EXPECT_EQ(DayCNT, 3);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 1) << "as the launch stored it";
    EXPECT_EQ(h.store().getInt("ILG_isFireWoodCNT"), 2);
    EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT1"), 2);
}

namespace {
// Adds nothing to the hub fixture. The separate name keeps this test, which starts on the island,
// apart from those that open the fire screen directly.
struct FireFromTheIsland : HubTest {};
}  // namespace

TEST_F(FireFromTheIsland, TheFireMeterLeadsHereAndTheFireBurnsHigherOnTheIslandADayLater) {
    Script_Draws(0);
    isFireWoodCNT = 2;
    // Kept at twice the wood set above, the same rule that the fire screen keeps.
    MPRemainLifeINT[Meter::Fire] = 4;
    MPRemainLifeINT[Meter::Logs] = 3;
    DayCNT = 5;
    Show_Hub_Ready();
    h.tap("Life_Icon[5]");
    ASSERT_TRUE(h.runUntil("Fire_View", 2.0));
    h.step(1.0);
    h.drag(h.centreOf("Wood_Sprite_1"), h.centreOf("Fire_Sprite"), 0.2);
    h.step(0.3);
    h.tap("Done_Btn");
    // Just over the 1.5 s from the press on done to the full popup.
    h.step(1.6);
    ASSERT_TRUE(h.findAs<Fire_View>("Fire_View")->Obtain_Popup_Shown());
    h.tapAt({512, 384});
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    EXPECT_EQ(h.store().getInt("ILG_Day"), 6);
    EXPECT_EQ(h.store().getInt("ILG_isFireWoodCNT"), 3);
    EXPECT_EQ(h.store().getInt("ILG_MPRemainLifeINT1"), 2);
    auto* island = h.findAs<Play_Area>("Play_Area");
    // The island picks its picture by the wood count, so 2 plus the one log burnt must show
    // picture 3.
    EXPECT_EQ(island->Fire_Sprite->getTextureName(), "MP_Fire_3.png");
    EXPECT_EQ(island->Day_Label_New->getString(), "Day 6");
}
