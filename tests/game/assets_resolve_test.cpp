// Every picture, sound, particle file and font that the screens name resolves to a real asset:
// play through every screen the game has and ask the asset finder what it could not find.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets.h"
#include "engine/particles.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/menus/congratulation_view.h"
#include "game/menus/deth_view.h"
#include "game/menus/leave_game.h"
#include "harness/game_harness.h"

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
