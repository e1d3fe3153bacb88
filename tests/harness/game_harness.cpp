/*
 * Runs one game session at a time on a settings file and turns the engine's trace into lists a
 * test can compare. The constructor hooks the trace before boot() builds a session, so the lines
 * of a launch are captured too. After that the step and input calls drive the shared Director by
 * hand, in frames of 1/60 s, and the query methods filter copies of the captured lines. Closing
 * runs the other way round: the session goes first, then the trace hook, then the temporary
 * folder.
 */
#include "harness/game_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>

#include "app/core/script.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/store.h"
#include "engine/trace.h"
#include "game/globals.h"
#include "game/host/obj_class.h"
#include "game/menus/main_screen.h"

namespace {
// Guards events_, because trace lines can come from another thread while the test reads or clears
// the list.
std::mutex eventsMutex;
}  // namespace

// A path given by the caller leaves tempDir_ empty, which is how the destructor knows to delete
// nothing. Otherwise two random numbers name the folder, so test processes running side by side do
// not share a store.
GameHarness::GameHarness(uint32_t seed, std::filesystem::path storePath) : seed_(seed) {
    if (storePath.empty()) {
        std::random_device rd;
        tempDir_ = std::filesystem::temp_directory_path() / ("island-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(tempDir_);
        storePath = tempDir_ / "settings.dat";
    }
    storePath_ = storePath;
    engine::trace::setSink([this](std::string_view line) {
        std::lock_guard lock(eventsMutex);
        auto space = line.find(' ');
        // Cuts through the first space, which drops the time stamp; a line without a space is kept
        // whole.
        std::string_view text = line.substr(space == std::string_view::npos ? 0 : space + 1);
        // Saves finish on the writer's thread at no fixed frame; kept apart so event lists stay exact.
        if (text == "saved") {
            ++saves_;
        } else {
            events_.emplace_back(text);
        }
    });
    engine::trace::setEnabled(true);
}

// The session must close while the sink is still set, so its last lines reach live members. The
// sink holds this, so it has to be gone before those members are destroyed.
GameHarness::~GameHarness() {
    shutDown();
    engine::trace::setEnabled(false);
    engine::trace::setSink(nullptr);
    if (!tempDir_.empty()) {
        // With an error code a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

void GameHarness::shutDown() { session_.reset(); }

// Closes a running session before the new one opens the same store file. Captured events and the
// save count carry over, so a test that wants only the new run's lines calls clearEvents() first.
void GameHarness::boot() {
    shutDown();
    auto audio = std::make_unique<engine::RecordingAudioBackend>();
    // Kept before the move below gives the backend away; the harness only looks through this
    // pointer, and each boot replaces it.
    audio_ = audio.get();
    session_ = std::make_unique<app::Session>(app::LaunchSettings{.seed = seed_,
                                                                  .store = std::make_unique<engine::SettingsStore>(storePath_),
                                                                  .images = engine::createSdlImageDecoder(),
                                                                  .fonts = engine::createSdlFontLoader(),
                                                                  .particles = engine::createXmlParticleFileReader(),
                                                                  .audio = std::move(audio),
                                                                  .host = services_ ? services_ : &host_,
                                                                  .language = language_});
}

void GameHarness::restart() {
    shutDown();
    boot();
}

void GameHarness::show(engine::Ref<engine::Scene> scene) {
    engine::Director::shared().replaceScene(std::move(scene));
    frames(1);
}

void GameHarness::openShopFromMenu(int coins) {
    // Change_Coins takes a difference: with 30 coins held and 100 wanted, it is given 70.
    Change_Coins(coins - isTotalCoin.load());
    show(Main_Screen::createScene());
    step(3.6);
    tap("Shop_Button");
    step(0.45);
    // A failed assertion leaves only this method, so the calling test goes on unless it checks for
    // the failure itself.
    ASSERT_NE(find("Shop_Screen_1"), nullptr) << "the shop did not open";
    step(1.05);
    ASSERT_TRUE(engine::Director::shared().getEventDispatcher().isEnabled()) << "the shop takes no taps";
    clearEvents();
}

// The added half rounds to the nearest frame, so 0.45 s is 27 frames even if the product lands
// just under 27.
void GameHarness::step(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) engine::Director::shared().step(1.0 / 60);
}

bool GameHarness::runUntil(const std::string& screenClass, double maxSeconds) {
    int limit = static_cast<int>(maxSeconds * 60 + 0.5);
    // Looks before stepping, so a screen already running costs no frame. One second allows 60
    // frames and 61 looks, the last one after the final frame.
    for (int i = 0; i <= limit; ++i) {
        if (screen() == screenClass) return true;
        if (i < limit) frames(1);
    }
    return false;
}

std::string GameHarness::screen() const {
    auto* scene = engine::Director::shared().getRunningScene();
    return scene ? scene->getName() : "";
}

engine::Node* GameHarness::find(const std::string& name) const { return app::findNode(name); }

engine::Rect GameHarness::windowBox(const engine::Node& node) {
    engine::Rect box = node.getBoundingBox();
    if (!node.getParent()) return box;
    engine::Vec2 a = node.getParent()->convertToWorldSpace(box.origin);
    engine::Vec2 b = node.getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
    // A flipped parent can swap the two corners: x values of 100 and 40 still give a left edge of
    // 40 and a width of 60.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

engine::Vec2 GameHarness::centreOf(const std::string& nodeName) const {
    auto centre = app::findNodeCentre(nodeName);
    EXPECT_TRUE(centre.has_value()) << "no node named " << nodeName << " on " << screen();
    // A missing node has already failed the test; the point returned lies outside the window.
    return centre.value_or(engine::Vec2{-1, -1});
}

engine::Vec2 GameHarness::windowPoint(engine::Vec2 layerPoint) const {
    engine::Node* layer = find(screen());
    EXPECT_NE(layer, nullptr) << "no layer named after " << screen();
    return layer ? layer->convertToWorldSpace(layerPoint) : layerPoint;
}

void GameHarness::tap(const std::string& nodeName) { tapAt(centreOf(nodeName)); }

// No frame passes between touch down and touch up; step afterwards to let the game's clock move
// on.
void GameHarness::tapAt(engine::Vec2 p) {
    engine::Director::shared().touchBegan(p);
    engine::Director::shared().touchEnded(p);
}

void GameHarness::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    auto& director = engine::Director::shared();
    director.touchBegan(from);
    // At least one move is made, even for a drag of no length. A drag of 0.1 s makes 6 moves, each
    // after its own frame, at 1/6 of the way up to the full way.
    int count = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    for (int i = 1; i <= count; ++i) {
        frames(1);
        float t = static_cast<float>(i) / static_cast<float>(count);
        director.touchMoved(from + (to - from) * t);
    }
    director.touchEnded(to);
}

void GameHarness::back() { engine::Director::shared().keyReleased(engine::kKeyBack); }

void GameHarness::background() { session_->background(); }

void GameHarness::foreground() { session_->foreground(); }

std::string GameHarness::playScript(const std::string& source, const std::function<bool()>& frame,
                                    const std::function<void()>& afterEvent,
                                    std::function<bool(const std::string&)> screenshot) {
    std::string error;
    auto commands = app::parseScript(source, "script", error);
    if (!commands) return error;
    bool quit = false;
    auto& director = engine::Director::shared();
    // Wraps an action so that afterEvent follows it, whether it takes a point or nothing. The
    // action is copied, since the lambda passed in is gone once its statement ends; what it refers
    // to lives until playScript returns.
    auto event = [&](auto happen) {
        return [&, happen](auto... at) {
            happen(at...);
            if (afterEvent) afterEvent();
        };
    };
    app::ScriptHost host;
    host.touchBegan = event([&](engine::Vec2 p) { director.touchBegan(p); });
    host.touchMoved = event([&](engine::Vec2 p) { director.touchMoved(p); });
    host.touchEnded = event([&](engine::Vec2 p) { director.touchEnded(p); });
    host.touchCancelled = event([&] { director.touchCancelled(); });
    host.keyBack = event([&] { director.keyReleased(engine::kKeyBack); });
    host.background = event([this] { background(); });
    host.foreground = event([this] { foreground(); });
    // Joined at once, so the reward call has returned before afterEvent looks at the game.
    host.reward = event([] { std::thread([] { AfterWatchAdsReward2(); }).join(); });
    host.dump = [] {};
    host.quit = [&] { quit = true; };
    host.screenshot = screenshot ? std::move(screenshot) : [](const std::string&) { return true; };
    app::ScriptRunner runner(std::move(*commands), host);
    // The script's clock starts at zero and moves one frame on only after frame() agrees to
    // continue. A quit raised while polling stops the loop before another frame is stepped.
    double now = 0;
    while (runner.poll(now) && !quit && frame()) now += engine::kFrameInterval;
    return runner.error();
}

// Returns a copy made under the lock, so the caller can walk it while new lines arrive.
std::vector<std::string> GameHarness::eventsStartingWith(const std::string& prefix) const {
    std::lock_guard lock(eventsMutex);
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

void GameHarness::clearEvents() {
    std::lock_guard lock(eventsMutex);
    events_.clear();
}

std::vector<std::string> GameHarness::storeTrace() const {
    std::lock_guard lock(eventsMutex);
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.rfind("store ", 0) == 0 || e == "flush") out.push_back(e);
    return out;
}

void GameHarness::expectFirstLaunchStocks() {
    EXPECT_EQ(DayCNT, 1);
    EXPECT_EQ(isFireWoodCNT, 4);
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Water], 5.0f) << "water";
    EXPECT_FLOAT_EQ(MPRemainLifeFLT[Meter::Fish], 5.0f) << "fish";
    // Entry 0 is only a filler that keeps the indexes equal to the game's; the loops start at 1.
    const int lives[7] = {0, 0, 2, 0, 0, 8, 10};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(MPRemainLifeINT[i], lives[i]) << "MPRemainLifeINT " << i;
    const int spears[6] = {0, 0, 1, 0, 0, 0};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(FishSpear[i], spears[i]) << "FishSpear " << i;
}

std::vector<std::string> GameHarness::sounds() const {
    std::vector<std::string> out;
    // Six is the length of the prefix: "sound tap button.mp3" becomes "tap button.mp3".
    for (const auto& e : eventsStartingWith("sound ")) out.push_back(e.substr(6));
    return out;
}
