/*
 * Loads the particle file for a burst, hangs it on the parent and stops it in the same call.
 */
#include "frame/Bursts.h"

#include "engine/particles/ParticleSystem.h"

eng::ParticleSystem* addBurst(eng::Node* parent, Burst burst, int z) {
    eng::ParticleSystem* system = eng::ParticleSystem::create(
        burst == Burst::ToolComplete ? "toolComplete.plist" : "PhaseCompleteParticle.plist");
    parent->addChild(system, z);
    system->stopSystem();
    return system;
}
