// Particle systems loaded from a particle file (an XML property list of emitter settings).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/sprite.h"

namespace engine {

struct ParticleSettings {
    std::string picture;
    int maxParticles = 50;
    float emissionRate = 20;  // per second
    float duration = -1;      // seconds of emission; -1 forever
    float lifespan = 1, lifespanVariance = 0;
    float angle = 90, angleVariance = 0;  // degrees, 90 is up
    float speed = 50, speedVariance = 0;
    Vec2 gravity;
    Vec2 sourceVariance;
    float startSize = 16, startSizeVariance = 0, endSize = 16;
    float startColor[4] = {1, 1, 1, 1}, startColorVariance[4] = {0, 0, 0, 0};
    float endColor[4] = {1, 1, 1, 0};
    bool additive = false;
};

// The key/value dictionary of a particle file (an XML property list, <plist><dict>), read by the
// host's XML parser: tinyxml2 on the desktop (engine/sdl), the page's DOMParser in the browser
// (engine/web). The engine core has none and reads every file as unreadable.
class ParticleFileReader {
public:
    using Dictionary = std::map<std::string, std::string>;
    virtual ~ParticleFileReader() = default;
    // Each <key> with the text of the element after it, <true/> and <false/> as "1" and "0";
    // false (and the reason) when the file is not such a dictionary.
    virtual bool read(const std::filesystem::path& path, Dictionary& out, std::string& error) = 0;
};

// Set by the host before the first particle file is read; null puts back the one that reads nothing.
void setParticleFileReader(std::unique_ptr<ParticleFileReader> reader);

// Parses a particle file; false (and the message) when it cannot.
bool loadParticleSettings(const std::string& path, ParticleSettings& out, std::string& error);

class ParticleSystem : public Node {
public:
    ParticleSystem();
    // A missing or unreadable file makes a system that emits nothing (one warning).
    static Ref<ParticleSystem> create(const std::string& file);

    void setSettings(const ParticleSettings& s);
    const ParticleSettings& settings() const { return settings_; }
    size_t particleCount() const { return particles_.size(); }
    // Emits and moves particles; the system advances itself while it runs.
    void update(float dt);

    void onEnter() override;
    void draw(Renderer& renderer, const Affine& world, uint8_t opacity) override;
    std::string pictureName() const override { return file_; }

private:
    struct Particle {
        Vec2 pos, velocity;
        float life = 0, age = 0;
        float size = 0, endSize = 0;
        float color[4], endColor[4];
    };
    float vary(float base, float variance);
    void emit();

    std::string file_;
    ParticleSettings settings_;
    Ref<Image> image_;
    std::vector<Particle> particles_;
    float emitCarry_ = 0;
    float elapsed_ = 0;
    std::mt19937 rng_;
};

}  // namespace engine
