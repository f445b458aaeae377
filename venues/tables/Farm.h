#pragma once
// The farm: twenty-two pieces of litter, then tools 2, 4, 1 and 3 (codes 101 to
// 104). Every finger-up logs a position line for placing dirt.

#include "venues/cleaning/CleaningVenue.h"

class Farm : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Farm>(); }
    static Farm* create() { return createVenue<Farm>(); }
    Farm();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
