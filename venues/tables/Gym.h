#pragma once
// The gym in the club house: seven pieces of litter, then tools 2, 4, 1 and 3;
// an arrow at the top right leads to the theater.

#include "venues/cleaning/CleaningVenue.h"

class Gym : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Gym>(); }
    static Gym* create() { return createVenue<Gym>(); }
    Gym();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
