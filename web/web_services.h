// The phone's host services in the page: the rewarded video and the exit question are dialogs of
// the page's own (web/page/host.js, host.css), drawn like the game's popups. As on the desktop the
// video runs on the game's clock and pays in the frame it ends, so a scripted run pays at the same
// moment in the browser as headless; while a dialog shows, the game gets no touch or back key.
#pragma once

#include <functional>

#include "engine/node.h"
#include "game/host/obj_class.h"

namespace web {

class WebServices : public HostServices {
public:
    // onQuit is called when the player confirms leaving, after the store is synced; a tab cannot
    // close itself, so the page then shows its end card.
    explicit WebServices(std::function<void()> onQuit);
    ~WebServices() override;
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    void showReward() override;
    void exitPopup() override;

    // The length of the simulated video.
    static constexpr float kVideoSeconds = 5.0f;

    // The page's answers: Close, Stay (or Escape) and Quit.
    void closeDialog();
    void quit();

private:
    engine::Ref<engine::Node> holdGameInput();
    void finishVideo();

    std::function<void()> onQuit_;
};

}  // namespace web
