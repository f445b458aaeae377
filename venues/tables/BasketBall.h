#pragma once
// The basketball court: six pieces, then stains, stains, water and nets for
// tools 2, 4, 1 and 3 (codes 10 to 13). The hand always points at the
// lowest-numbered piece still lying about.

#include "venues/cleaning/CleaningVenue.h"

class BasketBall : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<BasketBall>(); }
    static BasketBall* create() { return createVenue<BasketBall>(); }
    BasketBall();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();
};
