// The island hub in play: which phase a visit starts, the meters' drain and pictures, the coin
// reward, the day card, the instruction pages, the fire messages, the settings group, the
// character's walks, task dispatch and the back key.
#include <algorithm>
#include <functional>

#include "engine/audio.h"
#include "engine/store.h"
#include "hub_fixture.h"

using engine::Vec2;

namespace {

// h.step takes seconds and h.frames takes frames; this converts between them for the test that
// checks a tick to within two frames.
constexpr int kFramesPerSecond = 60;

// Replays every audio call of the run: how many looping effects are still playing.
int Loops_Playing(const engine::RecordingAudioBackend& audio) {
    // Ids of the loops not yet stopped. One-shot effects stay out of the list because a finished
    // one leaves no stop call to remove it by.
    std::vector<unsigned> playing;
    // Rebuilds the ids by counting from 1 in play order. One-shot effects take an id too, so the
    // count rises before the loop test: a one-shot followed by a loop gives the loop id 2. The
    // count needs the whole call list, so a test that clears audio().calls after sounds have
    // played cannot rely on this function.
    unsigned lastId = 0;
    for (const auto& call : audio.calls) {
        if (call.what == "effect") {
            ++lastId;
            if (call.loop) playing.push_back(lastId);
        }
        // The recorder keeps a stopped effect's id in the volume field.
        if (call.what == "stopEffect") std::erase(playing, static_cast<unsigned>(call.volume));
        // Empties the list but lets lastId run on, since later effects are taken to continue the
        // numbering.
        if (call.what == "stopAllEffects") playing.clear();
    }
    return static_cast<int>(playing.size());
}

}  // namespace

// Takes the real way in, through the menu's button, where the other tests build the hub directly
// with Show_Hub.
TEST_F(HubTest, PlayOnTheMainMenuLeadsToTheIsland) {
    ASSERT_TRUE(h.runUntil("Main_Screen", 120));
    h.step(2.0);
    h.tap("Play_Button");
    ASSERT_TRUE(h.runUntil("Play_Area", 2.0));
    for (const char* name : {"Water_BG", "Island_Sprite", "Tree_1", "Fire_Sprite", "Char_Sprite", "Day_Card",
                             "Setting_Btn", "Coin_Btn", "Help_Btn", "Raft_Btn", "Life_Icon[1]", "Life_Icon[6]"})
        EXPECT_TRUE(h.find(name)->isVisibleInTree()) << name;
    EXPECT_EQ(h.find("Day_Label")->text(), "Day 1");
    // Compares addresses: the global pointer has to lead to the very node that the running scene
    // holds under this name.
    EXPECT_EQ(static_cast<engine::Node*>(hnd_PA), h.find("Hand_Indication"));
}

// Each row sets up the whole state a visit reads, builds a hub and lets it run for three seconds.
// Exactly one of the five outcomes is expected per row, so the table also fixes which condition
// wins when several hold.
TEST_F(HubTest, EachVisitStartsThePhaseTheGameHasReached) {
    struct Case {
        const char* name;
        bool instructionsDone, raftDone;
        int day, bottles;
        uint32_t bit;
        // What the visit shows and runs.
        bool instructions, countdown, boat, clock, raft;
    };
    // The instructions come before everything, then a finished raft, then day 30. The boat needs
    // day 25 to 29, six bottles and a drawn 1; with five bottles or a drawn 0 the visit falls back
    // to the countdown.
    const Case cases[] = {
        {"first visit, even on day 30", false, false, 30, 6, 1, true, false, false, false, false},
        {"day 24", true, false, 24, 6, 1, false, true, false, false, false},
        {"day 25, six bottles, bit 1", true, false, 25, 6, 1, false, false, true, false, false},
        {"day 25, six bottles, bit 0", true, false, 25, 6, 0, false, true, false, false, false},
        {"day 29, five bottles, bit 1", true, false, 29, 5, 1, false, true, false, false, false},
        {"day 29, six bottles, bit 1", true, false, 29, 6, 1, false, false, true, false, false},
        {"day 30, six bottles, bit 1", true, false, 30, 6, 1, false, false, false, true, false},
        {"raft done on day 30", true, true, 30, 6, 1, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The phase is chosen while the scene is being built, so the stored flags, the day and the
        // draws must be in place before Show_Hub. Rows share one booted game, so nothing may be
        // left over from the row before.
        h.store().setBool("ILG_InstructionDone", c.instructionsDone);
        h.store().setBool("ILG_RaftDone", c.raftDone);
        h.store().setInt("ILG_BottleThrueCNT", c.bottles);
        DayCNT = c.day;
        // A full period, so that any value below 40 after three seconds proves that the countdown
        // ran.
        EnergyTime = 40;
        Script_Draws(c.bit);
        Show_Hub();
        h.step(3.0);
        EXPECT_EQ(hub->Info_Popup->isVisible(), c.instructions);
        EXPECT_EQ(hub->Info_Arrow->isVisible(), c.instructions);
        EXPECT_EQ(EnergyTime < 40, c.countdown) << "EnergyTime " << EnergyTime;
        EXPECT_EQ(hub->Ship_Sprite->isVisible(), c.boat);
        EXPECT_EQ(hub->Tsunami_Clock->isVisible(), c.clock);
        EXPECT_EQ(hub->Raft_Sprite->isVisible(), c.raft);
        // On the raft visit the character's own sprite is hidden; in the other phases it stays on
        // the island.
        EXPECT_EQ(hub->Char_Sprite->isVisible(), !c.raft);
    }
}

TEST_F(HubTest, WeatherAndCoinsAreDrawnOnEveryVisit) {
    for (uint32_t bit : {0u, 1u}) {
        SCOPED_TRACE(bit);
        Script_Draws(bit);
        // Limits the sound count below to this visit, so the dry pass expects 0 and the rainy pass
        // 1.
        h.clearEvents();
        Show_Hub();
        EXPECT_EQ(isNight, bit == 1);
        EXPECT_EQ(hub->Night_Overlay->isVisible(), bit == 1);
        // Checked by day as well: visibility alone switches the night, and the overlay keeps its
        // opacity of 180.
        EXPECT_EQ(hub->Night_Overlay->getOpacity(), 180);
        EXPECT_EQ(isRain, bit == 1);
        EXPECT_EQ(hub->Rain_Sprite->isVisible(), bit == 1);
        EXPECT_EQ(Count(h.sounds(), "rain_Snd.mp3"), bit == 1 ? 1 : 0);
        // The amount and its words, singular for one coin, are settled while the hub is built,
        // before anything is collected.
        EXPECT_EQ(hub->Coin_Amount, bit == 1 ? 2 : 1);
        EXPECT_EQ(hub->Coin_Label->getString(), bit == 1 ? "Earned 2 Coins." : "Earned 1 Coin.");
        EXPECT_EQ(hub->Coin_Label->getColor(), engine::kBlack);
    }
    // This list covers the whole run, so the first looping effect in it has to be the rain;
    // another loop started earlier would fail the check.
    const auto& rain = h.audio().calls;
    auto loop = std::find_if(rain.begin(), rain.end(), [](const auto& c) { return c.what == "effect" && c.loop; });
    ASSERT_NE(loop, rain.end());
    EXPECT_NE(loop->path.find("rain_Snd"), std::string::npos) << "the rain sound loops";
}

// One visit goes through three interruptions in turn, and each expected value builds on the one
// before. A pause must hold the count, not merely hide it: after five paused seconds and two
// running ones 37 becomes 35, not 30.
TEST_F(HubTest, CountdownWaitsForTheInstructionsAndTheCoinPopupButNotTheResultPopup) {
    Show_Hub_Ready();
    h.step(2.0);
    // The period starts at 40 and loses one second in Show_Hub_Ready and two here.
    EXPECT_EQ(EnergyTime, 37) << "counting in normal play";

    hub->Instruction_Open();
    h.step(5.0);
    EXPECT_EQ(EnergyTime, 37) << "paused under the instructions";
    h.tap("Info_Close");
    h.step(2.0);
    EXPECT_EQ(EnergyTime, 35);

    hub->Coin_Popoup_Come();
    h.step(5.0);
    EXPECT_EQ(EnergyTime, 35) << "paused under the coin popup";
    h.tap("Coin_Close");
    h.step(2.0);
    EXPECT_EQ(EnergyTime, 33);

    // Left open on purpose: five seconds under this popup take 33 down to 28.
    hub->Obtain_Popoup_Come();
    h.step(5.0);
    EXPECT_TRUE(hub->Obtain_Popup->isVisible());
    EXPECT_EQ(EnergyTime, 28) << "running under the result popup";
}

// Each row sets the meters, ends a period with a single tick, and reads the result from the store
// and the death globals. Fire and rest lose 2, water and fish 0.5, and a level stops at 0: fire 1
// ends at 0, not -1.
TEST_F(HubTest, DrainCompletesItsPeriodAndTheLastDeathTakesTheScreen) {
    struct Case {
        const char* name;
        int fire, rest;
        float water, fish;
        // What the store holds afterwards; deathType 0 means play goes on.
        int fireAfter, restAfter;
        float waterAfter, fishAfter;
        int deathType, reason;
    };
    // When the fire goes out, rest is not drained in that period: 10 stays 10, while with the fire
    // alive it falls to 8. Water and fish drain either way. If several meters empty together, the
    // one handled last sets type and reason, so fire and fish both out give 3 and 8, not the
    // fire's 1 and 5.
    const Case cases[] = {
        {"every meter low: hunger comes last", 2, 2, 0.5f, 0.5f, 0, 2, 0, 0, 3, 8},
        {"fire out", 2, 10, 5, 5, 0, 10, 4.5f, 4.5f, 1, 5},
        {"rest out", 10, 2, 5, 5, 8, 0, 4.5f, 4.5f, 4, 6},
        {"water out", 10, 10, 0.5f, 5, 8, 8, 0, 4.5f, 2, 3},
        {"fish out after fire: hunger", 2, 10, 5, 0.5f, 0, 10, 4.5f, 0, 3, 8},
        {"fire out from an odd level stops at empty", 1, 10, 5, 5, 0, 10, 4.5f, 4.5f, 1, 5},
        {"nobody dies", 10, 10, 3.5f, 5, 8, 8, 3.0f, 4.5f, 0, 0},
    };
    auto& s = h.store();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MPRemainLifeINT[Meter::Fire] = c.fire;
        MPRemainLifeINT[Meter::Rest] = c.rest;
        MPRemainLifeFLT[Meter::Water] = c.water;
        MPRemainLifeFLT[Meter::Fish] = c.fish;
        // The check below reads rest from the store, and a row in which rest is not drained may
        // write nothing there. Seeding the key keeps the previous row's value out of the
        // comparison.
        s.setInt("ILG_MPRemainLifeINT6", c.rest);
        // One piece of wood stands for two levels of fire. Integer division makes level 1 no wood,
        // and level 8 after a drain leaves 4.
        isFireWoodCNT = c.fire / 2;
        DethReasone = 0;
        Show_Hub_Ready();
        // Set after the hub has settled, so the next tick finishes the period instead of 40
        // seconds having to pass.
        EnergyTime = 1;
        h.step(1.0);
        // One more frame, so that a scene replaced during the tick is the one on screen when the
        // checks run.
        h.frames(1);

        EXPECT_EQ(s.getInt("ILG_MPRemainLifeINT5"), c.fireAfter);
        EXPECT_EQ(s.getInt("ILG_MPRemainLifeINT6"), c.restAfter);
        EXPECT_EQ(s.getInt("ILG_isFireWoodCNT"), c.fireAfter / 2);
        // Exact comparison works for these floats because halves have exact binary values: 3.5
        // less 0.5 is 3.0 with no rounding.
        EXPECT_EQ(s.getFloat("ILG_MPRemainLifeFLT3"), c.waterAfter);
        EXPECT_EQ(s.getFloat("ILG_MPRemainLifeFLT4"), c.fishAfter);
        // The new period begins whether or not somebody died.
        EXPECT_EQ(EnergyTime, 40);
        // With no death the hub is still alive, so its nodes may be read: fire 8 shows as 80 per
        // cent and picture 4.
        if (c.deathType == 0) {
            ASSERT_EQ(h.screen(), "Play_Area");
            EXPECT_EQ(hub->Life_Label[3]->getString(), "3.0");
            EXPECT_EQ(hub->Life_Label[4]->getString(), "4.5");
            EXPECT_FLOAT_EQ(hub->Life_Bar[5]->getPercentage(), 80);
            EXPECT_EQ(hub->Fire_Sprite->getTextureName(), "MP_Fire_4.png");
            continue;
        }
        EXPECT_EQ(h.screen(), "Deth_View");
        EXPECT_FALSE(engine::Director::shared().isInTransition()) << "death replaces the hub at once";
        EXPECT_EQ(WhichTypeDeth, c.deathType);
        EXPECT_EQ(DethReasone, c.reason);
    }
}

// Water runs from 0 to 10 and the bar shows ten times that. From the values tested, picture 4
// covers 10 to just under 25 per cent, picture 3 begins at 25, and picture 1 begins at 75.
TEST_F(HubTest, BarPicturesFollowTheLevelAndStayBelowTenPerCent) {
    struct Case {
        float water;
        const char* picture;
    };
    // The bar starts on the full picture; below 10 per cent it keeps the one it has.
    const Case cases[] = {{0.9f, "MP_Progress_1.png"}, {1.0f, "MP_Progress_4.png"}, {2.49f, "MP_Progress_4.png"},
                          {2.5f, "MP_Progress_3.png"}, {7.49f, "MP_Progress_2.png"}, {7.5f, "MP_Progress_1.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.water);
        MPRemainLifeFLT[Meter::Water] = c.water;
        Show_Hub();
        EXPECT_FLOAT_EQ(hub->Life_Bar[3]->getPercentage(), c.water * 10);
        EXPECT_EQ(hub->Life_Bar[3]->getPicture(), c.picture);
    }
    // The same 9 per cent reached by draining instead of by building: 1.4 picks picture 4, one
    // drain of 0.5 gives 0.9, and picture 4 stays. A hub built at 0.9 shows picture 1, as the
    // first row has it.
    MPRemainLifeFLT[Meter::Water] = 1.4f;
    Show_Hub_Ready();
    EXPECT_EQ(hub->Life_Bar[3]->getPicture(), "MP_Progress_4.png");
    EnergyTime = 1;
    h.step(1.0);
    EXPECT_FLOAT_EQ(hub->Life_Bar[3]->getPercentage(), 9);
    EXPECT_EQ(hub->Life_Bar[3]->getPicture(), "MP_Progress_4.png") << "9 per cent keeps the low picture";
}

TEST_F(HubTest, MetersShowTheirStocks) {
    MPRemainLifeINT[Meter::Logs] = 3;
    MPRemainLifeINT[Meter::Bottles] = 7;
    MPRemainLifeFLT[Meter::Water] = 4.5f;
    MPRemainLifeFLT[Meter::Fish] = 2.0f;
    Show_Hub();
    EXPECT_EQ(hub->Life_Label[1]->getString(), "3");
    EXPECT_EQ(hub->Life_Label[2]->getString(), "7");
    EXPECT_EQ(hub->Life_Label[3]->getString(), "4.5");
    EXPECT_EQ(hub->Life_Label[4]->getString(), "2.0");
    EXPECT_FLOAT_EQ(hub->Life_Bar[1]->getPercentage(), 30);
    // Rest is not set in this test, so this is the level a booted game starts with.
    EXPECT_FLOAT_EQ(hub->Life_Bar[6]->getPercentage(), 100);
    EXPECT_FALSE(hub->Life_Label[5]->isVisible());
    EXPECT_FALSE(hub->Life_Label[6]->isVisible());
    // Asks about the whole chain of parents, because a bar that is itself visible still does not
    // show under a hidden parent.
    EXPECT_FALSE(hub->Life_Bar[2]->isVisibleInTree()) << "the bottles show only their count";
    EXPECT_TRUE(hub->Life_Bar[1]->isVisibleInTree());
    EXPECT_EQ(hub->Fire_Sprite->getTextureName(), "MP_Fire_4.png");
    EXPECT_FLOAT_EQ(hub->Fire_Particle->getScaleX(), 0.8f);

    // Only the wood count changes; the fire meter keeps its level. The picture and the size of the
    // flame must therefore come from the wood count.
    isFireWoodCNT = 0;
    Show_Hub();
    EXPECT_EQ(hub->Fire_Sprite->getTextureName(), "MP_Fire_0.png");
    EXPECT_FLOAT_EQ(hub->Fire_Particle->getScaleX(), 0);
}

// Building a hub reads the counter and acts on 3 only: 1 and 2 are left as they are, and 3 opens
// the popup and goes back to 1. The second loop then collects one coin and two coins.
TEST_F(HubTest, EveryThirdCounterOffersTheCoinReward) {
    for (int counter : {1, 2}) {
        isCoinGiveCNT = counter;
        Show_Hub();
        h.step(1.0);
        EXPECT_FALSE(hub->Coin_Popup->isVisible()) << counter;
        EXPECT_EQ(isCoinGiveCNT, counter);
    }
    for (uint32_t bit : {0u, 1u}) {
        SCOPED_TRACE(bit);
        Script_Draws(bit);
        // Taken anew in each pass, because the coins of the first pass are still in the total
        // during the second.
        const int before = isTotalCoin.load();
        isCoinGiveCNT = 3;
        Show_Hub();
        EXPECT_EQ(isCoinGiveCNT, 1);
        EXPECT_TRUE(hub->Coin_Popup->isVisible());
        // The popup is visible from the first frame but still on its way; after a second it rests
        // in the centre.
        h.step(1.0);
        EXPECT_EQ(hub->Coin_Popup->getPosition(), Screen_Layer::Centre());
        EXPECT_EQ(hub->Coin_Label->getOpacity(), 255);

        h.tapAt({100, 400});
        EXPECT_TRUE(hub->Coin_Popup->isVisible()) << "only its close button collects";
        h.clearEvents();
        h.tap("Coin_Close");
        const int amount = bit == 1 ? 2 : 1;
        EXPECT_EQ(isTotalCoin.load(), before + amount);
        EXPECT_EQ(h.store().getInt("ILG_isTotalCoin"), before + amount);
        // The order counts too: the coin sound comes before the button's own sound.
        EXPECT_EQ(h.sounds(), (std::vector<std::string>{"Coin collect.mp3", "tap button.mp3"}));
        EXPECT_FALSE(hub->Coin_Popup->isVisible());
        auto* coins = h.find("Coin_Particle");
        ASSERT_NE(coins, nullptr);
        h.step(1.1);
        EXPECT_EQ(h.find("Coin_Particle"), nullptr) << "the coins fly to the coin button and vanish";
        // The popup is closed by now, so this tap on its close button must not add the amount a
        // second time.
        h.tap("Coin_Close");
        EXPECT_EQ(isTotalCoin.load(), before + amount) << "collected once";
    }
}

// The card turns when PreDayCNT lags behind DayCNT and isDayChange is false. While it turns, the
// buttons and meters are parked off screen, and they slide in afterwards.
TEST_F(HubTest, DayCardTurnsOverWhenATaskPassedADay) {
    DayCNT = 5;
    PreDayCNT = 4;
    isDayChange = false;
    Show_Hub();
    EXPECT_EQ(hub->Day_Label->getString(), "Day 4");
    EXPECT_EQ(hub->Day_Label_New->getString(), "Day 5");
    EXPECT_EQ(hub->Day_Card_New->getScaleY(), 0);
    EXPECT_EQ(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 900)) << "buttons wait off screen";
    EXPECT_EQ(hub->Life_Icon[3]->getPositionX(), 1300 * Screen_Layer::fx());
    EXPECT_FALSE(isDayChange);
    // Caught up as soon as the hub is built, so a second visit on day 5 finds nothing to turn.
    EXPECT_EQ(PreDayCNT, 5);
    // The turn is over by 1.5 seconds, and the buttons need at most another quarter of a second to
    // come home.
    h.step(1.5);
    EXPECT_FLOAT_EQ(hub->Day_Card_New->getScaleY(), Screen_Layer::fy());
    h.step(0.25);
    EXPECT_EQ(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 724));
    EXPECT_EQ(hub->Raft_Btn->getPosition(), Screen_Layer::Design(135, 137));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(hub->Life_Icon[i]->getPosition(), hub->Life_Home[i]) << i;

    // The next visit on the same day, and one straight from the main menu, turn nothing.
    for (bool fromMenu : {false, true}) {
        // Each pass removes one of the two conditions. From the menu the days still differ, 4
        // against 5, and only the flag stops the turn; otherwise the flag is false and the days
        // are equal.
        isDayChange = fromMenu;
        PreDayCNT = fromMenu ? 4 : 5;
        Show_Hub();
        EXPECT_EQ(hub->Day_Label->getString(), "Day 5") << fromMenu;
        EXPECT_EQ(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 724)) << fromMenu;
    }
}

TEST_F(HubTest, ASettingsTapWhileTheButtonsComeBackLeavesThemComingHome) {
    DayCNT = 5;
    PreDayCNT = 4;
    isDayChange = false;
    Show_Hub();
    h.step(1.65);  // the card has turned; the buttons are nearly back
    // Makes sure the tap below lands during the slide. With the button already home the test would
    // pass without proving anything.
    ASSERT_NE(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 724));
    h.tap("Setting_Btn");
    EXPECT_TRUE(hub->Home_Btn->isVisible()) << "the settings open";
    // Longer than what is left of the slide, so a movement cut off by the tap would leave the
    // button short of its place.
    h.step(0.5);
    EXPECT_EQ(hub->Setting_Btn->getPosition(), Screen_Layer::Design(43, 724));
}

// The tag of Info_Arrow holds the page number, 0 to 8, and both pictures are named after it. Prev
// is hidden on page 0 and Next on page 8.
TEST_F(HubTest, InstructionPagesStopAtTheirEndsAlsoWhenReopenedWithHelp) {
    h.store().setBool("ILG_InstructionDone", false);
    Show_Hub_Ready();
    EXPECT_TRUE(hub->Info_Popup->isVisible());
    EXPECT_FALSE(hub->Info_Prev->isVisible());
    for (int page = 1; page <= 8; ++page) {
        h.tap("Info_Next");
        EXPECT_EQ(hub->Info_Arrow->getTag(), page);
        EXPECT_EQ(hub->Info_Popup->getTextureName(), Format("PA_IS_popup_%d.png", page));
        EXPECT_EQ(hub->Info_Arrow->getTextureName(), Format("PA_IS_Arroq_%d.png", page));
        EXPECT_TRUE(hub->Info_Prev->isVisible());
    }
    EXPECT_FALSE(hub->Info_Next->isVisible());
    h.tap("Info_Next");
    EXPECT_EQ(hub->Info_Arrow->getTag(), 8) << "no page after the last";
    h.tap("Info_Prev");
    EXPECT_EQ(hub->Info_Arrow->getTag(), 7);
    EXPECT_TRUE(hub->Info_Next->isVisible());

    // A meter tap that got through would set isSelectedLevel to 3; the 1 is what it held before.
    h.tap("Life_Icon[3]");
    EXPECT_EQ(isSelectedLevel, 1) << "the pages take every tap while open";
    h.clearEvents();
    h.tap("Info_Close");
    // Comparing the whole list also shows that closing writes this one flag and nothing else.
    EXPECT_EQ(Store_Writes(), std::vector<std::string>{"store ILG_InstructionDone bool true"});
    EXPECT_FALSE(hub->Info_Popup->isVisible());
    EXPECT_FALSE(hub->Info_Arrow->isVisible());
    h.step(3.0);
    EXPECT_EQ(EnergyTime, 40) << "closing the first pages starts no countdown on this visit";

    // The pages were closed on page 7, so a tag of 0 here means that opening them starts over.
    h.tap("Help_Btn");
    EXPECT_TRUE(hub->Info_Popup->isVisible());
    EXPECT_EQ(hub->Info_Arrow->getTag(), 0);
    EXPECT_EQ(hub->Info_Popup->getTextureName(), "PA_IS_popup_0.png");
    EXPECT_FALSE(hub->Info_Prev->isVisible());
    EXPECT_TRUE(hub->Info_Next->isVisible());
    h.tap("Info_Prev");
    EXPECT_EQ(hub->Info_Arrow->getTag(), 0) << "no page before the first";
}

// Five pieces of wood are a full fire. That is tested ahead of the logs: with wood 5 and no logs
// the message is the full one, and only a fire with room left asks for logs.
TEST_F(HubTest, FireThatCannotBeLitSaysWhyAndKeepsThePlayerOnTheIsland) {
    struct Case {
        int wood, logs;
        const char* picture;
        const char* text;
    };
    const Case cases[] = {{3, 0, "CM_Obtain_PopUp_1.png", "Collect More Logs!"},
                          {5, 0, "CM_Obtain_PopUp_5.png", "Fire Fully Stocked"},
                          {5, 4, "CM_Obtain_PopUp_5.png", "Fire Fully Stocked"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        isFireWoodCNT = c.wood;
        MPRemainLifeINT[Meter::Fire] = 2 * c.wood;
        MPRemainLifeINT[Meter::Logs] = c.logs;
        // Drawing 1 brings rain, without which the check on stopped sounds would have nothing to
        // protect.
        Script_Draws(1);
        Show_Hub_Ready();
        h.clearEvents();
        // Confines the search below to calls made by this tap; its reaching the end of the list
        // means no such call was made.
        h.audio().calls.clear();
        h.tap("Life_Icon[5]");
        h.step(0.5);
        EXPECT_EQ(isSelectedLevel, 5);
        EXPECT_EQ(hub->Obtain_Popup->getTextureName(), c.picture);
        EXPECT_EQ(hub->Obtain_Label->getString(), c.text);
        EXPECT_EQ(hub->Obtain_Label->getColor(), engine::kBlack) << "dark words on the light panel";
        EXPECT_TRUE(hub->Obtain_Popup->isVisible());
        EXPECT_EQ(hub->Obtain_Popup->getPosition(), Screen_Layer::Centre());
        EXPECT_EQ(h.audio().calls.end(), std::find_if(h.audio().calls.begin(), h.audio().calls.end(),
                                                      [](const auto& call) { return call.what == "stopAllEffects"; }))
            << "the rain goes on sounding while it goes on falling";

        h.tap("Life_Icon[3]");
        EXPECT_EQ(isSelectedLevel, 5) << "no task while the popup is open";
        h.tap("Obtain_Close");
        // Closing switches input off until the popup has gone. A tap in that time would be lost,
        // so the test waits before it goes on.
        EXPECT_FALSE(Input_On());
        h.step(0.6);
        EXPECT_FALSE(hub->Obtain_Popup->isVisible());
        EXPECT_TRUE(Input_On());
        EXPECT_EQ(h.screen(), "Play_Area");
    }
}

// The refusal comes after the meter's press has played, so the test looks first at the shrinking
// icon and then, 1.5 seconds later, at the popup.
TEST_F(HubTest, BottleMeterWithNoBottleSaysSoAndKeepsThePlayerOnTheIsland) {
    MPRemainLifeINT[Meter::Bottles] = 0;
    Script_Draws(1);  // rain
    Show_Hub_Ready();
    h.clearEvents();
    h.tap("Life_Icon[2]");
    EXPECT_EQ(isSelectedLevel, 2);
    h.frames(3);
    EXPECT_LT(hub->Life_Icon[2]->getScaleX(), Scale_XY * Screen_Layer::fx()) << "pressed";
    h.step(1.5);
    EXPECT_EQ(h.screen(), "Play_Area");
    EXPECT_EQ(hub->Obtain_Popup->getTextureName(), "CM_Obtain_PopUp_2.png");
    EXPECT_EQ(hub->Obtain_Label->getString(), "Collect More Bottles!");
    EXPECT_TRUE(hub->Obtain_Popup->isVisible());
    EXPECT_EQ(hub->Obtain_Popup->getOpacity(), 255);
    EXPECT_TRUE(Input_On());
    EXPECT_EQ(h.sounds(), std::vector<std::string>{"tap button.mp3"});
    // Counted from all calls since the boot, so the list must not be cleared anywhere in this
    // test.
    EXPECT_EQ(Loops_Playing(h.audio()), 1) << "still raining";
    // Read afterwards rather than worked out, because the waits above already took several seconds
    // off the period.
    const int before = EnergyTime;
    h.step(2.0);
    EXPECT_EQ(EnergyTime, before - 2) << "the countdown runs on";

    h.tap("Obtain_Close");
    h.step(0.6);
    EXPECT_FALSE(hub->Obtain_Popup->isVisible());
    // One bottle is enough, and the same tap now leads off the island.
    MPRemainLifeINT[Meter::Bottles] = 1;
    h.tap("Life_Icon[2]");
    EXPECT_TRUE(h.runUntil("BottleSend_View", 2.0)) << "positive control: with a bottle the task opens";
}

// isVocal goes with the effects volume and isMusic with the music volume. Switched on, effects
// play at 1.0 and music at 0.2.
TEST_F(HubTest, SettingsGroupOpensAndItsSwitchesOnlyWorkWhenShown) {
    Show_Hub_Ready();
    auto& audio = engine::Audio::shared();
    // Positions are taken while the group is folded away, so the same two points can be tapped
    // both hidden and shown.
    const Vec2 soundAt = Centre_Of("Sound_Btn"), musicAt = Centre_Of("Music_Btn");
    h.clearEvents();
    h.tapAt(soundAt);
    h.tapAt(musicAt);
    EXPECT_EQ(isVocal, 1);
    EXPECT_EQ(isMusic, 1);
    EXPECT_TRUE(h.sounds().empty()) << "hidden switches take no tap";

    h.tap("Setting_Btn");
    for (const char* name : {"Music_Btn", "Sound_Btn", "Home_Btn"}) EXPECT_TRUE(h.find(name)->isVisible()) << name;
    h.tapAt(soundAt);
    EXPECT_EQ(isVocal, 0);
    EXPECT_EQ(hub->Sound_Btn->getTextureName(), "IG_MS_sound_off.png");
    EXPECT_EQ(audio.effectsVolume(), 0.0f);
    h.tapAt(soundAt);
    EXPECT_EQ(isVocal, 1);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    h.tapAt(musicAt);
    EXPECT_EQ(isMusic, 0);
    EXPECT_EQ(hub->Music_Btn->getTextureName(), "IG_MS_Music_off.png");
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.0f);
    h.tapAt(musicAt);
    EXPECT_EQ(audio.backgroundMusicVolume(), 0.2f);

    h.step(0.5);
    h.tap("Setting_Btn");
    for (const char* name : {"Music_Btn", "Sound_Btn", "Home_Btn"}) EXPECT_FALSE(h.find(name)->isVisible()) << name;

    // The switches keep the player's choice on the next visit, folded away as they are.
    isMusic = 0;
    // Both globals are set by hand to stand for an earlier choice; the new hub has to pick its
    // pictures from them, not from its defaults.
    isVocal = 0;
    Show_Hub();
    EXPECT_EQ(hub->Music_Btn->getTextureName(), "IG_MS_Music_off.png");
    EXPECT_EQ(hub->Sound_Btn->getTextureName(), "IG_MS_sound_off.png");
}

// Home only opens a dialog on top of the hub. Cancelling must remove it from the tree, and the
// shop opening next shows that the hub takes taps again.
TEST_F(HubTest, HomeAsksBeforeLeavingAndCoinOpensTheShop) {
    Show_Hub_Ready();
    h.tap("Setting_Btn");
    h.tap("Home_Btn");
    auto* dialog = h.find("Leave_Game");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), hub);
    EXPECT_EQ(dialog->getLocalZOrder(), 100);
    h.step(1.0);
    h.tap("Cancel_Item");
    EXPECT_EQ(h.find("Leave_Game"), nullptr);

    h.tap("Coin_Btn");
    auto* shop = h.find("Shop_Screen_1");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getLocalZOrder(), 200);
}

// Tag 1 means the right-hand spot at 440, 225 and tag 0 the left-hand one at 163, 204. The sprite
// turns round by the sign of its x scale: positive for the walk left, negative for the walk right.
TEST_F(HubTest, CharacterWalksBetweenItsTwoSpotsAndIdlesEveryTenSeconds) {
    Show_Hub_Ready();
    auto* jack = hub->Char_Sprite;
    const float fx = Screen_Layer::fx();
    h.tapAt({700, 400});
    h.frames(1);
    EXPECT_EQ(jack->getNumberOfRunningActions(), 0u) << "already at the right-hand spot";

    h.step(3.0);  // four seconds into the visit
    h.tapAt({250, 400});
    EXPECT_EQ(jack->getTag(), 0);
    EXPECT_FLOAT_EQ(jack->getScaleX(), 0.78f * fx);
    h.frames(6);
    EXPECT_NE(jack->getTextureName().find("Char_Walk_"), std::string::npos);
    // With the six frames above this makes 2.1 seconds since the tap, enough for the walk to end
    // and the standing picture to return.
    h.step(2.0);
    EXPECT_EQ(jack->getPosition(), Screen_Layer::Design(163, 204));
    EXPECT_EQ(jack->getTextureName(), "Char_stand.png");

    // The idle walk is ten seconds after the player's, not ten after the visit began.
    h.step(7.5);
    EXPECT_EQ(jack->getTag(), 0);
    // The check before was 9.6 seconds after the tap and this one is 10.2. An idle timer still
    // counted from the start of the visit would have fired about six seconds after the tap.
    h.step(0.6);
    EXPECT_EQ(jack->getTag(), 1);
    EXPECT_FLOAT_EQ(jack->getScaleX(), -0.78f * fx);
    h.step(2.1);
    EXPECT_EQ(jack->getPosition(), Screen_Layer::Design(440, 225));

    // A tap that starts no walk leaves the idle timer alone: the next idle walk is 10 s after the last.
    h.step(5.0);
    h.tapAt({700, 400});
    // Now 19.8 seconds after the walk left, just short of the second idle walk; the 0.4 seconds
    // that follow pass the mark of 20.
    h.step(2.5);
    EXPECT_EQ(jack->getTag(), 1);
    h.step(0.4);
    EXPECT_EQ(jack->getTag(), 0);
}

TEST_F(HubTest, BackKeyLeavesForTheMainMenuWritingNothing) {
    Show_Hub_Ready();
    h.back();
    EXPECT_EQ(h.screen(), "Play_Area") << "the back key waits two seconds";
    h.step(1.0);
    // Makes the hub drain while it is still on screen. This shows that the trace records a drain,
    // so the empty trace after leaving means that none took place.
    EnergyTime = 1;
    h.clearEvents();
    h.step(1.0);
    EXPECT_FALSE(Store_Writes().empty()) << "a drain is seen in the store trace";
    h.step(0.6);  // the next tick of the countdown would fall in the fade
    h.clearEvents();
    h.back();
    ASSERT_TRUE(h.runUntil("Main_Screen", 1.0));
    h.step(1.0);
    // A tick of the old hub after the menu had set 40 would show here as 39.
    EXPECT_EQ(EnergyTime, 40) << "the menu's fresh period: the island stopped counting when it was left";
    EXPECT_TRUE(Store_Writes().empty());
    EXPECT_TRUE(h.eventsStartingWith("flush").empty());
}

// A meter's press runs for a while before its task opens. Whatever the player does in that time
// must neither replace the chosen task nor open a second scene.
TEST_F(HubTest, TheFirstWayOffTheIslandWinsWhileAMetersPressRuns) {
    struct Case {
        const char* name;
        std::function<void()> then;
    };
    const Case cases[] = {
        {"then the raft button", [this] { h.tap("Raft_Btn"); }},
        {"then the back key", [this] { h.back(); }},
        {"then two more meters", [this] {
             h.tap("Life_Icon[1]");
             h.frames(3);
             h.tap("Life_Icon[4]");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show_Hub_Ready();
        h.step(1.0);  // the back key is on
        // Below 40 on purpose: had the main menu come up on the way, it would have set a full
        // period and the check on 30 would fail.
        EnergyTime = 30;
        h.clearEvents();
        h.tap("Life_Icon[3]");
        // A tenth of a second, so the second action falls inside the press that is still running.
        h.frames(6);
        c.then();
        h.step(2.0);
        EXPECT_EQ(h.eventsStartingWith("scene "), std::vector<std::string>{"scene Water_View"});
        EXPECT_EQ(isSelectedLevel, 3);
        EXPECT_LE(EnergyTime, 30) << "no main menu started a fresh period on the way";
        EXPECT_EQ(Count(h.sounds(), "tap button.mp3"), 1);
    }
}

// The first back key comes while the fire's press is still running and is ignored. The press ends
// in a refusal, so the hub must release its hold on leaving, or the second back key would do
// nothing either.
TEST_F(HubTest, AFireRefusedWhileTheBackKeyWaitedLeavesTheKeyWorking) {
    isFireWoodCNT = 5;
    Show_Hub_Ready();
    h.step(1.0);
    h.tap("Life_Icon[5]");
    h.back();
    h.step(0.5);
    EXPECT_TRUE(hub->Obtain_Popup->isVisible()) << "the fire is fully stocked";
    EXPECT_EQ(h.screen(), "Play_Area");
    h.back();
    EXPECT_TRUE(h.runUntil("Main_Screen", 1.0));
}

// Three ways out with one rule: the loop started by the old hub has to end. As the calls of the
// whole run are counted, a loop left over from one row would also fail the next.
TEST_F(HubTest, RainStopsHoweverTheIslandIsLeft) {
    struct Case {
        const char* name;
        std::function<void()> leave;
        const char* next;
    };
    const Case cases[] = {
        {"back key", [this] { h.back(); }, "Main_Screen"},
        {"death", [] { MPRemainLifeINT[Meter::Fire] = 2, EnergyTime = 1; }, "Deth_View"},
        {"a new visit", [] { engine::Director::shared().replaceScene(Play_Area::createScene(), 1.0f); }, "Play_Area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script_Draws(1);
        Show_Hub_Ready();
        h.step(1.0);
        ASSERT_EQ(Loops_Playing(h.audio()), 1) << "it rains";
        // The next hub must be dry. In the last row a rainy one would start a loop of its own,
        // which could not be told from the old one still sounding.
        Script_Draws(0);
        c.leave();
        // Covers the slowest ways out: the tick that brings the death, or a fade of one second.
        h.step(2.5);
        EXPECT_EQ(h.screen(), c.next);
        EXPECT_EQ(Loops_Playing(h.audio()), 0);
    }
}

// Follows a finished game through each screen to the menu, where the meters and the day go back to
// their starting values.
TEST_F(HubTest, DeathOnTheHubEndsInTheResultsAndANewGame) {
    MPRemainLifeINT[Meter::Fire] = 2;
    Show_Hub_Ready();
    EnergyTime = 1;
    ASSERT_TRUE(h.runUntil("Deth_View", 2.0));
    h.step(1.0);
    h.tapAt({512, 400});
    ASSERT_TRUE(h.runUntil("Congratulation_View", 2.0));
    h.step(1.0);
    h.tap("Home_Button");
    ASSERT_TRUE(h.runUntil("Main_Screen", 2.0));
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8) << "the menu reset the finished game";
    EXPECT_EQ(DayCNT, 1);
}

TEST_F(HubTest, DrainTicksOnceASecondFromTheSharedCountdown) {
    EnergyTime = 12;
    Show_Hub_Ready();
    // Show_Hub_Ready used up one of the twelve seconds. Two frames before the end of the other
    // eleven, which is 658 frames, the fire is still at 8; the next two frames drain it to 6.
    h.frames(11 * kFramesPerSecond - 2);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 8);
    h.frames(2);
    EXPECT_EQ(MPRemainLifeINT[Meter::Fire], 6);
    EXPECT_EQ(EnergyTime, 40);
}
