/*
 * Turns the text of a particle description into a checked ParticleConfig and runs an emitter from
 * it. Loading parses the file or falls back to a built-in look, takes hold of the texture and
 * starts the emitter; entering the scene then schedules update. Each update ages the live
 * particles first, emits new ones while the emitter is active, and last of all may remove the node
 * from its parent. Every random value comes from one generator state, so the number and order of
 * the draws decide what an effect looks like.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/base/StringFormat.h"
#include "engine/render/Texture.h"

namespace eng {

// ---- the description ----------------------------------------------------------

namespace {

// How far a designer's value may reach before it is taken for damage: wide enough
// for every effect a designer would make, narrow enough that the simulation's
// arithmetic and the casts to whole numbers stay defined.
constexpr double kMostDistance = 1e5;   // points, points per second (squared)
constexpr double kMostSeconds = 1e4;
constexpr double kMostDegrees = 1e5;
constexpr double kMostColour = 1e3;     // colours are clamped to [0, 1] while drawing
// 65535 is small enough for a float to hold exactly, so blend factors survive the trip through the
// float locals in parseParticleConfig.
constexpr double kMostBlendFactor = 0xFFFF;

} // namespace

// Works from a table of keys: each number is read as a double, checked against its range and only
// then stored as a float. A wrong type or a non-finite number rejects the whole description, while
// a number out of range costs only that one key. Both `error` and `warnings` may be null.
std::unique_ptr<ParticleConfig> parseParticleConfig(const std::string& plistText, std::string* error,
                                                    std::vector<std::string>* warnings) {
    auto fail = [&](const std::string& message) -> std::unique_ptr<ParticleConfig> {
        if (error) *error = message;
        return nullptr;
    };
    std::string plistError;
    std::optional<PlistValue> root = parsePlist(plistText, &plistError);
    if (!root) return fail(plistError);
    if (!root->isDict()) return fail("the property list does not hold a dictionary");

    auto config = std::make_unique<ParticleConfig>();
    ParticleConfig& c = *config;
    // The table writes through float pointers, so the integer fields pass through these locals and
    // are cast back at the end. They start from the defaults, which is what an absent key leaves
    // in place.
    float maxParticles = float(c.maxParticles), emitterType = float(c.emitterType);
    float blendSource = float(c.blendSource), blendDestination = float(c.blendDestination);
    // One row per numeric key, with its destination and its inclusive range. A new float field
    // needs only a row here; an integer field also needs a local above and a cast below.
    const struct {
        const char* key;
        float* value;
        double lowest, highest;
    } numbers[] = {
        // Up to the limit the count is clamped below; far beyond it the file is damaged.
        {"maxParticles", &maxParticles, 0, 1e9},
        {"duration", &c.duration, -kMostSeconds, kMostSeconds},
        {"angle", &c.angle, -kMostDegrees, kMostDegrees},
        {"angleVariance", &c.angleVariance, -kMostDegrees, kMostDegrees},
        {"speed", &c.speed, -kMostDistance, kMostDistance},
        {"speedVariance", &c.speedVariance, -kMostDistance, kMostDistance},
        {"gravityx", &c.gravity.x, -kMostDistance, kMostDistance},
        {"gravityy", &c.gravity.y, -kMostDistance, kMostDistance},
        {"radialAcceleration", &c.radialAccel, -kMostDistance, kMostDistance},
        {"radialAccelVariance", &c.radialAccelVariance, -kMostDistance, kMostDistance},
        {"tangentialAcceleration", &c.tangentialAccel, -kMostDistance, kMostDistance},
        {"tangentialAccelVariance", &c.tangentialAccelVariance, -kMostDistance, kMostDistance},
        {"particleLifespan", &c.life, -kMostSeconds, kMostSeconds},
        {"particleLifespanVariance", &c.lifeVariance, -kMostSeconds, kMostSeconds},
        {"startParticleSize", &c.startSize, -kMostDistance, kMostDistance},
        {"startParticleSizeVariance", &c.startSizeVariance, -kMostDistance, kMostDistance},
        {"finishParticleSize", &c.endSize, -kMostDistance, kMostDistance},
        {"finishParticleSizeVariance", &c.endSizeVariance, -kMostDistance, kMostDistance},
        {"startColorRed", &c.startColor.r, -kMostColour, kMostColour},
        {"startColorGreen", &c.startColor.g, -kMostColour, kMostColour},
        {"startColorBlue", &c.startColor.b, -kMostColour, kMostColour},
        {"startColorAlpha", &c.startColor.a, -kMostColour, kMostColour},
        {"startColorVarianceRed", &c.startColorVariance.r, -kMostColour, kMostColour},
        {"startColorVarianceGreen", &c.startColorVariance.g, -kMostColour, kMostColour},
        {"startColorVarianceBlue", &c.startColorVariance.b, -kMostColour, kMostColour},
        {"startColorVarianceAlpha", &c.startColorVariance.a, -kMostColour, kMostColour},
        {"finishColorRed", &c.endColor.r, -kMostColour, kMostColour},
        {"finishColorGreen", &c.endColor.g, -kMostColour, kMostColour},
        {"finishColorBlue", &c.endColor.b, -kMostColour, kMostColour},
        {"finishColorAlpha", &c.endColor.a, -kMostColour, kMostColour},
        {"finishColorVarianceRed", &c.endColorVariance.r, -kMostColour, kMostColour},
        {"finishColorVarianceGreen", &c.endColorVariance.g, -kMostColour, kMostColour},
        {"finishColorVarianceBlue", &c.endColorVariance.b, -kMostColour, kMostColour},
        {"finishColorVarianceAlpha", &c.endColorVariance.a, -kMostColour, kMostColour},
        {"sourcePositionVariancex", &c.sourcePositionVariance.x, -kMostDistance, kMostDistance},
        {"sourcePositionVariancey", &c.sourcePositionVariance.y, -kMostDistance, kMostDistance},
        {"rotationStart", &c.startSpin, -kMostDegrees, kMostDegrees},
        {"rotationStartVariance", &c.startSpinVariance, -kMostDegrees, kMostDegrees},
        {"rotationEnd", &c.endSpin, -kMostDegrees, kMostDegrees},
        {"rotationEndVariance", &c.endSpinVariance, -kMostDegrees, kMostDegrees},
        {"blendFuncSource", &blendSource, 0, kMostBlendFactor},
        {"blendFuncDestination", &blendDestination, 0, kMostBlendFactor},
        {"emitterType", &emitterType, 0, 1},
    };
    for (const auto& entry : numbers) {
        const PlistValue* value = root->find(entry.key);
        if (!value) continue;
        std::optional<double> number = value->number();
        // The finite test has to come before the range test: NaN compares false both ways and
        // would pass as in range.
        if (!number || !std::isfinite(*number)) return fail(std::string("\"") + entry.key + "\" is not a number");
        // The destination still holds its default here, which is what the warning reports. A speed
        // of 200000 lies above 100000, so the emitter keeps 100.
        if (*number < entry.lowest || *number > entry.highest) {
            if (warnings)
                warnings->push_back(formatString("\"%s\" is %.10g, outside %g to %g; using %g", entry.key, *number,
                                                 entry.lowest, entry.highest, double(*entry.value)));
            continue;
        }
        *entry.value = float(*number);
    }
    if (const PlistValue* texture = root->find("textureFileName")) {
        if (texture->type() != PlistValue::Type::String) return fail("\"textureFileName\" is not a string");
        c.textureFileName = texture->text();
    }

    // Values that would stall or flood the simulation are brought into range; every
    // number here has passed its range check, so the casts are defined.
    c.maxParticles = int(std::clamp(maxParticles, 0.0f, float(kMaxParticlesLimit)));
    // Any negative duration means forever, as update limits the emission only when the duration is
    // 0 or more.
    if (c.duration < 0) c.duration = -1;
    // A life of 0 is allowed: emissionRate then gives maxParticles per second, and the variance
    // may still give single particles some life.
    c.life = std::max(0.0f, c.life);
    c.lifeVariance = std::fabs(c.lifeVariance);
    // The casts drop fractions, so an emitterType of 0.5 becomes 0.
    c.blendSource = int(blendSource);
    c.blendDestination = int(blendDestination);
    c.emitterType = int(emitterType);
    return config;
}

// With these numbers particles leave in all directions (90 ± 180 degrees) at 30 to 50 points per
// second and live 0.4 to 0.8 seconds. The rate is 20 / 0.6, about 33 per second. No texture is
// named, so applyConfig loads none.
ParticleConfig fallbackParticleConfig() {
    ParticleConfig c;
    c.maxParticles = 20;
    c.duration = -1;
    c.angle = 90;
    c.angleVariance = 180;
    c.speed = 40;
    c.speedVariance = 10;
    c.life = 0.6f;
    c.lifeVariance = 0.2f;
    c.startSize = 12;
    c.startSizeVariance = 4;
    c.endSize = 2;
    c.startColor = {1, 1, 1, 1};
    c.endColor = {1, 1, 1, 0};
    return c;
}

// ---- the emitter --------------------------------------------------------------

namespace {

// Tolerance in seconds for rounding in the summed frame times, so that an emission or an ending
// due in this frame does not slip to the next.
constexpr double kTimeSlack = 1e-6;

// Hashes the name byte by byte; the multiplication wraps modulo 2^64 by design. Reading the bytes
// as unsigned keeps the seed the same whether plain char is signed or not.
uint64_t seedFromName(const std::string& name) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

} // namespace

// The result of initWithFile needs no check, as it is true even when the fallback is used. The new
// object is autoreleased, so a caller that wants to keep it must retain it or add it to a parent.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    system->initWithFile(plistFile);
    system->autorelease();
    return system;
}

// Gives back the reference taken in applyConfig.
ParticleSystem::~ParticleSystem() {
    if (texture_) texture_->release();
}

// The file name is stored first because applyConfig resolves a relative texture name against it.
// Seeding happens here and not in resetSystem, so a restart goes on with the random sequence.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    randomState_ = seedFromName(plistFile);
    std::unique_ptr<ParticleConfig> config;
    // A missing file is logged by the file lookup itself.
    if (std::optional<std::string> text = FileUtils::getInstance().getStringFromFile(plistFile)) {
        std::string error;
        std::vector<std::string> warnings;
        config = parseParticleConfig(*text, &error, &warnings);
        // Warnings are logged even when parsing failed, since some may have been collected before
        // the bad key was reached.
        for (const std::string& warning : warnings)
            logPrint(LogPriority::Warn, kEngineLogTag, "particle description \"%s\": %s", plistFile.c_str(),
                     warning.c_str());
        if (!config)
            logPrint(LogPriority::Warn, kEngineLogTag, "particle description \"%s\" is malformed: %s; using a default emitter",
                     plistFile.c_str(), error.c_str());
        else if (config->emitterType != 0)
            logPrint(LogPriority::Warn, kEngineLogTag, "particle description \"%s\" asks for radius mode; run as gravity mode",
                     plistFile.c_str());
    }
    // The config is null for both a missing and a malformed file, and the two end up with the same
    // fallback.
    applyConfig(config ? *config : fallbackParticleConfig());
    resetSystem();
    return true;
}

void ParticleSystem::applyConfig(const ParticleConfig& config) {
    config_ = config;
    Texture2D* texture = nullptr;
    if (!config_.textureFileName.empty()) {
        const std::string& name = config_.textureFileName;
        // A name starting with a slash is used as it stands; any other is looked up beside the
        // description file.
        texture = TextureCache::getInstance().addImage(name.front() == '/' ? name : folderOfContentName(file_) + name);
        texture->retain();
    }
    // The old texture is released after the new one is retained, so if both are the same object
    // its count cannot touch zero in between.
    if (texture_) texture_->release();
    texture_ = texture;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Live particles go on, because update steps them whether or not the emitter is active. Clearing
// the counter drops the time saved towards the next particle.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

// The random state is left alone, so a second run differs from the first; call setRandomSeed as
// well to repeat it.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Each call moves the state on by one fixed step and mixes a copy of it, so equal seeds and equal
// numbers of calls give equal values.
float ParticleSystem::random11() {
    // splitmix64: small, fast and the same on every machine.
    uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits divided by 2^23 run from 0 to just under 2. A value of 0 gives -1 and 2^23
    // gives 0; a float holds each result exactly, so none rounds up to 1.
    return float(double(z >> 40) / double(1ull << 23) - 1.0);  // 24 bits onto [-1, 1)
}

// Draws the start and end values of one particle and turns their differences into rates per
// second. Moving, adding or skipping a random11 call changes every later particle. Brace lists
// evaluate from left to right, so the order of the draws inside them is fixed too.
void ParticleSystem::emitOne() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeLeft = std::max(0.0f, c.life + c.lifeVariance * random11());
    p.position = {c.sourcePositionVariance.x * random11(), c.sourcePositionVariance.y * random11()};

    // Degrees, anticlockwise from the x axis: 90 gives a cosine of 0 and a sine of 1, so the
    // particle goes up.
    float angle = (c.angle + c.angleVariance * random11()) * float(M_PI) / 180.0f;
    float speed = c.speed + c.speedVariance * random11();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAccel = c.radialAccel + c.radialAccelVariance * random11();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random11();

    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    // With the -1 marker the size stays constant and the end variance is not drawn, so such an
    // emitter uses one draw fewer per particle.
    float endSize = c.endSize == kParticleSizeSameAsStart ? p.size
                                                          : std::max(0.0f, c.endSize + c.endSizeVariance * random11());
    p.color = {clamp01(c.startColor.r + c.startColorVariance.r * random11()),
               clamp01(c.startColor.g + c.startColorVariance.g * random11()),
               clamp01(c.startColor.b + c.startColorVariance.b * random11()),
               clamp01(c.startColor.a + c.startColorVariance.a * random11())};
    Color4F end = {clamp01(c.endColor.r + c.endColorVariance.r * random11()),
                   clamp01(c.endColor.g + c.endColorVariance.g * random11()),
                   clamp01(c.endColor.b + c.endColorVariance.b * random11()),
                   clamp01(c.endColor.a + c.endColorVariance.a * random11())};
    p.rotation = c.startSpin + c.startSpinVariance * random11();
    float endSpin = c.endSpin + c.endSpinVariance * random11();

    // A particle with no life is drawn for no frame; the draws above still keep the sequence.
    if (p.timeLeft <= 0) return;
    // Must follow the test above, which rules out a division by zero. A size going from 16 to 4
    // over 2 seconds changes by -6 per second.
    float perSecond = 1.0f / p.timeLeft;
    p.sizeDelta = (endSize - p.size) * perSecond;
    p.colorDelta = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                    (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};
    p.rotationDelta = (endSpin - p.rotation) * perSecond;
    particles_.push_back(p);
}

// Moves every live particle on by dt and then drops the expired ones in a single pass, keeping the
// survivors in order.
void ParticleSystem::stepParticles(float dt) {
    const Vec2 gravity = config_.gravity;
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) continue;
        // Radial pushes away from the source, tangential turns a quarter anticlockwise from it.
        Vec2 radial;
        // A particle exactly on the source has no direction, so `radial` stays zero and only
        // gravity acts on it.
        float length = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
        if (length > 0) radial = p.position / length;
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity;
        // The position uses the velocity just updated. From rest, with gravity -100 and dt 0.1,
        // the velocity becomes -10 and the particle moves by -1 in the same step.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
                   clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.timeLeft <= 0; }),
                     particles_.end());
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    // Stepping comes before emitting, so a new particle keeps its start values for the frame it is
    // born in.
    stepParticles(dt);

    if (active_) {
        // Only the part of the frame before the duration runs out emits.
        double emitTime = dt;
        bool endsNow = false;
        if (config_.duration >= 0) {
            double left = double(config_.duration) - elapsed_;
            // With a duration of 1, 0.95 elapsed and a dt of 0.1, only 0.05 is left: that much
            // time emits and the emitter then stops.
            if (left <= double(dt) + kTimeSlack) {
                emitTime = std::max(0.0, left);
                endsNow = true;
            }
        }
        elapsed_ += emitTime;
        float rate = config_.emissionRate();
        size_t capacity = size_t(std::max(0, config_.maxParticles));
        if (rate > 0 && particles_.size() < capacity) {
            double interval = 1.0 / rate;
            emitCounter_ += emitTime;
            // At 10 particles per second the interval is 0.1, so a counter of 0.05 plus a dt of
            // 0.25 emits three. The counter falls even when emitOne adds nothing, so a particle
            // without life still uses up its turn.
            while (particles_.size() < capacity && emitCounter_ >= interval - kTimeSlack) {
                emitOne();
                emitCounter_ -= interval;
            }
            // A full emitter does not save up a burst for later.
            if (particles_.size() >= capacity) emitCounter_ = std::min(emitCounter_, interval);
        }
        // Stopping waits until the last stretch of time has emitted, because stopSystem clears the
        // counter.
        if (endsNow) stopSystem();
    }

    // Keep this last: leaving the parent may release the final reference to this object, so no
    // member may be touched afterwards. It applies equally after a call to stopSystem, once the
    // live particles have run out.
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) removeFromParent();
}

} // namespace eng
