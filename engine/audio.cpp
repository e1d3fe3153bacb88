/*
 * Passes the game's requests for music and effects to one replaceable backend, and holds the
 * backend that logs such requests for tests. A request to play is traced, its file name is
 * resolved through Assets, and only a path that was found reaches the backend. The two volumes are
 * kept here as well as sent on, because a backend can be replaced at any time and the new one must
 * be told them.
 */
#include "engine/audio.h"

#include "engine/assets.h"
#include "engine/number_text.h"
#include "engine/trace.h"

namespace engine {

namespace {

// Shortest form that reads back as the same float, so traces stay stable across runs.
std::string formatVolume(float volume) { return formatShortest(volume); }

}  // namespace

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    Call& call = record("music");
    call.path = path;
    call.loop = loop;
}

void RecordingAudioBackend::stopMusic() { record("stopMusic"); }

void RecordingAudioBackend::setMusicVolume(float volume) { record("musicVolume").volume = volume; }

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                           float gain) {
    Call& call = record("effect");
    call.path = path;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Fixed when the effect starts: gain 0.5 under an effects volume of 0.5 is logged as 0.25, and
    // a later setEffectsVolume leaves it so.
    call.heard = gain * effectsVolume_;
    // One-shots take an id too but are not counted, as nothing here tells when they end.
    if (loop) loops_.insert(nextId_);
    return nextId_++;
}

// A Call has no field of its own for the id, so it goes in volume's place.
void RecordingAudioBackend::stopEffect(unsigned id) {
    record("stopEffect").volume = static_cast<float>(id);
    loops_.erase(id);
}

void RecordingAudioBackend::stopAllEffects() {
    record("stopAllEffects");
    loops_.clear();
}

void RecordingAudioBackend::setEffectsVolume(float volume) {
    record("effectsVolume").volume = volume;
    effectsVolume_ = volume;
}

// The reference points into calls, so it must be filled in before the next record, which may move
// the vector's storage.
RecordingAudioBackend::Call& RecordingAudioBackend::record(const char* what) {
    calls.emplace_back().what = what;
    return calls.back();
}

Audio& Audio::shared() {
    static Audio audio;
    return audio;
}

// backend_ is non-null from here on, which is why the other methods use it unchecked.
Audio::Audio() : backend_(std::make_unique<NullAudioBackend>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    // A backend swapped in mid-game keeps the volumes the player already chose.
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

void Audio::resetForLaunch() {
    // Set directly rather than through the setters, which would trace; the null backend ignores
    // volumes, so it need not be told.
    backend_ = std::make_unique<NullAudioBackend>();
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    trace::event("music " + file);
    auto path = Assets::soundPath(file);
    // The backend hears nothing of a missing file, so it gets no order to stop music already
    // playing.
    if (path.empty()) return;
    backend_->playMusic(path.string(), loop);
}

void Audio::stopBackgroundMusic() { backend_->stopMusic(); }

void Audio::setBackgroundMusicVolume(float volume) {
    trace::event("volume music " + formatVolume(volume));
    musicVolume_ = volume;
    backend_->setMusicVolume(volume);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    trace::event("sound " + file);
    auto path = Assets::soundPath(file);
    if (path.empty()) return 0;
    return backend_->playEffect(path.string(), loop, pitch, pan, gain);
}

void Audio::stopEffect(unsigned id) { backend_->stopEffect(id); }

void Audio::stopAllEffects() { backend_->stopAllEffects(); }

void Audio::setEffectsVolume(float volume) {
    trace::event("volume effects " + formatVolume(volume));
    effectsVolume_ = volume;
    backend_->setEffectsVolume(volume);
}

}  // namespace engine
