// Background music and sound effects. The game names sounds by file; a backend plays them
// (SDL_mixer on the desktop, a recorder in tests, nothing headless).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // path is the resolved asset file.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Returns an id for stopEffect, or 0 when nothing plays.
    virtual unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

// Plays nothing; used headless.
class NullAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
};

// Remembers every call, for tests.
class RecordingAudioBackend : public AudioBackend {
public:
    struct Call {
        std::string what;  // "music", "stopMusic", "musicVolume", "effect", "stopEffect", "stopAllEffects", "effectsVolume"
        std::string path;
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1, volume = 0;
        // An effect's loudness as a mixer plays it: its gain times the effects volume in force.
        float heard = 0;
    };
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    std::vector<Call> calls;
    // Looping effects started and not stopped since the backend was made.
    int loopsPlaying() const { return static_cast<int>(loops_.size()); }

private:
    Call& record(const char* what);
    unsigned nextId_ = 1;
    float effectsVolume_ = 1;
    std::set<unsigned> loops_;
};

class Audio {
public:
    static Audio& shared();

    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    // file is the name the game uses ("tap button.mp3"); a sound with no asset plays nothing
    // and warns once. Every call is traced ("music FILE", "sound FILE", "volume music V").
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // As a fresh process has it: no backend, full volumes; nothing is traced.
    void resetForLaunch();

private:
    Audio();
    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
};

}  // namespace engine
