#pragma once
// Small steps the kitchen's phases are made of.

#include <cstdint>

#include "engine/math/Geometry.h"

namespace eng {
class Node;
class Sprite;
}

namespace kitchen {

// A tap on `node` at `at` (layer coordinates). A node scaled to 0 is waiting out
// of sight, and its box has shrunk to a point: it is never hit.
bool hits(const eng::Node* node, eng::Vec2 at);
// The two boxes meet (edges count).
bool meets(const eng::Node* a, const eng::Node* b);

enum class Rub { Nothing, Step, Finished };
// One move over a patch that fades away: 2 off while above 1; at 1 it is finished.
Rub rubOut(eng::Sprite* patch);
// One move over a sprite that fades in: 2 on while below 251; at 252 it is set
// to 255 and finished (a sprite that starts at 0 passes 250 and 252).
Rub rubIn(eng::Sprite* sprite);

// Wait, then scale to 0 (hide) or to 1 (show) at once.
void hideAfter(eng::Node* node, float seconds);
void showAfter(eng::Node* node, float seconds);
// Forever: 1 s to `to`, 1 s back to `back`.
void pulse(eng::Node* node, float to, float back);

} // namespace kitchen
