#pragma once
// Where the kitchen's room view puts things: points of the 1024 x 768
// composition centred in the visible area (Kitchen::base) unless a name says
// otherwise, and the distances the steps keep between a finger and what it
// drags. The close-ups keep theirs, measured the same way, in their own files.

#include <array>
#include <cstdint>

#include "engine/math/Geometry.h"

namespace kitchen {

using eng::Vec2;

// ---- room view ------------------------------------------------------------------

constexpr Vec2 kOvenFrontFromCentre{-222, 0};  // "Kitchen_6.png"
// "Kitchen_7.png" .. 16: the wall oven's knobs and clock. The clock (8) keeps an
// absolute height of 452 whatever the screen.
struct Decoration {
    int number;
    Vec2 at;
    bool absoluteY = false;
};
constexpr std::array<Decoration, 10> kDecorations = {{
    {7, {298, 391}},
    {8, {317, 452}, true},
    {9, {330, 391}},
    {10, {360, 391}},
    {11, {300, 370}},
    {12, {330, 370}},
    {13, {360, 370}},
    {14, {300, 340}},
    {15, {330, 340}},
    {16, {360, 340}},
}};

// Grease spots "Kitchen_100.png" .. 109; the foam 301 .. 310 grows on the same spots.
constexpr std::array<Vec2, 10> kGreaseAt = {{
    {735, 575}, {815, 567}, {101, 269}, {140, 287}, {194, 319},
    {461, 567}, {126, 555}, {209, 578}, {843, 310}, {585, 487},
}};
constexpr int kFirstGrease = 100;
constexpr int kFirstFoam = 301;

// Mud "Kitchen_200.png" .. 203.
constexpr std::array<Vec2, 4> kMudAt = {{{173, 175}, {567, 136}, {669, 169}, {418, 237}}};
constexpr int kFirstMud = 200;

// The spray bottle stops beside each spot, and its spray lands on the spot.
constexpr Vec2 kSprayStopFromSpot{150, -40};
constexpr Vec2 kSprayLandsFromSpot{110, 60};
constexpr float kTourLegSeconds = 1;   // a wait, then a move, per spot
constexpr float kToolsAfterTour = 20;  // the sponge and the arrows wait this long after the drop
constexpr float kArrowsAfterFoam = 20;
constexpr float kArrowDelay = 2;       // arrows come back this long after a tool is let go
constexpr float kArrowToNextView = 4;  // arrow 0 points at the next zone this long after a view
constexpr Vec2 kArrowAbove{0, 50};     // arrows bounce this far above what they point at
constexpr float kBrushBoxDrop = 140;   // the brush's scrub box sits below the finger

// ---- close-ups ------------------------------------------------------------------
// Each close-up's own positions stand in its file (KitchenSink.cpp, KitchenChimney.cpp,
// KitchenOven.cpp).

// A socket waiting for its part (a wire of the hood, the oven's tray) shows this see-through.
constexpr uint8_t kSocketOpacity = 120;

} // namespace kitchen
