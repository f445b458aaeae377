#pragma once
// The cooker hood close-up (four wires plugged in their order): its sprites and the codes its wires are held under.

#include <array>

#include "venues/cleaning/CloseUps.h"

class Kitchen;

namespace kitchen {
inline constexpr int kWires = 4;

// What touch_state holds while a wire is in the finger.
enum ChimneyCode : int {
    kFirstWire = 6,  // wires 1, 4, 3, 2 are 6, 7, 8, 9
};

struct Chimney {
    eng::Sprite* zone = nullptr;       // tag 1 once opened
    eng::Sprite* hood = nullptr;       // "Chimney_2.png"
    eng::Sprite* fuseBox = nullptr;    // 7
    eng::Sprite* plugBoard = nullptr;  // 8
    // In the order they are plugged: wires 1, 4, 3, 2 (tag 1 = plugged).
    std::array<eng::Sprite*, kWires> wires{};
    std::array<eng::Sprite*, kWires> sockets{};
};
} // namespace kitchen

// Adds the hood's sprites to the kitchen and gives its row of the close-ups' table.
CloseUpView addChimneyView(Kitchen& kitchen);
