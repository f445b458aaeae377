#pragma once
// The house on the map: a chooser for the bedroom, the kitchen and the bathroom.

#include "menus/Hub.h"

class House : public Hub {
public:
    static eng::Scene* createScene();
    static House* create();
    bool init() override;
};
