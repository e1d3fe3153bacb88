/*
 * Boots the game in a set order: the saved globals are loaded first and the opening scene is
 * created last, so the scene can read loaded state, a view and the design resolution. Background
 * and foreground events only stop and restart the director's animation.
 */
#include "game/app_delegate.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/translation.h"
#include "game/globals.h"
#include "game/menus/splace_screen.h"

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {8, 8, 8, 8, 24, 8, 0};
}

bool AppDelegate::applicationDidFinishLaunching() {
    Load_Game_State();
    auto& director = engine::Director::shared();
    // A view that is already set is kept.
    if (!director.getView())
        director.setView(std::make_unique<engine::View>(engine::trc("window title", "Island Survival")));
    // These three have no store key, so Load_Game_State leaves them alone and each launch sets
    // them here.
    isIphon = true;
    isIphon5 = true;
    Scale_XY = 0.8f;
    director.setDesignResolution({1024, 768});
    engine::Audio::shared().playBackgroundMusic("Island_GameBG.mp3", true);
    engine::Audio::shared().setBackgroundMusicVolume(0.2f);
    director.setFrameInterval(1.0 / 60);
    director.runWithScene(Splace_Screen::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::shared().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::shared().startAnimation(); }

std::unique_ptr<engine::Application> Create_App_Delegate() { return std::make_unique<AppDelegate>(); }
