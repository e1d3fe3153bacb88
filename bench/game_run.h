// The real game booted for a benchmark as the desktop host boots it (store in a fresh folder,
// seeded randomness, no sound); gone again at the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/desktop_services.h"
#include "app/core/session.h"
#include "game/screen_map.h"

namespace bench {

class GameRun {
public:
    explicit GameRun(uint32_t seed);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Virtual time in 1/60 s frames, no drawing.
    static void step(double seconds);
    // Puts that screen on at once and steps the frame that shows it.
    static void show(Screen_Id screen);
    // A touch down and up on the middle of the named node; false when there is none.
    static bool tap(const std::string& node);
    static void tapAt(engine::Vec2 designPoint);
    static bool exists(const std::string& node);
    static bool visible(const std::string& node);
    const std::filesystem::path& storePath() const { return storePath_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path storePath_;
    app::DesktopServices services_;
    std::unique_ptr<app::Session> session_;
};

}  // namespace bench
