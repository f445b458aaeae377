#pragma once
// The cricket pitch: eight pieces of litter, then tools 2, 4, 1, 3 and a fifth
// tool of its own, "Tool_cricket_1.png" (code 24).

#include "venues/cleaning/CleaningVenue.h"

class Cricket : public CleaningVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Cricket>(); }
    static Cricket* create() { return createVenue<Cricket>(); }
    Cricket();
    // What the place is made of; the player of the tests reads it too.
    static cleaning::VenueDef table();

protected:
    // Tool 3 is not the last tool here, and its end differs from the others'.
    void finishGroup(size_t g) override;
};
