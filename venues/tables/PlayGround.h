#pragma once
// The playground: fourteen pieces of litter, then tools 2, 4, 1 and 3. Tool 2
// cancels its own slide when taken, and bursts mark the end of the litter and
// of the place.

#include "venues/cleaning/CleaningVenue.h"

class PlayGround : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<PlayGround>(); }
    static PlayGround* create() { return createVenue<PlayGround>(); }
    PlayGround();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
