// The main menu: the reset of a finished run, the grow-in of its buttons, the sound and music
// switches and the back key that asks the host for its exit dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "game/globals.h"
#include "game/menus/main_screen.h"
#include "harness/game_harness.h"

namespace {

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override { h.boot(); }

    void Show_Menu() { h.show(Main_Screen::createScene()); }

    // A run in its middle: nothing is at its first-launch value, in memory or in the store.
    void Seed_Run(bool resetPending) {
        auto& s = h.store();
        DayCNT = 12;
        s.setInt("ILG_Day", 12);
        isFireWoodCNT = 1;
        s.setInt("ILG_isFireWoodCNT", 1);
        s.setInt("ILG_RaftStatus", 9);
        s.setBool("ILG_RaftDone", true);
        s.setInt("ILG_BottleThrueCNT", 7);
        for (const char* flag : {"ILG_InstructionDone", "ILG_MiniGame", "ILG_Story"}) s.setBool(flag, true);
        s.setBool("ILG_Reset", resetPending);
        Change_Coins(55);
        // The zeros fill slots 0 to 2, so that an index here is the same as the stock's slot; the
        // loop uses 3 and 4 alone.
        const float stocks[5] = {0, 0, 0, 1.5f, 0.5f};
        for (int i : {3, 4}) {
            MPRemainLifeFLT[i] = stocks[i];
            s.setFloat(Slot_Key("ILG_MPRemainLifeFLT", i), stocks[i]);
        }
        // A different number per slot, so a value that ends up in the wrong slot is noticed.
        for (int i = 1; i <= 6; ++i) {
            MPRemainLifeINT[i] = 20 + i;
            s.setInt(Slot_Key("ILG_MPRemainLifeINT", i), 20 + i);
        }
        for (int i = 1; i <= 5; ++i) {
            FishSpear[i] = 30 + i;
            s.setInt(Slot_Key("ILG_FishSpear", i), 30 + i);
        }
    }

    // Covers the values held both as globals and in the store. The raft and bottle-throw entries
    // have no global here and are read from the store by the tests themselves.
    void Expect_Memory_Matches_Store() {
        auto& s = h.store();
        EXPECT_EQ(DayCNT, s.getInt("ILG_Day"));
        EXPECT_EQ(isFireWoodCNT, s.getInt("ILG_isFireWoodCNT"));
        EXPECT_EQ(isTotalCoin.load(), s.getInt("ILG_isTotalCoin"));
        for (int i : {3, 4}) EXPECT_EQ(MPRemainLifeFLT[i], s.getFloat(Slot_Key("ILG_MPRemainLifeFLT", i))) << i;
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(MPRemainLifeINT[i], s.getInt(Slot_Key("ILG_MPRemainLifeINT", i))) << i;
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(FishSpear[i], s.getInt(Slot_Key("ILG_FishSpear", i))) << i;
    }

    engine::Sprite* Sprite(const std::string& name) { return h.findAs<engine::Sprite>(name); }

    GameHarness h;
};

}  // namespace

TEST_F(MainMenuTest, PendingResetRestartsTheRunAsItIsBuiltAndKeepsCoinsAndFlags) {
    Seed_Run(true);
    // Only built, never shown: the reset is done before any button could be pressed.
    auto scene = Main_Screen::createScene();
    auto& s = h.store();

    GameHarness::expectFirstLaunchStocks();
    EXPECT_EQ(s.getInt("ILG_RaftStatus"), 0);
    EXPECT_FALSE(s.getBool("ILG_RaftDone"));
    EXPECT_EQ(s.getInt("ILG_BottleThrueCNT"), 0);
    // The request is used up by the reset. Left set, it would wipe the new run the next time the
    // menu was built.
    EXPECT_FALSE(s.getBool("ILG_Reset"));
    Expect_Memory_Matches_Store();

    EXPECT_EQ(isTotalCoin.load(), 55);
    for (const char* flag : {"ILG_InstructionDone", "ILG_MiniGame", "ILG_Story"}) EXPECT_TRUE(s.getBool(flag)) << flag;
}

TEST_F(MainMenuTest, WithoutPendingResetTheRunIsKeptUntouched) {
    Seed_Run(false);
    h.clearEvents();
    Show_Menu();
    // Runs through the whole grow-in of the menu, so a write made late would be seen as well.
    h.step(6);
    EXPECT_TRUE(h.eventsStartingWith("store ").empty());
    EXPECT_EQ(DayCNT, 12);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 25);
    EXPECT_EQ(FishSpear[Tool::Spear], 32);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 1.5f);
    EXPECT_EQ(h.store().getInt("ILG_RaftStatus"), 9);
    Expect_Memory_Matches_Store();

    // The counter-check: the same filter on the same menu does find writes once a reset is
    // pending, so the empty result above means something.
    h.store().setBool("ILG_Reset", true);
    h.clearEvents();
    Show_Menu();
    EXPECT_FALSE(h.eventsStartingWith("store ").empty()) << "with the reset pending the same menu writes";
}

TEST_F(MainMenuTest, BuildingTheMenuRemembersTheDayFromBeforeTheReset) {
    Seed_Run(true);
    // Both start away from the values expected below, so the checks can pass just when building
    // the menu sets them.
    EnergyTime = 7;
    isDayChange = false;
    Main_Screen::createScene();
    // The old day has to be copied before the reset puts DayCNT back to 1; in the other order this
    // would read 1.
    EXPECT_EQ(PreDayCNT, 12);
    EXPECT_EQ(DayCNT, 1);
    EXPECT_EQ(EnergyTime, 40);
    EXPECT_TRUE(isDayChange);
}

TEST_F(MainMenuTest, TapsCountOnlyAfterTheFirstSecond) {
    Show_Menu();
    // The switch has not slid in yet, but its box is there to be hit once input is on.
    h.step(0.9);
    h.tap("Music_Button");
    EXPECT_EQ(isMusic, 1);
    EXPECT_TRUE(h.sounds().empty());
    // Brings the menu to 1.1 s, past the first second, and the same tap now counts.
    h.step(0.2);
    h.tap("Music_Button");
    EXPECT_EQ(isMusic, 0);
}

// A plain TEST under its own suite name, since gtest does not let TEST and TEST_F share one. Each
// button gets a new harness, so its time is counted from a newly shown menu.
TEST(MainMenu, PlayAndShopButtonsCannotBeHitBeforeTheyGrowIn) {
    struct Case {
        const char* button;
        double growsAt;
    };
    for (const Case& c : {Case{"Play_Button", 1.5}, Case{"Shop_Button", 2.5}}) {
        SCOPED_TRACE(c.button);
        GameHarness g;
        g.boot();
        g.show(Main_Screen::createScene());
        // For the play button this is 1.4 s. Taps already count by then, so it is the zero-width
        // box that makes this one miss.
        g.step(c.growsAt - 0.1);
        auto box = g.find(c.button)->getBoundingBox();
        EXPECT_EQ(box.size.width, 0);
        g.clearEvents();
        g.tap(c.button);
        EXPECT_TRUE(g.sounds().empty());
        // Input still being on shows that the tap hit nothing, as a button that is hit turns it
        // off.
        EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());

        g.step(1.2);
        EXPECT_GT(g.find(c.button)->getBoundingBox().size.width, 0);
        g.tap(c.button);
        EXPECT_EQ(g.sounds(), std::vector<std::string>{"tap button.mp3"});
        EXPECT_FALSE(engine::Director::shared().getEventDispatcher().isEnabled()) << "input off while it acts";
    }
}

TEST_F(MainMenuTest, SwitchesToggleTheirVolumeAndPictureWithoutStoringAnything) {
    struct Case {
        const char* button;
        int* flag;
        float (*volume)();
        float offVolume, onVolume;
        const char *offPicture, *onPicture;
    };
    // Off for the sound effects is a tiny volume and not zero, while the music goes to a true 0
    // and comes back at 0.2.
    const Case cases[] = {
        {"Sound_Button", &isVocal, [] { return engine::Audio::shared().effectsVolume(); }, 0.00001f, 1.0f,
         "IG_MS_sound_off.png", "IG_MS_sound_on.png"},
        {"Music_Button", &isMusic, [] { return engine::Audio::shared().backgroundMusicVolume(); }, 0.0f, 0.2f,
         "IG_MS_Music_off.png", "IG_MS_Music_on.png"},
    };
    Show_Menu();
    h.step(5.1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        h.clearEvents();
        h.tap(c.button);
        EXPECT_EQ(*c.flag, 0);
        EXPECT_FLOAT_EQ(c.volume(), c.offVolume);
        EXPECT_EQ(Sprite(c.button)->pictureName(), c.offPicture);
        // The second press puts the switch back on, so the next case starts with both switches as
        // the menu had them.
        h.tap(c.button);
        EXPECT_EQ(*c.flag, 1);
        EXPECT_FLOAT_EQ(c.volume(), c.onVolume);
        EXPECT_EQ(Sprite(c.button)->pictureName(), c.onPicture);
        // The press that turns the sound off still asks for its own click: the switch changes the
        // volume and does not hold back the call.
        EXPECT_EQ(h.sounds(), (std::vector<std::string>{"tap button.mp3", "tap button.mp3"}));
        EXPECT_TRUE(h.eventsStartingWith("store ").empty());
        EXPECT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled());
    }
}

TEST_F(MainMenuTest, RebuiltMenuShowsTheSwitchesAsLeft) {
    struct Case {
        int vocal, music;
        const char *soundPicture, *musicPicture;
    };
    const Case cases[] = {
        {0, 1, "IG_MS_sound_off.png", "IG_MS_Music_on.png"},
        {1, 0, "IG_MS_sound_on.png", "IG_MS_Music_off.png"},
        {0, 0, "IG_MS_sound_off.png", "IG_MS_Music_off.png"},
        {1, 1, "IG_MS_sound_on.png", "IG_MS_Music_on.png"},
    };
    // No time is stepped here, so the pictures have to be right as soon as the menu is built from
    // the two flags.
    for (const Case& c : cases) {
        isVocal = c.vocal;
        isMusic = c.music;
        Show_Menu();
        EXPECT_EQ(Sprite("Sound_Button")->pictureName(), c.soundPicture);
        EXPECT_EQ(Sprite("Music_Button")->pictureName(), c.musicPicture);
    }
}

TEST_F(MainMenuTest, BackKeyAsksTheHostForItsExitDialogOncePerVisit) {
    Show_Menu();
    h.step(1.9);
    h.back();
    EXPECT_EQ(h.host().exits, 0) << "the back key is off for two seconds";
    // Now at 2.1 s, the first press gets through and the second one changes nothing.
    h.step(0.2);
    h.back();
    h.back();
    EXPECT_EQ(h.host().exits, 1);
    EXPECT_EQ(h.eventsStartingWith("host exitpopup").size(), 1u);

    // Showing the menu again starts the two seconds afresh and allows one more request. The host's
    // count runs on over both visits, hence 2.
    Show_Menu();
    h.step(2.1);
    h.back();
    EXPECT_EQ(h.host().exits, 2) << "a new visit asks again";
}
