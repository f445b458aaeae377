#pragma once
// A particle emitter described by a particle description file (an XML property
// list with the usual particle-designer keys). The emitter runs while it is
// part of the running scene: it emits for its duration (or forever with -1),
// then stops; stopSystem stops emitting and lets the live particles finish;
// resetSystem starts it over in place. Particles are simulated in the emitter's
// own frame, so moving the emitter moves them.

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
    std::string textureFileName;
    // Particles per second: maxParticles / life.
    float emissionRate() const { return life > 0 ? float(maxParticles) / life : float(maxParticles); }
};

// Parses a description; nullopt (and an error text) when it is not a usable property list.
std::unique_ptr<ParticleConfig> parseParticleConfig(const std::string& plistText, std::string* error);

struct Particle {
    Vec2 position;   // in the emitter's frame
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;
    Color4F color, colorDelta;
    float timeLeft = 0;
};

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

    const std::string& getFileName() const { return file_; }
    const ParticleConfig& getConfig() const { return config_; }
    Texture2D* getTexture() const { return texture_; }
    const std::vector<Particle>& getParticles() const { return particles_; }
    size_t getParticleCount() const { return particles_.size(); }

    void onEnter() override;
    void update(float dt) override;

protected:
    ~ParticleSystem() override;

private:
    void emitOne();
    float random11();  // uniform in [-1, 1]

    std::string file_;
    ParticleConfig config_;
    Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    uint64_t randomState_ = 0;
};

} // namespace eng
