#pragma once
// Where the kitchen puts things: points of the 1024 x 768 composition centred in
// the visible area (Kitchen::base) unless a name says otherwise, and the
// distances the steps keep between a finger and what it drags.

#include <array>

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

// ---- sink ---------------------------------------------------------------------

constexpr Vec2 kSinkZoneAt{455, 429};
constexpr Vec2 kBasinFromCentre{0, -80};
constexpr Vec2 kWaterAt{500, 360};
constexpr Vec2 kGrimeAt{512, 359};
constexpr Vec2 kOldFaucetAt{290, 411};
constexpr Vec2 kNewFaucetAt{730, 409};
constexpr Vec2 kValveAt{707, 149};
constexpr Vec2 kDishesAt{500, 260};
constexpr Vec2 kDripFromFaucet{10, 0};
constexpr Vec2 kDripFalls{0, -100};
constexpr Vec2 kTapBoxAt{836, 243};
// The dishes rock in the water: a dip at (540, 200), then back to (500, 200).
constexpr Vec2 kDishesRockTo{540, 200};
constexpr Vec2 kDishesRockBack{500, 200};
constexpr float kDishesGoneY = -500;  // absolute
constexpr Vec2 kNewFaucetOnOld{5, 25};

// ---- cooker hood ----------------------------------------------------------------

constexpr Vec2 kChimneyZoneAt{603, 588};
constexpr Vec2 kFuseBoxAt{262, 490};
constexpr Vec2 kPlugBoardAt{755, 242};
constexpr Vec2 kWiresWaitAt{837, 400};
// In plugging order: wire 1, 4, 3, 2.
constexpr std::array<const char*, 4> kWirePictures = {"Wire1.png", "Wire4.png", "Wire3.png", "Wire2.png"};
constexpr std::array<int, 4> kWireStartTags = {0, 2, 3, 4};
constexpr std::array<Vec2, 4> kSocketAt = {{{537, 360}, {511, 340}, {500, 324}, {487, 310}}};
constexpr uint8_t kSocketOpacity = 120;

// ---- oven -------------------------------------------------------------------------

constexpr Vec2 kOvenZoneAt{323, 415};
constexpr Vec2 kPotAt{810, 512};  // the pot, the tray, the steamer and its box all wait here
constexpr Vec2 kBurntTrayFromCentre{65, -110};
constexpr Vec2 kLidFromPot{-5, 55};
constexpr Vec2 kOvenGreaseFromCentre{5, -5};
constexpr Vec2 kSteamHeadAt{775, 696};
// The pot and its lid go down past the burnt tray, which follows them.
constexpr Vec2 kPotDownFromCentre{65, -220};
constexpr Vec2 kLidDownFromCentre{60, -165};
constexpr float kOutOfSight = 1024;  // how far below the burnt tray they leave
// The steamer: its head above the finger, its scrub box at the head's nozzle.
constexpr Vec2 kSteamHeadFromFinger{-35, 184};
constexpr Vec2 kSteamBoxOnPick{0, 184};
constexpr Vec2 kSteamBoxFromFinger{-51, 291};

} // namespace kitchen
