// Boots the real game headless for tests, through the desktop host's own launch (app::Session):
// a temporary store, seeded randomness, a recording audio backend, a counting host and the trace
// captured; then steps the virtual clock and plays as a player would.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/session.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/store.h"
#include "harness/counting_host.h"

class GameHarness {
public:
    // With no store path a fresh temporary one is used (and removed afterwards).
    explicit GameHarness(uint32_t seed = 1, std::filesystem::path storePath = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Starts the game as the host does: store, delegate, first scene.
    void boot();
    // The language the next boot plays in, by catalogue name ("de"); English by default.
    void setLanguage(std::string code) { language_ = std::move(code); }
    // The host services the next boot installs in place of the counting host (the desktop's own
    // dialogs, say); not owned, and must outlive the game.
    void setHost(HostServices* services) { services_ = services; }
    // Closes the game (store synced) and starts it again on the same store file.
    void restart();

    // Replaces the running scene at once and steps the one frame that puts it on screen.
    void show(engine::Ref<engine::Scene> scene);
    // The same with a new scene of screen class T; its layer, or null if it did not come.
    template <typename T>
    T* show() {
        show(T::createScene());
        return findAs<T>(screen());
    }
    // The main menu with the player's balance set to coins, its shop opened by a tap once the
    // button has grown in, stepped until the shop takes taps; events start empty.
    void openShopFromMenu(int coins);

    // Virtual time in 1/60 s frames.
    void step(double seconds);
    void frames(int count);
    // Steps until the named screen runs; false if it does not within maxSeconds.
    bool runUntil(const std::string& screenClass, double maxSeconds);
    std::string screen() const;

    // The first node of that name in the running scene, from the top of the drawing order.
    engine::Node* find(const std::string& name) const;
    // A node's bounding box in window points (what the player sees of it).
    static engine::Rect windowBox(const engine::Node& node);
    // Where the player touches the middle of a node (fails the test if it is missing), or a point
    // of the running screen's layer, in window points: what tapAt and drag take.
    engine::Vec2 centreOf(const std::string& nodeName) const;
    engine::Vec2 windowPoint(engine::Vec2 layerPoint) const;
    template <typename T>
    T* findAs(const std::string& name) const {
        return dynamic_cast<T*>(find(name));
    }
    // Touch down and up at the centre of a node (fails the test if it is missing) or a point.
    void tap(const std::string& nodeName);
    void tapAt(engine::Vec2 designPoint);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void back();
    void background();
    void foreground();
    // Plays a script (the desktop's format) on this game as the host's headless run does, the
    // host's reward from a thread of its own; frame() steps one frame and says whether to go on,
    // afterEvent (when given) is called after each touch, key, trip to the background or reward,
    // screenshot (when given) takes each "screenshot FILE". The script's failure, or an empty string.
    std::string playScript(const std::string& source, const std::function<bool()>& frame,
                           const std::function<void()>& afterEvent = {},
                           std::function<bool(const std::string&)> screenshot = {});

    engine::SettingsStore& store() const { return engine::SettingsStore::shared(); }
    engine::RecordingAudioBackend& audio() const { return *audio_; }
    // Trace lines without their time stamps ("sound tap button.mp3", "store ILG_Day int 2").
    const std::vector<std::string>& events() const { return events_; }
    std::vector<std::string> eventsStartingWith(const std::string& prefix) const;
    void clearEvents();
    // The store writes and flush requests, in order ("store ILG_Day int 2", "flush").
    std::vector<std::string> storeTrace() const;
    // The effects started since the last clearEvents().
    std::vector<std::string> sounds() const;
    const std::filesystem::path& storePath() const { return storePath_; }
    // The phone's host activity, counting the calls the game makes; installed while booted.
    Counting_Host& host() { return host_; }
    // The launch the harness booted (the same one the desktop host runs).
    app::Session& session() { return *session_; }

    // Expects the stocks, day and fire of a game that has just begun (a first launch or a reset).
    static void expectFirstLaunchStocks();
    // Snapshots that reached the disk ("saved" in the trace) since the harness was made.
    int saves() const { return saves_.load(); }

private:
    void shutDown();

    uint32_t seed_;
    std::filesystem::path tempDir_;
    std::filesystem::path storePath_;
    engine::RecordingAudioBackend* audio_ = nullptr;
    Counting_Host host_;
    std::unique_ptr<app::Session> session_;
    std::string language_;
    HostServices* services_ = nullptr;
    std::vector<std::string> events_;
    std::atomic<int> saves_{0};
};
