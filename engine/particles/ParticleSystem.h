#pragma once
// A particle emitter described by a particle description file (an XML property
// list with the usual particle-designer keys). An emitter is active from the
// moment it is made: it emits for its duration (or forever with -1), then stops;
// stopSystem stops emitting and lets the live particles finish; resetSystem drops
// the live particles and starts it over in place. Time only passes for it while it
// is part of the running scene. Particles are simulated in the emitter's own
// frame (gravity mode), so moving the emitter moves them. The draws come from a
// generator of the emitter's own, seeded from the file name, so the same play
// gives the same particles.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

// The values of a particle description.
struct ParticleConfig {
    int maxParticles = 100;
    float duration = -1;  // seconds; -1 forever
    float angle = 90, angleVariance = 0;
    float speed = 100, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    float life = 1, lifeVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = 16, endSizeVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F endColor, endColorVariance{0, 0, 0, 0};
    Vec2 sourcePositionVariance;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    int blendSource = 770, blendDestination = 771;
    int emitterType = 0;  // 0 gravity; 1 (radius mode) is run as gravity
    std::string textureFileName;
    // Particles per second: maxParticles / life.
    float emissionRate() const { return life > 0 ? float(maxParticles) / life : float(maxParticles); }
};

// Parses a description; nullptr (and an error text) when it is not a usable property
// list or a value has the wrong type. Absent keys keep the defaults above; so does a
// number far outside what its key can mean, with a line for `warnings` naming the
// key and the value.
std::unique_ptr<ParticleConfig> parseParticleConfig(const std::string& plistText, std::string* error,
                                                    std::vector<std::string>* warnings = nullptr);

// The look of an emitter whose description could not be read: a small, short-lived
// white puff that fades out, running forever (so it behaves like the usual emitters).
ParticleConfig fallbackParticleConfig();

// No description may ask for more live particles than this.
inline constexpr int kMaxParticlesLimit = 5000;

struct Particle {
    Vec2 position;   // in the emitter's frame
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;
    Color4F color, colorDelta;
    float timeLeft = 0;
};

// An end size of -1 in a description means "the same as the start size".
inline constexpr float kParticleSizeSameAsStart = -1;

class ParticleSystem : public Node {
public:
    // A missing or malformed file is logged and gives an emitter with a small
    // default look, so the effect is still seen.
    static ParticleSystem* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);
    const char* typeName() const override { return "Particles"; }

    void stopSystem();
    void resetSystem();
    // Emitting now (true from reset until stopped or the duration ran out).
    bool isActive() const { return active_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    // Restarts the generator (tests use it to compare runs).
    void setRandomSeed(uint64_t seed) { randomState_ = seed; }
    // Seconds emitted since creation or the last reset.
    float getElapsed() const { return float(elapsed_); }

    const std::string& getFileName() const { return file_; }
    const ParticleConfig& getConfig() const { return config_; }
    // The particle picture; nullptr when the description names none (draw plain squares).
    Texture2D* getTexture() const { return texture_; }
    const std::vector<Particle>& getParticles() const { return particles_; }
    size_t getParticleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;

protected:
    ~ParticleSystem() override;

private:
    void applyConfig(const ParticleConfig& config);
    void emitOne();
    void stepParticles(float dt);
    float random11();  // uniform in [-1, 1]

    std::string file_;
    ParticleConfig config_;
    Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    double elapsed_ = 0;
    double emitCounter_ = 0;
    uint64_t randomState_ = 0;
};

} // namespace eng
