/*
 * Boots one launch of the game in the constructor and takes it apart in the destructor. Engine and
 * globals are reset first, then the host's backends go in, and only then does the delegate start
 * the game. inBackground_ lets background and foreground act only on a change, so a repeated call
 * does nothing.
 */
#include "app/core/session.h"

#include "engine/director.h"
#include "engine/font.h"
#include "engine/launch.h"
#include "engine/store.h"
#include "engine/translation.h"
#include "game/app_delegate.h"
#include "game/globals.h"

namespace app {

Session::Session(LaunchSettings settings) {
    engine::resetForLaunch(settings.seed);
    Reset_Globals_For_Launch();
    engine::setLanguage(settings.language);
    engine::setImageDecoder(std::move(settings.images));
    engine::setFontLoader(std::move(settings.fonts));
    engine::setParticleFileReader(std::move(settings.particles));
    engine::Audio::shared().setBackend(std::move(settings.audio));
    engine::SettingsStore::install(std::move(settings.store));
    Set_Host_Services(settings.host);
    delegate_ = Create_App_Delegate();
    delegate_->applicationDidFinishLaunching();
}

Session::~Session() {
    // The scenes go before the host services, store, audio and fonts, so whatever they do on the
    // way out still finds those in place.
    engine::Director::shared().dropScenes();
    Set_Host_Services(nullptr);
    engine::SettingsStore::install(nullptr);
    engine::Audio::shared().setBackend(nullptr);
    engine::Font::clearCache();
    engine::setLanguage("");
}

// A finger on the screen when the app leaves it is a touch cut short, as on the phone.
void Session::background() {
    if (inBackground_) return;
    inBackground_ = true;
    engine::Director::shared().touchCancelled();
    delegate_->applicationDidEnterBackground();
    engine::SettingsStore::shared().syncNow();
}

void Session::foreground() {
    if (!inBackground_) return;
    inBackground_ = false;
    delegate_->applicationWillEnterForeground();
}

}  // namespace app
