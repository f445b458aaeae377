#pragma once
// The bedroom in the house: thirteen pieces, then tools 2, 4, its own
// "BedRoom_30.png" in tool 1's place, and 3. Every finger-up logs a position line.

#include "venues/cleaning/CleaningVenue.h"

class BedRoom : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<BedRoom>(); }
    static BedRoom* create() { return createVenue<BedRoom>(); }
    BedRoom();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
