/*
 * Emits, moves and draws short-lived particles from settings read through a replaceable file
 * reader. create loads the settings and setSettings resets the run; onEnter then schedules update,
 * which emits, steps and removes particles, and draw blends each one between its start and end
 * values by age. Particles live in the node's own coordinates and meet the world transform only in
 * draw, so moving the node moves those already in flight.
 */
#include "engine/particles.h"

#include <cmath>
#include <sstream>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"

namespace engine {

namespace {

class NoParticleFileReader : public ParticleFileReader {
public:
    bool read(const std::filesystem::path&, Dictionary&, std::string& error) override {
        error = "no reader for particle files";
        return false;
    }
};

// Built on first use and returned by reference so that setParticleFileReader can swap it. A null
// reader is replaced by the default there, so loading can call through it without a check.
std::unique_ptr<ParticleFileReader>& reader() {
    static std::unique_ptr<ParticleFileReader> installed = std::make_unique<NoParticleFileReader>();
    return installed;
}

}  // namespace

void setParticleFileReader(std::unique_ptr<ParticleFileReader> r) {
    reader() = r ? std::move(r) : std::make_unique<NoParticleFileReader>();
}

bool loadParticleSettings(const std::string& path, ParticleSettings& s, std::string& error) {
    ParticleFileReader::Dictionary d;
    if (!reader()->read(path, d, error)) return false;
    auto text = [&](const char* k) -> const std::string* {
        auto it = d.find(k);
        return it == d.end() ? nullptr : &it->second;
    };
    // The table below holds float pointers, so the int and the bool travel as floats and are
    // written back after the conversions. A key absent from the file leaves the caller's value as
    // it was.
    float maxParticles = static_cast<float>(s.maxParticles), additive = s.additive ? 1.0f : 0.0f;
    const std::pair<const char*, float*> numbers[] = {
        {"maxParticles", &maxParticles},         {"emissionRate", &s.emissionRate},
        {"duration", &s.duration},               {"lifespan", &s.lifespan},
        {"lifespanVariance", &s.lifespanVariance}, {"angle", &s.angle},
        {"angleVariance", &s.angleVariance},     {"speed", &s.speed},
        {"speedVariance", &s.speedVariance},     {"gravityX", &s.gravity.x},
        {"gravityY", &s.gravity.y},              {"sourceVarianceX", &s.sourceVariance.x},
        {"sourceVarianceY", &s.sourceVariance.y}, {"startSize", &s.startSize},
        {"startSizeVariance", &s.startSizeVariance}, {"endSize", &s.endSize},
        {"additive", &additive},
    };
    const std::pair<const char*, float*> colours[] = {
        {"startColor", s.startColor}, {"startColorVariance", s.startColorVariance}, {"endColor", s.endColor}};
    try {
        if (const std::string* picture = text("picture")) s.picture = *picture;
        for (const auto& [key, out] : numbers)
            if (const std::string* v = text(key)) *out = std::stof(*v);
        for (const auto& [key, out] : colours) {
            if (const std::string* v = text(key)) {
                std::istringstream in(*v);
                for (int i = 0; i < 4; ++i) in >> out[i];
            }
        }
        s.maxParticles = static_cast<int>(maxParticles);
        s.additive = additive != 0;
    } catch (const std::exception&) {
        // stof throws when no number can be read or it is out of range. Fields converted before
        // that stay changed in s; create then drops its s unused.
        error = "a value is not a number";
        return false;
    }
    return true;
}

// Until settings are given the system emits nothing, so a missing file shows nothing.
ParticleSystem::ParticleSystem() : rng_(0x5EED) {
    setAnchorPoint({0.5f, 0.5f});
    settings_.emissionRate = 0;
}

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    auto ps = make<ParticleSystem>();
    ps->file_ = file;
    auto path = Assets::particlePath(file);
    if (path.empty()) return ps;
    ParticleSettings s;
    std::string error;
    if (loadParticleSettings(path.string(), s, error)) {
        ps->setSettings(s);
    } else {
        warnOnce("particle file " + quote(path) + ": " + error);
    }
    return ps;
}

void ParticleSystem::setSettings(const ParticleSettings& s) {
    // New settings start a fresh run: live particles vanish and the duration counts from zero
    // again.
    settings_ = s;
    image_ = Assets::picture(s.picture);
    particles_.clear();
    emitCarry_ = 0;
    elapsed_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // schedule replaces an existing key, so entering a scene again does not leave two timers
    // advancing the particles at double speed.
    schedule([this](float dt) { update(dt); }, "particles.update");
}

float ParticleSystem::vary(float base, float variance) {
    return base + variance * uniformFloat(rng_, -1.0f, 1.0f);
}

void ParticleSystem::emit() {
    const auto& s = settings_;
    Particle p;
    p.pos = {vary(0, s.sourceVariance.x), vary(0, s.sourceVariance.y)};
    float angle = vary(s.angle, s.angleVariance) * 3.14159265f / 180.0f;
    float speed = vary(s.speed, s.speedVariance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The floor keeps life above zero however large the variance is, as draw divides by it.
    p.life = std::max(0.05f, vary(s.lifespan, s.lifespanVariance));
    p.size = std::max(0.0f, vary(s.startSize, s.startSizeVariance));
    p.endSize = s.endSize;
    for (int i = 0; i < 4; ++i) {
        p.color[i] = std::clamp(vary(s.startColor[i], s.startColorVariance[i]), 0.0f, 1.0f);
        p.endColor[i] = s.endColor[i];
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    elapsed_ += dt;
    // A negative duration emits for ever. Once a duration has run out, particles already alive
    // still move and age to their end.
    bool emitting = settings_.duration < 0 || elapsed_ < settings_.duration;
    if (emitting && settings_.emissionRate > 0) {
        // The fraction left over carries to the next call: at 50 per second and dt 0.05 the first
        // call adds 2.5 and emits 2, the next reaches 3.0 and emits 3.
        emitCarry_ += dt * settings_.emissionRate;
        while (emitCarry_ >= 1 && static_cast<int>(particles_.size()) < settings_.maxParticles) {
            emit();
            emitCarry_ -= 1;
        }
        // While the system is full the carry would keep growing; the cap stops a burst of overdue
        // particles once places become free.
        emitCarry_ = std::min(emitCarry_, 1.0f);
    }
    for (auto& p : particles_) {
        p.age += dt;
        // The position uses the velocity just updated, so the order matters. Particles emitted in
        // this same call take the step too.
        p.velocity = p.velocity + settings_.gravity * dt;
        p.pos = p.pos + p.velocity * dt;
    }
    // Removing at age >= life keeps the blend factor in draw below 1.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world, uint8_t opacity) {
    if (!image_ || opacity == 0) return;
    for (const auto& p : particles_) {
        // Runs from 0 at birth towards 1 at death: a size going from 10 to 2 is 8 at t = 0.25.
        float t = p.age / p.life;
        float size = p.size + (p.endSize - p.size) * t;
        float half = size * 0.5f;
        float c[4];
        for (int i = 0; i < 4; ++i) c[i] = p.color[i] + (p.endColor[i] - p.color[i]) * t;
        Quad q;
        q.corners[0] = world.apply({p.pos.x - half, p.pos.y - half});
        q.corners[1] = world.apply({p.pos.x + half, p.pos.y - half});
        q.corners[2] = world.apply({p.pos.x + half, p.pos.y + half});
        q.corners[3] = world.apply({p.pos.x - half, p.pos.y + half});
        // Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 128. For alpha, 0.5 at
        // node opacity 128 gives 64.
        auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        renderer.drawImage(*image_, q, {byte(c[0]), byte(c[1]), byte(c[2])}, byte(c[3] * opacity / 255.0f),
                           settings_.additive);
    }
}

}  // namespace engine
