#pragma once
// Steps shared by the rooms of the house that open close-up views on their own
// layer (the bathroom's fixtures, the kitchen's appliances). Each is a small free
// function on the nodes it is handed; the room keeps its own state and decides
// when a step may run (its tags and touch_state).
//
//   - touches(): the finger-down hit test. A node at scale 0 (parked, hidden, or a
//     view that is not open) has a box shrunk to a point and is never hit.
//   - rubOut() / rubIn(): one move event with contact on a patch that fades away
//     (the rub of RubStep.h: -2, finished at 1) or one that fades in (+2,
//     finished at 252, then 255).
//   - pulseForever(): the target marker's endless pulse between two scales.
//   - dragOntoTarget(): a held tool follows the finger and snaps onto the marker
//     once their boxes meet.
//   - showNow/hideNow, showAfter/hideAfter: views are opened by scaling their
//     sprites to 1 and closed by scaling them to 0, often after a delay.
//   - pointArrowAt(): the hint arrow that bounces over the next thing to tap.
//   - TapZone / openTapped(): a fixture or invisible zone that opens a view when
//     tapped and its gate is open.

#include <functional>
#include <initializer_list>
#include <cstdint>

#include "engine/math/Geometry.h"
#include "venues/cleaning/RubStep.h"

namespace eng {
class Node;
}

namespace roomsteps {

// ---- hit test ---------------------------------------------------------------

// True when `at` (in the node's parent's space) lies in the node's box (edges
// inside) and the node is not scaled to 0 on either axis.
bool touches(const eng::Node* node, eng::Vec2 at);

// ---- rubbing ----------------------------------------------------------------

using cleaning::Rub;

inline constexpr int kRubStep = 2;
inline constexpr uint8_t kRubInDone = 252;

// One contact event on a patch being rubbed away: above 1 it loses 2; at exactly
// 1 it is finished (the caller does what finishing means for it). From 255 that
// is 127 steps, then the finishing event.
inline Rub rubOut(eng::Node* patch) { return cleaning::stepOpacity(*patch, cleaning::kRubStep); }

// One contact event on a patch being rubbed in: below 251 it gains 2; the event
// that brings it to 252 sets it to 255 and finishes it. A patch starting at an
// even opacity always gets there (from 0: 126 events); 251 and 253..255 never
// finish and never change.
Rub rubIn(eng::Node* patch);

// ---- the target marker --------------------------------------------------------

// Forever: scale to `first` in 1 s, then to `second` in 1 s. The marker's other
// actions are not stopped here: a caller that restarts the pulse stops them first.
void pulseForever(eng::Node* marker, float first, float second);

// The held tool goes to the finger; when its box meets the target's box it is
// put on the target's position and true is returned (the caller finishes the step).
bool dragOntoTarget(eng::Node* tool, const eng::Node* target, eng::Vec2 finger);

// ---- opening and closing views -------------------------------------------------

void showNow(std::initializer_list<eng::Node*> nodes);
void hideNow(std::initializer_list<eng::Node*> nodes);
// Wait `seconds`, then scale to 1 (show) or 0 (hide) in 0 s. Null nodes are skipped.
void showAfter(float seconds, std::initializer_list<eng::Node*> nodes);
void hideAfter(float seconds, std::initializer_list<eng::Node*> nodes);

// The hint arrow over the next thing to do: its running actions are stopped (so it
// never runs two bounces), it is made visible, waits `delay`, takes scale 0.5 and
// then forever moves to `at` in 0 s and jumps in place (1 s, height 20, 2 jumps).
void pointArrowAt(eng::Node* arrow, eng::Vec2 at, float delay);

// A sprite that opens a view when tapped while its gate is open.
struct TapZone {
    eng::Node* zone = nullptr;
    std::function<bool()> gate;   // empty: always open
    std::function<void()> open;
};

// Runs the zone's opening when `at` touches it and its gate is open; true if it did.
bool openTapped(const TapZone& zone, eng::Vec2 at);

} // namespace roomsteps
