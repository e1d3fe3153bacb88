/*
 * Plays sounds through the shared audio object into a recorder in place of a real sound device,
 * then checks the recorded calls and the trace lines. The fixture builds a temporary asset folder
 * with two sounds, installs the recorder and catches the trace, and afterwards puts the shared
 * state back. A request therefore passes from the audio object, which finds the file, to the
 * recorder, which notes the path and the settings.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/trace.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A valid 16-bit stereo PCM file holding a few silent frames.
void writeTinyWav(const fs::path& path) {
    // Four frames of two 16-bit channels: 4 x 2 x 2 = 16 bytes.
    const uint32_t dataBytes = 16;
    auto le = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xff);
        return out;
    };
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36, plus the data. The fmt fields are PCM, 2 channels, 44100 frames a
    // second, 4 bytes a frame and 16 bits a sample.
    std::string wav = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(2, 2) +
                      le(44100, 4) + le(44100 * 4, 4) + le(4, 2) + le(16, 2) + "data" + le(dataBytes, 4) +
                      std::string(dataBytes, '\0');
    // The stream is a temporary, so the file is closed and complete at the end of this statement.
    std::ofstream(path, std::ios::binary) << wav;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldRoot_ = Assets::root();
        // The process id and the test name give each test its own folder, so tests running at the
        // same time do not share files.
        root_ = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "sounds");
        writeTinyWav(root_ / "sounds" / "tap button.wav");
        std::ofstream(root_ / "sounds" / "theme.ogg") << "not decoded by the recorder";
        Assets::setRoot(root_);

        auto recorder = std::make_unique<RecordingAudioBackend>();
        // The audio object takes ownership in the next line, so the pointer is kept for looking at
        // the calls. It must not be used once another backend has been set.
        recorder_ = recorder.get();
        audio().setBackend(std::move(recorder));
        // Setting a backend sends it the current volumes, and those calls must not count in the
        // tests.
        recorder_->calls.clear();

        // Drops everything up to the first space of the line, so the tests compare only the rest.
        // A line without a space is kept whole, because npos + 1 is 0.
        trace::setSink([this](std::string_view line) { lines_.emplace_back(line.substr(line.find(' ') + 1)); });
        trace::setEnabled(true);
    }

    void TearDown() override {
        // The sink refers to this fixture, so tracing is switched off and the sink removed before
        // the fixture goes away.
        trace::setEnabled(false);
        trace::setSink(nullptr);
        // The audio object is shared and outlives the test, so a volume changed here would carry
        // over into the next one.
        audio().setBackgroundMusicVolume(1);
        audio().setEffectsVolume(1);
        audio().setBackend(nullptr);
        Assets::setRoot(oldRoot_);
        fs::remove_all(root_);
    }

    static Audio& audio() { return Audio::shared(); }
    fs::path sound(const std::string& file) const { return root_ / "sounds" / file; }

    fs::path oldRoot_, root_;
    RecordingAudioBackend* recorder_ = nullptr;
    std::vector<std::string> lines_;
};

TEST_F(AudioTest, EffectsPlayTheFileThatExists) {
    struct Case {
        std::string name;
        std::string file;
    };
    // Both names ask for an .mp3 that does not exist; the file with the same stem and another
    // ending is played. The .ogg holds no real sound, which is enough because the recorder does
    // not decode it.
    for (const Case& c : {Case{"tap button.mp3", "tap button.wav"}, Case{"theme.mp3", "theme.ogg"}}) {
        SCOPED_TRACE(c.name);
        recorder_->calls.clear();
        EXPECT_NE(audio().playEffect(c.name, true, 1.5f, -0.5f, 0.25f), 0u);
        ASSERT_EQ(recorder_->calls.size(), 1u);
        const auto& call = recorder_->calls[0];
        EXPECT_EQ(call.what, "effect");
        // Compares the files themselves and not the spelling of their paths.
        EXPECT_TRUE(fs::equivalent(call.path, sound(c.file)));
        EXPECT_TRUE(call.loop);
        EXPECT_EQ(call.pitch, 1.5f);
        EXPECT_EQ(call.pan, -0.5f);
        EXPECT_EQ(call.gain, 0.25f);
    }
}

TEST_F(AudioTest, MissingSoundsPlayNothingButAreTraced) {
    EXPECT_EQ(audio().playEffect("gone.mp3"), 0u);
    audio().playBackgroundMusic("gone too.mp3");
    EXPECT_TRUE(recorder_->calls.empty());
    // The trace carries the name as it was asked for, even though no file was found and the
    // backend was not called.
    EXPECT_EQ(lines_, (std::vector<std::string>{"sound gone.mp3", "music gone too.mp3"}));
}

TEST_F(AudioTest, MusicAndVolumesAreTracedAndRemembered) {
    audio().playBackgroundMusic("theme.mp3", false);
    audio().setBackgroundMusicVolume(0.2f);
    audio().setEffectsVolume(1);
    audio().setEffectsVolume(1e-05f);

    // The numbers are written in their shortest form, so 1 has no decimals and 0.00001 becomes
    // 1e-05.
    EXPECT_EQ(lines_, (std::vector<std::string>{"music theme.mp3", "volume music 0.2", "volume effects 1",
                                                "volume effects 1e-05"}));
    EXPECT_EQ(audio().backgroundMusicVolume(), 0.2f);
    EXPECT_EQ(audio().effectsVolume(), 1e-05f);

    // One call for the music and one for each of the three volume changes, in the order they were
    // made.
    ASSERT_EQ(recorder_->calls.size(), 4u);
    EXPECT_EQ(recorder_->calls[0].what, "music");
    EXPECT_TRUE(fs::equivalent(recorder_->calls[0].path, sound("theme.ogg")));
    EXPECT_FALSE(recorder_->calls[0].loop);
    EXPECT_EQ(recorder_->calls[1].what, "musicVolume");
    EXPECT_EQ(recorder_->calls[1].volume, 0.2f);
}

TEST_F(AudioTest, NewBackendGetsTheChosenVolumes) {
    audio().setBackgroundMusicVolume(0.5f);
    audio().setEffectsVolume(0.25f);
    auto fresh = std::make_unique<RecordingAudioBackend>();
    auto* recorder = fresh.get();
    audio().setBackend(std::move(fresh));

    // The new backend gets exactly two calls, the music volume first, so it starts at the chosen
    // loudness without being told again.
    ASSERT_EQ(recorder->calls.size(), 2u);
    EXPECT_EQ(recorder->calls[0].what, "musicVolume");
    EXPECT_EQ(recorder->calls[0].volume, 0.5f);
    EXPECT_EQ(recorder->calls[1].what, "effectsVolume");
    EXPECT_EQ(recorder->calls[1].volume, 0.25f);
}

}  // namespace
}  // namespace engine
