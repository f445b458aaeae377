// Particle descriptions: whatever the file says, the emitter's values are in range.

#include <cmath>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "tests/fuzz/FuzzTarget.h"

SCRUB_FUZZ_TARGET(particles) {
    // The size is given, so zero bytes inside the input reach the parser too.
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> warnings;
    std::unique_ptr<eng::ParticleConfig> config = eng::parseParticleConfig(text, &error, &warnings);
    // A refused text is a valid outcome. The error and the warnings are collected but not judged
    // here.
    if (!config) return;
    const eng::ParticleConfig& c = *config;
    SCRUB_FUZZ_CHECK(c.maxParticles >= 0 && c.maxParticles <= eng::kMaxParticlesLimit, "the particle count");
    SCRUB_FUZZ_CHECK(c.emitterType == 0 || c.emitterType == 1, "the emitter type");
    SCRUB_FUZZ_CHECK(c.blendSource >= 0 && c.blendSource <= 0xFFFF, "the blend source");
    SCRUB_FUZZ_CHECK(c.blendDestination >= 0 && c.blendDestination <= 0xFFFF, "the blend destination");
    // The emission rate comes from a method rather than a field, so it is checked along with the
    // values that were read.
    const float numbers[] = {c.duration, c.angle, c.speed, c.gravity.x, c.gravity.y, c.life, c.lifeVariance,
                             c.startSize, c.endSize, c.startColor.r, c.endColor.a, c.startSpin, c.endSpin,
                             c.emissionRate()};
    // isfinite refuses both infinities and NaN, which a plain range check could let through in
    // part: infinity >= 0 is true.
    for (float n : numbers) SCRUB_FUZZ_CHECK(std::isfinite(n), "a finite value");
    SCRUB_FUZZ_CHECK(c.life >= 0, "a life of no less than 0");
}
