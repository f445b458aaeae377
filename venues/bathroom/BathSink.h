#pragma once
// The bathroom sink close-up (pour, foam, wash away): its sprites and the codes its tools are held under.

#include <array>

#include "venues/cleaning/CloseUps.h"

class BathRoom;

namespace bath {
// What touch_state holds while a sink tool is in the finger.
enum SinkCode : int {
    kSinkBottle = 40,
    kSinkSponge = 41,
    kSinkWater = 42,
};

struct Sink {
    eng::Sprite* background = nullptr;
    eng::Sprite* basin = nullptr;                // sink sprite 1
    eng::Sprite* tap = nullptr;                  // sink sprite 8: its tag 1 = sink done
    eng::Sprite* grime = nullptr;                // sink sprite 20
    eng::Sprite* stain = nullptr;                // sink sprite 21
    std::array<eng::Sprite*, 5> toiletries{};    // sink sprites 3..7
    eng::Sprite* liquid15 = nullptr;
    eng::Sprite* liquid10 = nullptr;
    eng::Sprite* foam = nullptr;                 // sink sprite 16
    eng::Sprite* bottle = nullptr;               // code 40
    eng::Sprite* sponge = nullptr;               // code 41
    eng::Sprite* handle = nullptr;               // sink button 13
    eng::Sprite* water = nullptr;                // code 42
};
} // namespace bath

// Adds the sink's sprites to the bathroom and gives its row of the close-ups' table.
CloseUpView addSinkView(BathRoom& bathroom);
