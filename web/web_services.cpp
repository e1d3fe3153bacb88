#include "web/web_services.h"

#include <emscripten.h>

#include "engine/actions.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/store.h"

// clang-format off
EM_JS(int, island_host_present, (), { return typeof window.islandHost === "object" ? 1 : 0; });
EM_JS(void, island_host_use_font, (const char* path), {
    const file = UTF8ToString(path);
    if (file && typeof FS === "object") window.islandHost.useFont(FS.readFile(file));
});
EM_JS(void, island_host_show_video, (double seconds), { window.islandHost.showVideo(seconds); });
EM_JS(void, island_host_video_progress, (double fraction), { window.islandHost.videoProgress(fraction); });
EM_JS(void, island_host_show_exit, (), { window.islandHost.showExit(); });
EM_JS(void, island_host_close, (), { window.islandHost.close(); });
EM_JS(void, island_host_show_end_card, (), { window.islandHost.showEndCard(); });
// clang-format on

namespace web {

namespace {

WebServices* current = nullptr;

// The game's own label face, so the page's dialogs read as part of it.
constexpr const char* kFont = "BradBunR.ttf";

}  // namespace

WebServices::WebServices(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {
    current = this;
    if (island_host_present()) island_host_use_font(engine::Assets::fontPath(kFont).c_str());
}

WebServices::~WebServices() {
    if (current == this) current = nullptr;
}

// A node in the director's overlay while the page's dialog shows: the overlay then takes every
// touch and the back key, as the desktop's dialog does, and it carries the video's clock.
engine::Ref<engine::Node> WebServices::holdGameInput() {
    auto& director = engine::Director::shared();
    if (!director.getOverlay()) director.setOverlay(engine::Scene::create());
    director.getOverlay()->removeAllChildren();
    auto holder = engine::Node::create();
    holder->setName("Host_Dialog");
    director.getOverlay()->addChild(holder.get());
    return holder;
}

void WebServices::closeDialog() {
    if (auto* overlay = engine::Director::shared().getOverlay()) overlay->removeAllChildren();
    if (island_host_present()) island_host_close();
}

void WebServices::showReward() {
    if (!island_host_present()) return;
    auto holder = holdGameInput();
    island_host_show_video(kVideoSeconds);
    holder->schedule([watched = 0.0f](float dt) mutable { island_host_video_progress((watched += dt) / kVideoSeconds); },
                     "host.video.progress");
    holder->runAction(engine::sequence({engine::delayTime(kVideoSeconds), engine::callFunc([this] { finishVideo(); })}));
}

// Watched to the end: paid here, on the game's thread in the frame the video ends (the browser
// build has no threads), in a store step of its own as every reward is.
void WebServices::finishVideo() {
    closeDialog();
    engine::Audio::shared().playEffect("Reward_Collect.mp3");
    AfterWatchAdsReward2();
}

void WebServices::exitPopup() {
    if (!island_host_present()) return;
    holdGameInput();
    island_host_show_exit();
}

// The tab stays open: the game falls silent, its progress goes to the page's storage and the
// page says goodbye.
void WebServices::quit() {
    closeDialog();
    engine::Audio::shared().stopBackgroundMusic();
    engine::Audio::shared().stopAllEffects();
    engine::SettingsStore::shared().syncNow();
    if (onQuit_) onQuit_();
    if (island_host_present()) island_host_show_end_card();
}

}  // namespace web

extern "C" {

EMSCRIPTEN_KEEPALIVE void island_host_dialog_closed() {
    if (web::current) web::current->closeDialog();
}

EMSCRIPTEN_KEEPALIVE void island_host_quit() {
    if (web::current) web::current->quit();
}

}  // extern "C"
