// One launch of the game, the one boot path of every host (desktop, browser) and of the tests: the
// engine and the game's globals go back to a fresh process's state, the host's store, media
// backends and services are put in place and the delegate starts the game; background and
// foreground come from the host; at the end the store is synced and every engine service the
// launch used is let go (while the host's media libraries are still up to free them).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/font.h"
#include "engine/particles.h"
#include "engine/store.h"
#include "game/host/obj_class.h"

namespace app {

struct LaunchSettings {
    std::optional<uint32_t> seed;  // none: a different run every launch
    // Required. Opened by the host after the previous launch's session is gone, so that it reads
    // what that one wrote (desktop: a file, browser: the page's storage).
    std::unique_ptr<engine::SettingsStore> store;
    std::unique_ptr<engine::ImageDecoder> images;  // none: pictures draw as nothing
    std::unique_ptr<engine::FontLoader> fonts;     // none: labels stay empty
    std::unique_ptr<engine::ParticleFileReader> particles;  // none: particle effects emit nothing
    std::unique_ptr<engine::AudioBackend> audio;   // none: plays nothing
    HostServices* host = nullptr;                  // not owned; must outlive the session
    std::string language;                          // a catalogue name ("de"); empty: English
};

class Session {
public:
    explicit Session(LaunchSettings settings);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The app leaves the screen: a touch in progress is cancelled, nothing ticks, and the store
    // reaches the disk.
    void background();
    void foreground();
    bool inBackground() const { return inBackground_; }

private:
    std::unique_ptr<engine::Application> delegate_;
    bool inBackground_ = false;
};

}  // namespace app
