/*
 * Passes the engine's audio calls on to the page's window.islandAudio object and hands it the
 * sound files to decode beforehand. No playing state is kept here: a file goes over as bytes under
 * its normalized path, and playback names the same path. Loading polls the page's pending count
 * from the event loop before it reports back. The backend is created only when the page object is
 * found, so its calls do not check again.
 */
#include "engine/web/web_audio.h"

#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log.h"

// clang-format off
EM_JS(int, island_audio_present, (), { return typeof window.islandAudio === "object" ? 1 : 0; });
// The slice copies the bytes out of the wasm heap, so the caller may free its vector on return and
// the buffer holds this file alone.
EM_JS(void, island_audio_decode, (const char* path, const unsigned char* bytes, int size), {
    window.islandAudio.decode(UTF8ToString(path), HEAPU8.slice(bytes, bytes + size).buffer);
});
// Zero without the page object, so the wait for decoding ends at once on a page with no audio.
EM_JS(int, island_audio_pending, (), { return window.islandAudio ? window.islandAudio.pending() : 0; });
EM_JS(void, island_audio_play_music, (const char* path, int loop), {
    window.islandAudio.playMusic(UTF8ToString(path), loop !== 0);
});
EM_JS(void, island_audio_stop_music, (), { window.islandAudio.stopMusic(); });
EM_JS(void, island_audio_music_volume, (float volume), { window.islandAudio.setMusicVolume(volume); });
EM_JS(unsigned, island_audio_play_effect, (const char* path, int loop, float pitch, float pan, float gain), {
    return window.islandAudio.playEffect(UTF8ToString(path), loop !== 0, pitch, pan, gain);
});
EM_JS(void, island_audio_stop_effect, (unsigned id), { window.islandAudio.stopEffect(id); });
EM_JS(void, island_audio_stop_all_effects, (), { window.islandAudio.stopAllEffects(); });
EM_JS(void, island_audio_effects_volume, (float volume), { window.islandAudio.setEffectsVolume(volume); });
// clang-format on

namespace engine {

namespace {

// The page knows each sound by its path as handed over at decoding.
std::string key(const std::filesystem::path& path) { return path.lexically_normal().string(); }

class WebAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override { island_audio_play_music(key(path).c_str(), loop); }
    void stopMusic() override { island_audio_stop_music(); }
    void setMusicVolume(float volume) override { island_audio_music_volume(volume); }
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        return island_audio_play_effect(key(path).c_str(), loop, pitch, pan, gain);
    }
    void stopEffect(unsigned id) override { island_audio_stop_effect(id); }
    void stopAllEffects() override { island_audio_stop_all_effects(); }
    void setEffectsVolume(float volume) override { island_audio_effects_volume(volume); }
};

}  // namespace

std::unique_ptr<AudioBackend> createWebAudioBackend() {
    if (!island_audio_present()) {
        warn("no audio: the page has no Web Audio");
        return nullptr;
    }
    return std::make_unique<WebAudioBackend>();
}

namespace {

void (*whenDecoded)() = nullptr;

// Decoding ends in the page's promises; this looks every few milliseconds.
void callWhenDecoded(void*) {
    if (island_audio_pending() > 0) {
        emscripten_async_call(callWhenDecoded, nullptr, 10);
        return;
    }
    // The pointer is cleared before the call, so the callback runs once and may itself start
    // another preload.
    if (auto done = std::exchange(whenDecoded, nullptr)) done();
}

}  // namespace

void preloadWebSounds(const std::filesystem::path& folder, void (*done)()) {
    if (island_audio_present()) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // An empty file and one that cannot be opened both end up here; the loop goes on with
            // the rest.
            if (bytes.empty()) {
                warn("cannot read sound " + quote(entry.path()));
                continue;
            }
            // The key must match the one playback makes: "sounds/./a.wav" and "sounds/a.wav" both
            // become "sounds/a.wav".
            island_audio_decode(key(entry.path()).c_str(), bytes.data(), static_cast<int>(bytes.size()));
        }
        // A folder that cannot be opened gives an empty loop and this warning; done is still
        // called.
        if (ec) warn("cannot list the sounds in " + quote(folder) + ": " + ec.message());
    }
    whenDecoded = done;
    // Even with nothing to decode, done comes from the event loop, after this function has
    // returned.
    emscripten_async_call(callWhenDecoded, nullptr, 0);
}

}  // namespace engine
