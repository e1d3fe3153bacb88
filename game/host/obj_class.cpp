#include "game/host/obj_class.h"

#include <atomic>

#include "engine/store.h"
#include "engine/trace.h"
#include "game/globals.h"

std::string AppActivityClassName = "org/islandgame/AppActivity";

namespace {
std::atomic<HostServices*> hostServices{nullptr};
}  // namespace

void Set_Host_Services(HostServices* services) { hostServices = services; }

void ObjClass::rewardAd() {
    engine::trace::event("host showReward");
    if (HostServices* h = hostServices.load()) h->showReward();
}

void ObjClass::exitGame() {
    engine::trace::event("host exitpopup");
    if (HostServices* h = hostServices.load()) h->exitPopup();
}

void AfterWatchAdsReward2() {
    // The call-back is one step of the game: it never lands on disk inside a step of the engine's thread.
    engine::SettingsStore::Step step;
    engine::trace::event("host AfterWatchAdsReward2");
    Change_Coins(70);
}
