#pragma once
// The two bursts the places play: the tool-complete burst when a tool's work is
// done (and the decorations' choice), the phase-complete burst over a place's
// end. Each waits stopped on its layer until it is played.

namespace eng {
class Node;
class ParticleSystem;
}

enum class Burst { ToolComplete, PhaseComplete };

// The burst added to `parent` at `z`, stopped.
eng::ParticleSystem* addBurst(eng::Node* parent, Burst burst, int z);
