// The water task as the player meets it: the coconuts fill by themselves a second after the
// screen opens, the water meter is credited and stored at once, and a tap on the popup passes the
// day and leads back to the island.
#include <gtest/gtest.h>

#include <random>

#include "engine/director.h"
#include "engine/random.h"
#include "game/globals.h"
#include "game/hand_indication.h"
#include "game/tasks/water_view.h"
#include "harness/game_harness.h"
#include "hub_fixture.h"

namespace {

bool Input_On() { return engine::Director::shared().getEventDispatcher().isEnabled(); }

struct WaterViewTest : ::testing::Test {
    void SetUp() override {
        h.boot();
        EnergyTime = 40;
        DayCNT = 6;
        MPRemainLifeFLT[Meter::Water] = 4.0f;
        isRain = false;
        isNight = false;
    }
    // Rain is set before the screen is built, and the records are cleared just before too, so that
    // the sounds and stores seen later are the visit's own.
    Water_View* Show(bool rain) {
        isRain = rain;
        h.clearEvents();
        h.audio().calls.clear();
        water = h.show<Water_View>();
        // A fatal ASSERT needs a function returning void, so this one only records the failure.
        EXPECT_NE(water, nullptr);
        return water;
    }
    // A shared-engine state whose uniform 1..5 draw gives r, and the draw it leaves to the screen.
    static std::mt19937 Engine_Drawing(int r) {
        // Tries seeds 1, 2, 3 and so on until one draws r. The draw is made on a copy, so the
        // engine returned still has it to give. r must be from 1 to 5, or the search never ends.
        for (unsigned seed = 1;; ++seed) {
            std::mt19937 engine(seed);
            std::mt19937 probe = engine;
            if (std::uniform_int_distribution<int>(1, 5)(probe) == r) return engine;
        }
    }
    // The water's scale is its fill: 0 is an empty coconut, 0.5 half full, 1 full to the brim.
    float Scale_Of(int coconut) const { return water->Coco_Water[coconut]->getScaleX(); }

    GameHarness h;
    Water_View* water = nullptr;
};

}  // namespace

TEST_F(WaterViewTest, ADryVisitHalfFillsTheFirstCoconutFromTheSharedEngineAndCreditsTheMeterAtOnce) {
    struct Case {
        int r;
        float meterBefore, fill, meterAfter;
        const char* text;
    };
    // The fill is 0.4 plus a tenth of the draw: 1 gives 0.5 and 5 gives 0.9. The meter stops at
    // 10, so 9.5 and 0.7 make 10 rather than 10.2, while the text still tells 0.7.
    const Case cases[] = {{1, 4.0f, 0.5f, 4.5f, "0.5 Liters"}, {2, 4.0f, 0.6f, 4.6f, "0.6 Liters"},
                          {3, 9.5f, 0.7f, 10.0f, "0.7 Liters"}, {4, 0.5f, 0.8f, 1.3f, "0.8 Liters"},
                          {5, 10.0f, 0.9f, 10.0f, "0.9 Liters"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        MPRemainLifeFLT[Meter::Water] = c.meterBefore;
        Show(false);
        // Put in after the screen is built, so that no draw made while opening can use it up; the
        // fill is drawn at the first second.
        engine::sharedRandomEngine() = Engine_Drawing(c.r);
        h.step(0.95);
        EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], c.meterBefore) << "nothing before the first second";
        h.step(0.1);
        EXPECT_EQ(water->Full_Coconuts, 0);
        EXPECT_FLOAT_EQ(water->Part_Fill, c.fill);
        EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], c.meterAfter) << "credited when the filling starts";
        EXPECT_FLOAT_EQ(h.store().getFloat("ILG_MPRemainLifeFLT3"), c.meterAfter);
        EXPECT_EQ(h.storeTrace().back(), "flush");

        // The clock goes from 1.05 s to 2.75 s, just past the end of the filling at 1 + 0.2 + 1.5
        // = 2.7 s.
        h.step(1.7);  // 0.2 s wait, 1.5 s filling
        EXPECT_FLOAT_EQ(Scale_Of(0), c.fill);
        EXPECT_FLOAT_EQ(Scale_Of(1), 0);
        EXPECT_FLOAT_EQ(Scale_Of(2), 0);
        EXPECT_FALSE(water->Obtain_Popup_Shown());
        // At 3.45 s, just past the popup's full arrival at 1 + 1.2 + 1.2 = 3.4 s.
        h.step(0.7);  // called 1.2 s after the fill, in 1 s + 0.2 s later
        EXPECT_TRUE(water->Obtain_Popup_Shown());
        EXPECT_EQ(water->Obtain_Label->getString(), c.text) << "the whole amount, also past a full meter";
        EXPECT_TRUE(Input_On());
    }
}

TEST_F(WaterViewTest, RainFillsOneOrTwoCoconutsToTheBrimAndTheNextOneAlmostOneAfterTheOther) {
    struct Case {
        uint32_t bit;
        int full;
        const char* text;
        double lastStart;
    };
    // lastStart counts from the first second: 0.2 s of waiting and 2 s for each full coconut
    // before the last, so 2.2 for one and 4.2 for two.
    for (const Case& c : {Case{0, 1, "1.9 Liters", 2.2}, Case{1, 2, "2.9 Liters", 4.2}}) {
        SCOPED_TRACE(c.full);
        MPRemainLifeFLT[Meter::Water] = 4.0f;
        Show(true);
        // 6 or 7, which differ only in the lowest bit: 0 gives one full coconut, 1 gives two.
        engine::scriptRandom([&c] { return 6u | c.bit; });
        h.step(1.05);
        EXPECT_EQ(water->Full_Coconuts, c.full);
        EXPECT_FLOAT_EQ(water->Collected_Liters, c.full + 0.9f);
        EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 4.0f + c.full + 0.9f);

        // Stops 0.1 s before the last fill starts. With one full coconut that is 1.05 + 2.05 = 3.1
        // s, and the start is at 3.2 s.
        h.step(c.lastStart - 0.15);
        for (int i = 0; i < c.full; ++i) EXPECT_GT(Scale_Of(i), 0.9f) << i << " fills first";
        EXPECT_FLOAT_EQ(Scale_Of(c.full), 0) << "the last one waits its turn";
        // Now 4.1 s in that case; the popup is called at 4.2 s, so it is still hidden here and
        // visible after the next 0.2 s.
        h.step(1.0);
        EXPECT_FALSE(water->Obtain_Popup->isVisible()) << "called a second after the last fill starts";
        h.step(0.2);
        EXPECT_TRUE(water->Obtain_Popup->isVisible());
        // At 5.3 s the last fill, over at 4.7 s, has its final scale, but the popup is complete
        // only at 5.4 s.
        h.step(1.0);
        for (int i = 0; i < c.full; ++i) EXPECT_FLOAT_EQ(Scale_Of(i), 1.0f);
        EXPECT_FLOAT_EQ(Scale_Of(c.full), 0.9f);
        EXPECT_FALSE(water->Obtain_Popup_Shown());
        h.step(0.15);
        EXPECT_TRUE(water->Obtain_Popup_Shown());
        EXPECT_EQ(water->Obtain_Label->getString(), c.text);
    }
}

TEST_F(WaterViewTest, TapsBeforeThePopupDoNothingAndATapOnItPassesTheDayAndSilencesTheRain) {
    isNight = true;
    Show(true);
    engine::scriptRandom([] { return 0u; });  // one coconut full: the popup is in 5.4 s after opening
    EXPECT_TRUE(water->Rain_Sprite->isVisible());
    EXPECT_TRUE(water->Night_Overlay->isVisible());
    EXPECT_EQ(water->Night_Overlay->getOpacity(), 180);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"rain_Snd.mp3"});
    EXPECT_EQ(h.audio().loopsPlaying(), 1);

    double now = 0;
    // The times count from the opening, so each step is the difference from the last. The final
    // tap, at 5.3 s, comes while the popup is on its way in.
    for (double at : {0.5, 1.5, 3.0, 4.5, 5.3}) {
        h.step(at - now);
        now = at;
        h.tapAt({512, 400});
    }
    EXPECT_FALSE(water->Obtain_Popup_Shown());
    EXPECT_EQ(DayCNT, 6);
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"rain_Snd.mp3"}) << "no tap heard";

    h.step(0.2);
    ASSERT_TRUE(water->Obtain_Popup_Shown());
    h.clearEvents();
    // Far from the middle on purpose: the tap need not hit the popup to close it.
    h.tapAt({100, 700});
    EXPECT_EQ(h.audio().loopsPlaying(), 0) << "the rain ends with the visit";
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    EXPECT_EQ(DayCNT, 7);
    EXPECT_EQ(h.storeTrace(), std::vector<std::string>{"store ILG_Day int 7"}) << "no flush of its own";
    EXPECT_FALSE(Input_On());
    const int seconds = EnergyTime;
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    EXPECT_EQ(h.store().getInt("ILG_Day"), 7);
    EXPECT_EQ(EnergyTime, seconds) << "the task's countdown stopped with the tap";
}

TEST_F(WaterViewTest, TheBackKeyWaitsTwoSecondsThenLeavesKeepingTheWaterButNotTheDay) {
    Show(true);
    // Two full coconuts and 0.9, so the meter goes from 4 to 6.9.
    engine::scriptRandom([] { return 1u; });
    h.step(0.5);
    h.back();
    EXPECT_EQ(h.screen(), "Water_View") << "the key is off for the first two seconds";
    h.step(1.0);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 6.9f) << "the coconuts filled all the same";
    h.step(1.0);
    // At 2.5 s the key works, yet the popup has not been called. The water is kept because it was
    // credited at the first second, while the day passes only on closing the popup.
    h.back();
    h.step(0.6);
    EXPECT_EQ(h.screen(), "Play_Area");
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 6.9f);
    EXPECT_FLOAT_EQ(h.store().getFloat("ILG_MPRemainLifeFLT3"), 6.9f);
    EXPECT_EQ(DayCNT, 6);
    EXPECT_EQ(h.store().getInt("ILG_Day"), 1) << "as the launch stored it";
    // The island starts its own rain when it rains there; the coconuts' rain went with their screen.
    EXPECT_EQ(h.audio().loopsPlaying(), isRain ? 1 : 0);
}

TEST_F(WaterViewTest, ADeathDuringTheVisitSilencesTheRain) {
    // The countdown's end takes 2 from this meter, which brings it to 0 on the third second. The
    // other meter stays high, so it cannot be the cause of death.
    MPRemainLifeINT[Meter::Fire] = 2;
    MPRemainLifeINT[Meter::Rest] = 10;
    EnergyTime = 3;
    Show(true);
    h.step(2.5);
    EXPECT_EQ(h.audio().loopsPlaying(), 1);
    // The clock passes from 2.5 s to 3.1 s, over the third tick.
    h.step(0.6);
    EXPECT_EQ(h.screen(), "Deth_View");
    EXPECT_EQ(DethReasone, 5);
    EXPECT_EQ(h.audio().loopsPlaying(), 0);
}

// The screen is drawn narrower and shifted right; the background, the rain and the night must
// still reach both edges of the window.
TEST_F(WaterViewTest, TheNarrowedScreenStillCoversTheWindowAcross) {
    ASSERT_TRUE(isIphon5) << "set at every launch";
    isNight = true;
    Show(true);
    EXPECT_FLOAT_EQ(water->getScaleX(), 0.78f);
    EXPECT_FLOAT_EQ(water->getPositionX(), 113 * Screen_Layer::fx());
    // 1.285 makes up for the screen's 0.78: together they give about 1.002, just enough to span
    // the window again.
    EXPECT_FLOAT_EQ(water->Bg_Sprite->getScaleX(), Screen_Layer::fx() * 1.285f);
    for (auto* node : {water->Bg_Sprite, water->Rain_Sprite, water->Night_Overlay}) {
        SCOPED_TRACE(node->getName());
        // Measured in the window, after the scale and shift of the screen itself, so it shows what
        // the player sees.
        engine::Rect box = GameHarness::windowBox(*node);
        EXPECT_LE(box.minX(), 0.5f);
        EXPECT_GE(box.maxX(), Screen_Layer::W() - 0.5f);
    }
    EXPECT_FLOAT_EQ(water->Rain_Sprite->getScaleX(), Screen_Layer::fx() * 1.285f * 1.285f);
}

namespace {
struct WaterFromTheIsland : HubTest {};
}  // namespace

TEST_F(WaterFromTheIsland, TheWaterMeterLeadsHereAndTheWaterComesBackToTheIslandADayLater) {
    // Scripted before the island is shown, so its opening draws follow the script too.
    Script_Draws(0);  // a dry day
    DayCNT = 2;
    Show_Hub_Ready();
    // Read once the island is ready, so that the sum below starts from what the meter really held
    // on leaving.
    const float before = MPRemainLifeFLT[Meter::Water];
    h.tap("Life_Icon[3]");
    ASSERT_TRUE(h.runUntil("Water_View", 2.0));
    auto* water = h.findAs<Water_View>("Water_View");
    // A dry visit's popup is complete 3.4 s after the opening, so 4 s is enough.
    h.step(4.0);
    ASSERT_TRUE(water->Obtain_Popup_Shown());
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], before + water->Collected_Liters);
    h.tapAt({512, 384});
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    EXPECT_EQ(h.store().getInt("ILG_Day"), 3);
    EXPECT_FLOAT_EQ(h.store().getFloat("ILG_MPRemainLifeFLT3"), before + water->Collected_Liters);
    auto* island = h.findAs<Play_Area>("Play_Area");
    // The card comes up with the old day on one label and the new on the other, so both can be
    // read right after the arrival.
    EXPECT_EQ(island->Day_Label->getString(), "Day 2");
    EXPECT_EQ(island->Day_Label_New->getString(), "Day 3") << "the day card turns over";
}
