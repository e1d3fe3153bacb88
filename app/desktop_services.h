// The phone's host services, simulated on the desktop: a rewarded video that "plays" with a
// progress bar and can be closed early, and a real exit confirmation. Both are host dialogs drawn
// over the game in the director's overlay.
#pragma once

#include <functional>

#include "engine/node.h"
#include "game/host/obj_class.h"

namespace app {

class DesktopServices : public HostServices {
public:
    // onQuit is called when the player confirms leaving.
    explicit DesktopServices(std::function<void()> onQuit);

    void showReward() override;
    void exitPopup() override;

    // The length of the simulated video.
    static constexpr float kVideoSeconds = 5.0f;

private:
    engine::Ref<engine::Node> dialogBase(const char* title, const char* subtitle);
    void closeDialog();
    void finishVideo();

    std::function<void()> onQuit_;
};

}  // namespace app
