// One launch of the game, the one boot path of the desktop host and of the tests: the engine and
// the game's globals go back to a fresh process's state, the store, the host services and the
// audio are put in place and the delegate starts the game; background and foreground come from
// the host; at the end the store is synced and every engine service the launch used is let go
// (while SDL is still up to free them).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/application.h"
#include "engine/audio.h"
#include "game/host/obj_class.h"

namespace app {

struct LaunchSettings {
    std::optional<uint32_t> seed;  // none: a different run every launch
    std::filesystem::path storePath;
    std::unique_ptr<engine::AudioBackend> audio;  // none: plays nothing
    HostServices* host = nullptr;                 // not owned; must outlive the session
};

class Session {
public:
    explicit Session(LaunchSettings settings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The app leaves the screen: nothing ticks, and the store reaches the disk.
    void background();
    void foreground();
    bool inBackground() const { return inBackground_; }

private:
    std::unique_ptr<engine::Application> delegate_;
    bool inBackground_ = false;
};

}  // namespace app
