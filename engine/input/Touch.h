#pragma once
// One finger on the screen. Locations are in scene coordinates: design units,
// origin at the bottom left, y upwards.

#include "engine/math/Geometry.h"

namespace eng {

class Touch {
public:
    explicit Touch(int id, Vec2 location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getID() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    Vec2 start_, previous_, location_;
};

} // namespace eng
