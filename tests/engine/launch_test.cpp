// A new launch in the same process starts from what a fresh process has, whatever the last game
// left behind.
#include "engine/launch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/store.h"

namespace {

// Draws through both ways of getting random numbers, in a fixed order, so two runs from the same
// seed can be compared number by number.
std::vector<uint32_t> draws() {
    std::vector<uint32_t> out;
    for (int i = 0; i < 3; ++i) out.push_back(engine::random32());
    for (int i = 0; i < 3; ++i) out.push_back(static_cast<uint32_t>(engine::sharedRandomEngine()()));
    return out;
}

}  // namespace

// The first reset with seed 3 gives the reference draws. The test then changes the state of each
// part it checks, and the second reset with the same seed has to bring back the defaults and the
// same draws.
TEST(Launch, ANewLaunchStartsFromWhatAFreshProcessHas) {
    using namespace engine;
    engine::resetForLaunch(3);
    const auto seededDraws = draws();

    // What a game leaves behind.
    auto& director = Director::shared();
    director.runWithScene(Scene::create());
    director.step(1.0 / 60);
    director.getEventDispatcher().setEnabled(false);
    Audio::shared().setBackend(std::make_unique<RecordingAudioBackend>());
    Audio::shared().setBackgroundMusicVolume(0);
    Audio::shared().setEffectsVolume(0);
    const auto storePath = std::filesystem::temp_directory_path() / ("island-launch-" + std::to_string(std::random_device{}()));
    SettingsStore::install(std::make_unique<SettingsStore>(storePath));
    EXPECT_EQ(Assets::picture("no such picture.png"), nullptr);
    // Without a recorded name here, the empty list after the reset would prove nothing.
    ASSERT_FALSE(Assets::missingNames().empty());
    testing::internal::CaptureStderr();
    warnOnce("told once per launch");
    warnOnce("told once per launch");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: told once per launch\n");
    // Moves the generators on, so the equal draws at the end can come only from seeding again.
    draws();

    engine::resetForLaunch(3);
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getTime(), 0);
    EXPECT_TRUE(director.getEventDispatcher().isEnabled());
    EXPECT_EQ(Audio::shared().backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(Audio::shared().effectsVolume(), 1.0f);
    // Casting a pointer gives null for another type, where casting a reference would throw.
    EXPECT_EQ(dynamic_cast<RecordingAudioBackend*>(&Audio::shared().backend()), nullptr) << "the old backend is gone";
    EXPECT_FALSE(SettingsStore::installed());
    EXPECT_TRUE(Assets::missingNames().empty());
    // The same text is printed a second time only if the reset has forgotten which warnings were
    // told.
    testing::internal::CaptureStderr();
    warnOnce("told once per launch");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: told once per launch\n");
    EXPECT_EQ(draws(), seededDraws);
    std::filesystem::remove(storePath);
}
