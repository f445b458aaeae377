#pragma once
// The bathtub close-up (pour, brush, fill, drain): its sprites and the codes its tools are held under.

#include "venues/cleaning/CloseUps.h"

class BathRoom;

namespace bath {
// What touch_state holds while a bathtub tool is in the finger.
enum TubCode : int {
    kTubBottle = 50,
    kTubBrush = 51,
};

struct Tub {
    eng::Sprite* background = nullptr;
    eng::Sprite* tub = nullptr;                  // bathtub sprite 1
    eng::Sprite* grime = nullptr;                // bathtub sprite 2
    eng::Sprite* hair = nullptr;                 // bathtub sprite 3
    eng::Sprite* liquid = nullptr;               // bathtub sprite 5
    eng::Sprite* foam = nullptr;                 // bathtub sprite 10
    eng::Sprite* tap = nullptr;                  // bathtub sprite 6
    eng::Sprite* water = nullptr;                // bathtub sprite 11
    eng::Sprite* markerA = nullptr;              // its tag 1 = bathtub done
    eng::Sprite* markerB = nullptr;
    eng::Sprite* bottle = nullptr;               // code 50
    eng::Sprite* brush = nullptr;                // code 51
};
} // namespace bath

// Adds the bathtub's sprites to the bathroom and gives its row of the close-ups' table.
CloseUpView addTubView(BathRoom& bathroom);
