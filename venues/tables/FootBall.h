#pragma once
// The football ground: eight pieces of litter, then one patch each for tools 2,
// 4 and 3; tool 1 is built but never comes on screen, and no arrow greets tool 3.

#include "venues/cleaning/CleaningVenue.h"

class FootBall : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<FootBall>(); }
    static FootBall* create() { return createVenue<FootBall>(); }
    FootBall();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
