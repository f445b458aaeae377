#pragma once
// The kitchen sink close-up (valve, dishes, new faucet): its sprites and the code its tool is held under.

#include "venues/cleaning/CloseUps.h"

class Kitchen;

namespace kitchen {
// What touch_state holds while the new faucet is in the finger.
enum SinkCode : int {
    kNewFaucet = 5,  // sink tool 8
};

struct Sink {
    eng::Sprite* zone = nullptr;       // "FakeSink.png"; tag 1 once opened
    eng::Sprite* basin = nullptr;      // sink sprite 1
    eng::Sprite* water = nullptr;      // 3
    eng::Sprite* grime = nullptr;      // 4
    eng::Sprite* oldFaucet = nullptr;  // 6; tag 1 = the sink is done
    eng::Sprite* newFaucet = nullptr;  // tool 8
    eng::Sprite* valve = nullptr;      // button 5
    eng::Sprite* dishes = nullptr;     // 9
    eng::Sprite* drip = nullptr;       // 7; tag 1 = the drip is stopped
    eng::Sprite* tapBox = nullptr;     // tag 1 = the dishes are sent away
};
} // namespace kitchen

// Adds the sink's sprites to the kitchen and gives its row of the close-ups' table.
CloseUpView addSinkView(Kitchen& kitchen);
