#pragma once
// The oven close-up (pot away, tray in, grease steamed off): its sprites and the codes its tools are held under.

#include "venues/cleaning/CloseUps.h"

class Kitchen;

namespace kitchen {
// What touch_state holds while an oven tool is in the finger.
enum OvenCode : int {
    kTray = 11,     // oven tool 4
    kSteamer = 12,  // oven tool 6
};

struct Oven {
    eng::Sprite* zone = nullptr;       // "OvenDemo.png"; tag 1 once opened
    eng::Sprite* body = nullptr;       // oven sprite 1
    eng::Sprite* window = nullptr;     // 2
    eng::Sprite* pot = nullptr;        // 12
    eng::Sprite* burntTray = nullptr;  // 3
    eng::Sprite* lid = nullptr;        // 7
    eng::Sprite* tray = nullptr;       // tool 4
    eng::Sprite* traySocket = nullptr; // "Oven_4.png" blinking where the tray goes
    eng::Sprite* grease = nullptr;     // 11; tag 1 = the kitchen is finished
    eng::Sprite* steamBox = nullptr;   // the steamer's scrub box
    eng::Sprite* steamer = nullptr;    // tool 6
    eng::Sprite* steamHead = nullptr;  // 5
    eng::Sprite* shine = nullptr;      // 10
};
} // namespace kitchen

// Adds the oven's sprites to the kitchen and gives its row of the close-ups' table.
CloseUpView addOvenView(Kitchen& kitchen);
