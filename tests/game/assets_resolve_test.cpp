// Every picture, sound, particle file and font that the screens name resolves to a real asset:
// play through every screen the game has and ask the asset finder what it could not find.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/core/script.h"
#include "engine/assets.h"
#include "engine/random.h"
#include "engine/particles.h"
#include "engine/translation.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/hub/play_area.h"
#include "game/menus/congratulation_view.h"
#include "game/menus/deth_view.h"
#include "game/menus/leave_game.h"
#include "game/tasks/bottle_send_view.h"
#include "game/tasks/fish_collect_view.h"
#include "game/tasks/raft_making_view.h"
#include "game/tasks/sleep_view.h"
#include "harness/game_harness.h"

namespace {

void show(GameHarness& h, engine::Ref<engine::Scene> scene, double seconds) {
    h.show(std::move(scene));
    h.step(seconds);
}

// The island on its first visit with every instruction page, then by night in rain with the coin
// reward, a day turning, a fire without logs, the settings group, and each ending played out.
void play_the_hub(GameHarness& h) {
    h.tap("Play_Button");
    ASSERT_TRUE(h.runUntil("Play_Area", 2.0));
    h.step(1.0);
    for (int page = 1; page <= 8; ++page) h.tap("Info_Next");
    h.tap("Info_Prev");
    h.tap("Info_Close");
    engine::scriptRandom([] { return 1u; });
    isCoinGiveCNT = 3;
    isDayChange = false;
    DayCNT = 2;
    PreDayCNT = 1;
    show(h, Play_Area::createScene(), 2.5);
    h.tap("Coin_Close");
    h.tap("Setting_Btn");
    h.tap("Music_Btn");
    h.tap("Sound_Btn");
    h.tap("Sound_Btn");
    h.tap("Life_Icon[5]");
    h.step(12.0);
    DayCNT = 30;
    show(h, Play_Area::createScene(), 66.0);
    h.tap("Over_Popup");
    ASSERT_TRUE(h.runUntil("Congratulation_View", 1.5));
    h.store().setBool("ILG_RaftDone", true);
    show(h, Play_Area::createScene(), 1.5);
    h.tap("Raft_Sprite");
    h.step(9.0);
    ASSERT_TRUE(h.find("Done_Popup")->isVisible());
    h.store().setBool("ILG_RaftDone", false);
    h.store().setInt("ILG_BottleThrueCNT", 6);
    DayCNT = 26;
    show(h, Play_Area::createScene(), 4.5);
    h.tap("Boat_Popup");
    h.drag(*app::findNodeCentre("Char_Sprite"), *app::findNodeCentre("Ship_Sprite"), 0.5);
    h.step(4.5);
    ASSERT_TRUE(h.find("Done_Popup")->isVisible());
    engine::seedRandom(1);
}

// Rest by night in rain, then the stepping-stone game: its instructions, a coin, a clock, the end.
void play_the_rest(GameHarness& h) {
    isNight = 1;
    isRain = 1;
    show(h, Sleep_View::createScene(), 1.2);
    h.tap("Btn_Done");
    h.step(1.6);
    h.tap("Obtain_Popup");
    show(h, Sleep_View::createScene(), 1.2);
    h.tap("Btn_Game");
    ASSERT_TRUE(h.runUntil("Mini_Game_RunJump_2", 1.5));
    h.step(1.2);
    h.tap("Help_Close");
    // Every new stone carries a clock: the first is reached by the fourth hop.
    engine::scriptRandom([] { return 44u; });
    for (float x : {800.0f, 800.0f, 800.0f, 200.0f}) {
        h.tapAt({x, 400});
        h.step(0.7);
    }
    ASSERT_NE(h.find("Rising_Text"), nullptr) << "the clock was taken";
    h.tap("Btn_Done");
    h.step(1.6);
    h.tap("Obtain_Popup");
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    engine::seedRandom(1);
}

// The bay until every fish swims, a miss with the second spear, the shop, then a panda grab and home.
void play_the_fishing(GameHarness& h) {
    FishSpear[Tool::Panda] = 1;
    FishSpear[Tool::Spear2] = 1;
    EnergyTime = 1000;
    auto* view = h.show<FishCollect_View>();
    h.step(43.0);
    for (int k = 1; k <= FishCollect_View::kFishKinds; ++k) {
        view->Fish_Sprite[k]->stopAllActions();
        view->Fish_Sprite[k]->setPosition(5000, 400);
    }
    h.tap("Spear2_Btn");
    h.step(0.3);
    h.tapAt(h.windowPoint({300, 500}));
    h.step(2.3);
    ASSERT_TRUE(h.find("Fail_Popup")->isVisible());
    h.tap("Coin_Btn");
    h.step(1.2);
    h.tap("Close_Item");
    h.step(0.3);
    h.tap("Panda_Btn");
    h.step(0.3);
    view->Fish_Sprite[2]->setPosition(600, 400);
    h.tapAt(h.windowPoint({600, 400}));
    h.step(2.8);
    h.tap("Obtain_Popup");
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
}

// The raft built from nothing to the finished raft, asking for logs once, then a message sent in
// a bottle and thrown.
void play_the_raft_and_bottles(GameHarness& h) {
    Save_Key(Key::RaftStatus, 0);
    MPRemainLifeINT[Meter::Logs] = 0;
    show(h, RaftMaking_View::createScene(), 2.5);
    h.tap("Obtain_Popup");
    // The thirteenth part still asks for a log in stock, though it uses none.
    MPRemainLifeINT[Meter::Logs] = RaftMaking_View::kLastLogStage + 1;
    auto* raft = h.show<RaftMaking_View>();
    for (int stage = 1; stage <= kRaftStages; ++stage) {
        h.step(1.1);
        h.drag(h.centreOf("Raft_Piece"), h.centreOf("Raft_Sprite"), 0.2);
    }
    h.step(1.3);
    ASSERT_TRUE(raft->Done_Popup->isVisible());
    h.tap("Done_Popup");
    h.step(0.3);
    h.tap("Btn_Done");
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
    Save_Key(Key::RaftDone, false);

    show(h, BottleSend_View::createScene(), 1.0);
    h.drag(h.centreOf("Msg_Card[1]"), h.centreOf("Bottle_Sprite"), 0.2);
    h.step(1.3);
    h.tap("Btn_Done");
    ASSERT_TRUE(h.runUntil("BottleThrou_View", 2.5));
    h.step(8.0);
    h.tapAt({512, 400});
    h.step(1.3);
    h.tap("Obtain_Popup");
    ASSERT_TRUE(h.runUntil("Play_Area", 1.5));
}

}  // namespace

TEST(Assets, EveryScreenFindsAllItsAssets) {
    // Other tests of this process may have asked for names that do not exist on purpose.
    const auto missingBefore = engine::Assets::missingNames();
    GameHarness h;
    h.boot();
    // The whole first story, in its own time, into the main menu.
    ASSERT_TRUE(h.runUntil("Main_Screen", 120));
    h.step(6);
    h.tap("Shop_Button");
    h.step(1.5);
    h.tap("Item_Tab");
    h.step(0.5);
    h.tap("Close_Item");
    h.step(0.5);
    h.tap("Music_Button");
    h.tap("Sound_Button");
    h.step(0.5);
    play_the_hub(h);
    play_the_rest(h);
    play_the_fishing(h);
    play_the_raft_and_bottles(h);
    for (int type = 1; type <= 4; ++type) {
        h.show(Deth_View::createScene(type));
        h.step(1.5);
    }
    for (int day : {1, 2, 12}) {
        DayCNT = day;
        h.show(Congratulation_View::createScene());
        h.step(1.5);
    }
    h.find("Congratulation_View")->addChild(Leave_Game::create().get(), 100);
    h.step(1.5);
    for (const char* file : {"fire11.plist", "Sleeping_Particle.plist", "CoinFollower.plist"})
        EXPECT_GT(engine::ParticleSystem::create(file)->settings().maxParticles, 0) << file;
    for (const auto& missing : engine::Assets::missingNames())
        if (std::find(missingBefore.begin(), missingBefore.end(), missing) == missingBefore.end())
            ADD_FAILURE() << "missing " << missing;
}

// A language's pictures take the place of English ones the screens lay out by their size: each has
// an English picture of its name and size, and each language folder is a language the game speaks.
TEST(Assets, EveryLanguagesPictureStandsForAnEnglishOneOfItsSize) {
    namespace fs = std::filesystem;
    const fs::path pictures = engine::Assets::root() / "pictures";
    const auto languages = engine::availableLanguages();
    int checked = 0;
    for (const auto& folder : fs::directory_iterator(pictures)) {
        if (!folder.is_directory()) continue;
        const std::string code = folder.path().filename().string();
        EXPECT_NE(std::find(languages.begin(), languages.end(), code), languages.end())
            << "pictures/" << code << " is no language the game speaks";
        for (const auto& file : fs::directory_iterator(folder.path())) {
            const fs::path english = pictures / file.path().filename();
            int w = 0, h = 0, englishW = 0, englishH = 0;
            ASSERT_TRUE(engine::readImageSize(file.path(), w, h)) << file.path();
            ASSERT_TRUE(engine::readImageSize(english, englishW, englishH)) << file.path() << " has no English picture";
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(englishW, englishH)) << file.path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
