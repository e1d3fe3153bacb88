/*
 * Drives the game through the one shared director, which the constructor resets before it starts a
 * session. The static calls act on that director and not on a particular object, so two runs must
 * not overlap.
 */
#include "bench/game_run.h"

#include <random>

#include "app/core/script.h"
#include "engine/director.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/store.h"
#include "game/globals.h"

namespace bench {

namespace fs = std::filesystem;

GameRun::GameRun(uint32_t seed) : services_([] {}) {
    std::random_device rd;
    // Two random numbers name the folder, so each run starts with no saved settings.
    dir_ = fs::temp_directory_path() / ("island-bench-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    storePath_ = dir_ / "settings.dat";
    Reset_Globals_For_Launch();
    engine::Director::shared().reset();
    app::LaunchSettings settings;
    settings.seed = seed;
    settings.store = std::make_unique<engine::SettingsStore>(storePath_);
    settings.images = engine::createSdlImageDecoder();
    settings.fonts = engine::createSdlFontLoader();
    settings.particles = engine::createXmlParticleFileReader();
    settings.host = &services_;
    session_ = std::make_unique<app::Session>(std::move(settings));
}

GameRun::~GameRun() {
    // The session goes first because its end syncs the store, whose folder must still exist.
    session_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void GameRun::step(double seconds) {
    // Rounds to the nearest frame: 0.01 s gives 0.6 + 0.5, cut to 1 frame, and 0.005 s gives none.
    int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine::Director::shared().step(engine::kFrameInterval);
}

void GameRun::show(Screen_Id screen) {
    engine::Director::shared().replaceScene(Create_Screen_Scene(screen));
    engine::Director::shared().step(engine::kFrameInterval);
}

bool GameRun::tap(const std::string& node) {
    auto centre = app::findNodeCentre(node);
    if (centre) tapAt(*centre);
    // True means the node was found, not that it reacted.
    return centre.has_value();
}

void GameRun::tapAt(engine::Vec2 designPoint) {
    auto& director = engine::Director::shared();
    // No step runs between down and up, so a tap takes no game time.
    director.touchBegan(designPoint);
    director.touchEnded(designPoint);
}

bool GameRun::exists(const std::string& node) { return app::findNode(node) != nullptr; }

bool GameRun::visible(const std::string& node) {
    engine::Node* n = app::findNode(node);
    return n && n->isVisible();
}

}  // namespace bench
