// What every task screen gets from its base: the squeezed layout, the guide hand with the energy
// countdown from the shared EnergyTime, the result popup, closing it to pass the day, and the back key.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/screen_map.h"
#include "game/task_screen.h"
#include "harness/game_harness.h"

namespace {

// A bare task built on the base alone, so what the tests see comes from Task_Screen. A touch
// closes the popup only once it counts as shown; an earlier one is taken and changes nothing here.
class Probe_Task : public Screen<Probe_Task, Task_Screen> {
public:
    Screen_Style Style() const override { return Task_Style(&hnd_WV); }
    bool init() override {
        Add_Obtain_Popup(3, 20, "Done!", 28);
        Add_Obtain_Close();
        return true;
    }
    bool onTouchesBegan(const engine::Touch&) override {
        if (Obtain_Popup_Shown()) Close_Obtain_Popup(true);
        return true;
    }
};

// The switch is the shared dispatcher's, so it tells whether the whole game takes input, not just
// this screen.
bool Input_On() { return engine::Director::shared().getEventDispatcher().isEnabled(); }

struct TaskScreenTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        // Set after the boot and before the screen is built, because the countdown starts from
        // whatever EnergyTime then holds. With 3 it runs out within a short test, and a meter at
        // 10 has room for the 2 it loses.
        MPRemainLifeINT[Meter::Fire] = 10;
        MPRemainLifeINT[Meter::Rest] = 10;
        MPRemainLifeFLT[Meter::Water] = 5;
        MPRemainLifeFLT[Meter::Fish] = 5;
        EnergyTime = 3;
        // Only the global changes: the store keeps the launch's day 1, so a test can tell a saved
        // day from one that is merely in memory.
        DayCNT = 4;
        task = h.show<Probe_Task>();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // task.
        ASSERT_NE(task, nullptr);
    }
    GameHarness h;
    Probe_Task* task = nullptr;
};

}  // namespace

TEST_F(TaskScreenTest, BuildsSqueezedWithItsGuideHandAndTheCountdownRunningFromTheSharedSeconds) {
    EXPECT_FLOAT_EQ(task->getScaleY(), 0.88f);
    ASSERT_NE(hnd_WV, nullptr);
    EXPECT_EQ(hnd_WV, task->Guide_Hand);
    EXPECT_EQ(hnd_WV->getParent(), task);
    EXPECT_EQ(hnd_WV->getLocalZOrder(), 100);
    EXPECT_FALSE(Input_On());

    // Input is off while the screen comes in; without this second the tap below would not reach
    // it.
    h.step(1.0);
    h.tapAt(h.windowPoint({300, 740}));
    EXPECT_NEAR(task->Touch_Pos.x, 300, 0.01);
    EXPECT_NEAR(task->Touch_Pos.y, 740, 0.05);
    h.step(1.0);
    // Two ticks have taken 3 to 1. The third ends the count, which restarts at 40 and takes 2 from
    // the meter.
    EXPECT_EQ(EnergyTime, 1);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 10);
    h.step(1.0);
    EXPECT_EQ(EnergyTime, 40);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8) << "drained on the third second";
}

TEST_F(TaskScreenTest, PopupComesAfterItsDelayAndATapOnItPassesTheDayAndStopsTheCountdown) {
    h.step(1.0);
    EXPECT_FALSE(task->Obtain_Popup->isVisible());
    EXPECT_EQ(task->Obtain_Popup->getOpacity(), 0);
    EXPECT_EQ(task->Obtain_Label->getString(), "Done!");
    EXPECT_EQ(task->Obtain_Close->getOpacity(), 0);

    task->Obtain_Popoup_Come();
    EXPECT_FALSE(Input_On());
    // The popup waits 1 s and then takes 0.2 s to come in, so at 1.1 s it is halfway and does not
    // yet count as shown.
    h.step(1.1);
    EXPECT_FALSE(task->Obtain_Popup_Shown());
    EXPECT_FALSE(Input_On());
    h.step(0.1);
    EXPECT_TRUE(task->Obtain_Popup_Shown());
    EXPECT_TRUE(Input_On());
    EXPECT_EQ(task->Obtain_Popup->getPosition(), Screen_Layer::Centre());
    EXPECT_EQ(task->Obtain_Close->getOpacity(), 255);
    engine::Size panel = task->Obtain_Popup->getContentSize();
    EXPECT_EQ(task->Obtain_Close->getPosition(), engine::Vec2(panel.width, panel.height)) << "top-right corner";

    h.clearEvents();
    h.tapAt({512, 400});
    EXPECT_EQ(DayCNT, 5);
    // The stored value is the global's new day, not the stored 1 raised by one.
    EXPECT_EQ(h.store().getInt("ILG_Day"), 5);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_FALSE(Input_On()) << "no second tap while it goes";
    int seconds = EnergyTime;
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5)) << "back on the island";
    // A first visit's instruction pages hold the hub's own countdown, so only the task's could count.
    ASSERT_TRUE(h.find("Info_Popup")->isVisible());
    // Three more ticks would have changed EnergyTime if the task's countdown had outlived it.
    h.step(3.0);
    EXPECT_EQ(EnergyTime, seconds) << "the countdown stopped with the visit";
}

TEST_F(TaskScreenTest, BackKeyLeavesWithTheCountdownStoppedAndTheDayKept) {
    h.step(1.9);
    h.back();
    EXPECT_TRUE(hnd_WV->isScheduled("Energy_Counter_hnd")) << "the back key waits two seconds";
    h.step(0.1);
    // Exactly two seconds after opening, the same key that did nothing at 1.9 s now leaves.
    h.back();
    EXPECT_FALSE(hnd_WV->isScheduled("Energy_Counter_hnd"));
    EXPECT_EQ(DayCNT, 4);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 1) << "as the launch stored it";
}

TEST_F(TaskScreenTest, PopupTakenOutLeavesThePlayerOnTheScreenWithTheCountdownRunning) {
    h.step(1.0);
    // A delay of 0 leaves only the 0.2 s of coming in.
    task->Obtain_Popoup_Come(0);
    h.step(0.2);
    ASSERT_TRUE(task->Obtain_Popup_Shown());
    task->Obtain_Popoup_Out();
    EXPECT_FALSE(Input_On()) << "a tap while it goes does not close it again";
    h.step(0.2);
    EXPECT_FALSE(task->Obtain_Popup->isVisible());
    EXPECT_EQ(task->Obtain_Close->getOpacity(), 0);
    EXPECT_TRUE(Input_On());
    h.step(0.1);
    EXPECT_EQ(h.screen(), "Probe_Task");
    EXPECT_EQ(DayCNT, 4);
    EXPECT_TRUE(hnd_WV->isScheduled("Energy_Counter_hnd"));
}

TEST_F(TaskScreenTest, ItsGuideHandGlobalGoesWithTheScreen) {
    Probe_Task* next = h.show<Probe_Task>();
    // Compares addresses only; the first screen must not be used any more. Its going must not
    // clear a global that the new screen has already pointed at its own hand.
    ASSERT_NE(next, task);
    EXPECT_EQ(hnd_WV, next->Guide_Hand) << "a new screen of the same kind keeps the global it took";
    h.show(Create_Screen_Scene(Screen_Id::Main_Screen));
    EXPECT_EQ(hnd_WV, nullptr) << "no hand to point at once the screen has gone";
}
