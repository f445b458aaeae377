#pragma once
// A room's close-up views in the order they are played, as a table. Each row is
// one view: the fixture (or invisible zone) tapped in the room to open it, the
// sprites whose tag 1 says the view is under way or done (any of them keeps its
// door shut, so a view never opens twice), the sprite whose tag 1 lets the next
// view's door open, and what opening it does. The first view waits for the
// room's own work (the table's first gate). No view reads its neighbours'
// sprites: the order and the gates are the table's.
//
// A room keeps its table and asks it, where the room's touch dispatch tries that
// view, whether a tap opens it:
//
//   closeUps_ = CloseUps(firstGate, {{"toilet", fixture, {bottle}, bottle, open}, ...});
//   closeUps_.tap(kToiletView, at);

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace eng {
class Node;
}

struct CloseUpView {
    std::string name;
    eng::Node* fixture = nullptr;
    std::vector<const eng::Node*> shutBy{};
    const eng::Node* leadsOn = nullptr;
    std::function<void()> open{};
};

class CloseUps {
public:
    CloseUps() = default;
    CloseUps(std::function<bool()> firstGate, std::vector<CloseUpView> views);

    size_t size() const { return views_.size(); }
    const CloseUpView& view(size_t i) const { return views_.at(i); }
    // The view's turn has come (the one before led on) and it has not been opened yet.
    bool mayOpen(size_t i) const;
    // Opens view i when `at` (in the room layer's space) touches its fixture and
    // it may open; true if it did.
    bool tap(size_t i, eng::Vec2 at) const;

private:
    std::function<bool()> firstGate_;
    std::vector<CloseUpView> views_;
};
