#pragma once
// The toilet close-up (pour, brush, flush, spray, wipe): its sprites and the codes its tools are held under.

#include <array>

#include "venues/cleaning/CloseUps.h"

class BathRoom;

namespace bath {
// What touch_state holds while a toilet tool is in the finger.
enum ToiletCode : int {
    kToiletBottle = 29,
    kToiletBrush = 30,
    kToiletSpray = 31,
    kToiletCloth = 32,
};

struct Toilet {
    eng::Sprite* background = nullptr;
    eng::Sprite* bowl = nullptr;                 // toilet sprite 1
    std::array<eng::Sprite*, 6> dirt{};          // toilet sprites 18..23
    eng::Sprite* liquid = nullptr;               // toilet sprite 6
    eng::Sprite* foam = nullptr;                 // toilet sprite 14
    eng::Sprite* flush = nullptr;                // toilet button 15
    eng::Sprite* bottle = nullptr;               // code 29
    eng::Sprite* brush = nullptr;                // code 30
    eng::Sprite* brushBox = nullptr;             // its scrub box (scale 0 for good)
    eng::Sprite* spray = nullptr;                // code 31
    eng::Sprite* cloth = nullptr;                // code 32
    eng::Sprite* dirt20() const { return dirt[2]; }
};
} // namespace bath

// Adds the toilet's sprites to the bathroom and gives its row of the close-ups' table.
CloseUpView addToiletView(BathRoom& bathroom);
