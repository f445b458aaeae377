#pragma once
// The club house on the map: a chooser for the gym and the theater.

#include "menus/Hub.h"

class ClubHouse : public Hub {
public:
    static eng::Scene* createScene();
    static ClubHouse* create();
    bool init() override;
};
