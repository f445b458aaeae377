#pragma once
// The garden: eleven pieces of litter, then tools 2, 4 and 3; tool 1 is built
// but never comes on screen.

#include "venues/cleaning/CleaningVenue.h"

class Garden : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Garden>(); }
    static Garden* create() { return createVenue<Garden>(); }
    Garden();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
