#pragma once
// The mirror close-up (spray, then wipe the fog away): its sprites and the codes its tools are held under.

#include "venues/cleaning/CloseUps.h"

class BathRoom;

namespace bath {
// What touch_state holds while a mirror tool is in the finger.
enum MirrorCode : int {
    kMirrorSpray = 33,
    kMirrorWollyball = 34,
};

struct Mirror {
    eng::Sprite* background = nullptr;
    eng::Sprite* glass = nullptr;                // "mirror.png": its tag 1 = mirror done
    eng::Sprite* fog = nullptr;                  // mirror sprite 6
    eng::Sprite* smudge = nullptr;               // mirror sprite 7
    eng::Sprite* spray = nullptr;                // code 33
    eng::Sprite* wollyball = nullptr;            // code 34
};
} // namespace bath

// Adds the mirror's sprites to the bathroom and gives its row of the close-ups' table.
CloseUpView addMirrorView(BathRoom& bathroom);
