// The SDL_mixer audio backend: streamed music, cached effect chunks on 32 mixing channels.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/sdl/sdl_backends.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr int kChannelCount = 32;

// The clamp keeps a negative level from SDL_mixer, which reads -1 as a query and changes nothing.
// On its scale of 0 to 128, 0.5 becomes 64.
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Plays a chunk slower or faster by reading it at a different rate; frames hold `channels`
// interleaved 16-bit samples.
std::vector<Sint16> resample(const Sint16* samples, size_t frames, int channels, float pitch) {
    // Needs a pitch above zero and at least one frame, since frames - 1 below would wrap at zero.
    // 1000 frames at pitch 2 become 500, at 0.5 they become 2000.
    size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<Sint16> out(outFrames * channels);
    for (size_t i = 0; i < outFrames; ++i) {
        double position = static_cast<double>(i) * pitch;
        // Output frame 3 at pitch 1.5 lies at 4.5, halfway between source frames 4 and 5. Past the
        // last source frame both indices stop there, so its value is held.
        size_t first = std::min(static_cast<size_t>(position), frames - 1);
        size_t second = std::min(first + 1, frames - 1);
        double weight = position - static_cast<double>(first);
        for (int c = 0; c < channels; ++c) {
            double a = samples[first * channels + c];
            double b = samples[second * channels + c];
            out[i * channels + c] = static_cast<Sint16>(std::lround(a + (b - a) * weight));
        }
    }
    return out;
}

// Loads each file on first use and keeps it until the destructor, keyed by path, with resampled
// copies keyed by path and pitch. Needs the device already open, and closes it when destroyed.
class SdlMixerBackend : public AudioBackend {
public:
    SdlMixerBackend() {
        int frequency = 0;
        Uint16 format = 0;
        // Loaded chunks are converted to the device's format, so resample can read them as 16-bit
        // samples only when that format is AUDIO_S16SYS.
        Mix_QuerySpec(&frequency, &format, &deviceChannels_);
        canPitch_ = format == AUDIO_S16SYS;
    }

    // Playback stops before anything is freed. The sample buffers of the pitched copies are
    // members, so they outlive the chunks that point into them.
    ~SdlMixerBackend() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        for (auto& [path, music] : music_) Mix_FreeMusic(music);
        for (auto& [key, pitched] : pitched_) Mix_FreeChunk(pitched.chunk);
        for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& path, bool loop) override {
        Mix_Music* music = loadMusic(path);
        if (!music) return;
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) warnOnce("cannot play music " + quote(path) + ": " + Mix_GetError());
    }

    void stopMusic() override { Mix_HaltMusic(); }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        Mix_Chunk* chunk = pitch == 1.0f ? loadChunk(path) : pitchedChunk(path, pitch);
        if (!chunk) return 0;
        // Volume and pan go on the free channel before it starts, so no sample plays with the last ones.
        int channel = Mix_GroupAvailable(-1);
        // With all 32 channels busy the new sound is dropped; none that is playing gets cut off.
        if (channel < 0) return 0;
        Mix_Volume(channel, mixerVolume(gain * effectsVolume_));
        applyPan(channel, pan);
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
        // The gain is kept without the effects volume, so that setEffectsVolume can apply a new
        // one: gain 0.5 at volume 0.5 mixes at 32, and at 64 once the volume is 1.
        channels_[channel] = {nextId_++, gain};
        return channels_[channel].id;
    }

    void stopEffect(unsigned id) override {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            // An entry keeps its id after its sound ends, so the channel must also be playing.
            // Once another sound takes the channel, the old id matches nothing.
            if (channels_[channel].id == id && Mix_Playing(channel)) Mix_HaltChannel(channel);
        }
    }

    void stopAllEffects() override { Mix_HaltChannel(-1); }

    void setEffectsVolume(float volume) override {
        effectsVolume_ = volume;
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel)) Mix_Volume(channel, mixerVolume(channels_[channel].gain * volume));
        }
    }

private:
    struct Playing {
        unsigned id = 0;
        float gain = 1;
    };
    // A resampled copy; the chunk points into samples, which it does not own.
    struct Pitched {
        std::vector<Sint16> samples;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Music* loadMusic(const std::string& path) {
        auto found = music_.find(path);
        if (found != music_.end()) return found->second;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) warnOnce("cannot load music " + quote(path) + ": " + Mix_GetError());
        // A file that failed stays cached as null so it is not read again on every play.
        music_[path] = music;
        return music;
    }

    Mix_Chunk* loadChunk(const std::string& path) {
        auto found = chunks_.find(path);
        if (found != chunks_.end()) return found->second;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) warnOnce("cannot load sound " + quote(path) + ": " + Mix_GetError());
        chunks_[path] = chunk;
        return chunk;
    }

    Mix_Chunk* pitchedChunk(const std::string& path, float pitch) {
        Mix_Chunk* original = loadChunk(path);
        // Without 16-bit samples the sound plays at its normal pitch. The negated test also turns
        // away NaN, which the clamp below would let through.
        if (!original || !canPitch_ || !(pitch > 0.0f)) return original;
        // Beyond three octaves either way a sound is noise or silence, and a tiny pitch would
        // make a huge copy.
        pitch = std::clamp(pitch, 0.125f, 8.0f);
        // Built after the clamp, so pitches 8 and 10 share one copy.
        auto key = std::make_pair(path, pitch);
        auto found = pitched_.find(key);
        if (found != pitched_.end()) return found->second.chunk;
        size_t frames = original->alen / (sizeof(Sint16) * deviceChannels_);
        if (frames == 0) return original;
        Pitched pitched;
        pitched.samples =
            resample(reinterpret_cast<const Sint16*>(original->abuf), frames, deviceChannels_, pitch);
        pitched.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched.samples.data()),
                                          static_cast<Uint32>(pitched.samples.size() * sizeof(Sint16)));
        if (!pitched.chunk) return original;
        // Moving the vector keeps its buffer, so the chunk's pointer stays valid; a copy would
        // leave it pointing at freed memory.
        return pitched_.emplace(key, std::move(pitched)).first->second.chunk;
    }

    // Turns one side down and leaves the other full: pan 0.5 gives left 128 and right 255, and 0
    // gives 255 on both.
    static void applyPan(int channel, float pan) {
        float p = std::clamp(pan, -1.0f, 1.0f);
        auto side = [](float level) { return static_cast<Uint8>(std::lround(std::min(1.0f, level) * 255)); };
        Mix_SetPanning(channel, side(1.0f - p), side(1.0f + p));
    }

    int deviceChannels_ = 2;
    bool canPitch_ = false;
    float effectsVolume_ = 1;
    unsigned nextId_ = 1;
    std::array<Playing, kChannelCount> channels_{};
    std::unordered_map<std::string, Mix_Music*> music_;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::map<std::pair<std::string, float>, Pitched> pitched_;
};

}  // namespace

std::unique_ptr<AudioBackend> createSdlMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn(std::string("no audio: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        warn(std::string("no audio: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Must match the size of channels_, which is indexed by the channel number SDL_mixer hands
    // out.
    Mix_AllocateChannels(kChannelCount);
    return std::make_unique<SdlMixerBackend>();
}

}  // namespace engine
