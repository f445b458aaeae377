#pragma once
// The theater in the club house: fourteen pieces of litter, then tools 2, 4, 1
// and 3; only the first group's dirt bursts as it goes. An arrow at the top
// left leads to the gym.

#include "venues/cleaning/CleaningVenue.h"

class Theater : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Theater>(); }
    static Theater* create() { return createVenue<Theater>(); }
    Theater();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
