#pragma once
// The swimming pool: seven pieces of litter, then tools 2, 4, 1 and 3, with no
// burst at the centre at any point.

#include "venues/cleaning/CleaningVenue.h"

class Swiming : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Swiming>(); }
    static Swiming* create() { return createVenue<Swiming>(); }
    Swiming();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
