#pragma once
// A room's close-up views in the order they are played, as a table. Each row is
// one view: the fixture (or invisible zone) tapped in the room to open it, the
// sprites whose tag 1 says the view is under way or done (any of them keeps its
// door shut, so a view never opens twice), the sprite whose tag 1 lets the next
// view's door open, and what opening it does. The first view waits for the
// room's own work (the table's first gate). No view reads its neighbours'
// sprites: the order and the gates are the table's.
//
// A row also names the view's tools: what a finger-down tries of them (in one
// pass, or two around the room's own tools), the touch_state codes they are
// held under, and what a move or a lift does then, so the room's dispatch hands
// those to the table. No two views may hold one code (the table says so when
// they do, and the earlier view keeps it). Each view's file adds its sprites and gives its row; the
// room keeps the table and hands it every finger-down:
//
//   closeUps_ = CloseUps(firstGate, {addToiletView(*this), addMirrorView(*this)}, order);
//   closeUps_.press(at, [this](eng::Vec2 p) { pickRoomTools(p); });

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Sprite.h"

namespace eng {
class Node;
}

// One sprite of a close-up, as data: the member of the view's own struct that
// keeps it, its picture, where it stands, its z, and whether it starts
// see-through. `at` is measured from the centre, or for a composition point from
// the corner of the 1024 x 768 composition centred in the visible area; `then`
// is added after, for a sprite placed beside another (a drip at its faucet's
// mouth). A close-up sprite waits at scale 0 until its view opens, unless it is
// a zone that stays shown (and is tapped, invisible, in the room).
template <class View>
struct ViewSprite {
    enum From { Centre, Composition };
    eng::Sprite* View::*slot;
    const char* picture;
    eng::Vec2 at{};
    int z = 0;
    bool clear = false;
    From from = Centre;
    eng::Vec2 then{};
    float rotation = 0;
    bool shown = false;
};

// Where the sprite stands, from the centre of the visible area. A composition
// point takes the same sums as the places' base(x, y).
template <class View>
eng::Vec2 viewSpriteAt(const ViewSprite<View>& s, eng::Vec2 centre) {
    const eng::Vec2 at = s.from == ViewSprite<View>::Composition
                             ? eng::Vec2{centre.x - 512 + s.at.x, centre.y - 384 + s.at.y}
                             : centre + s.at;
    return at + s.then;
}

// Adds the view's sprites to `layer` in the table's order (that is their
// drawing order among equal z) and keeps each in its member of `view`.
template <class View>
void addViewSprites(eng::Node* layer, View& view, std::span<const ViewSprite<View>> sprites, eng::Vec2 centre) {
    for (const ViewSprite<View>& s : sprites) {
        eng::Sprite* sprite = eng::Sprite::create(s.picture);
        sprite->setPosition(viewSpriteAt(s, centre));
        layer->addChild(sprite, s.z);
        if (!s.shown) sprite->setScale(0);
        if (s.clear) sprite->setOpacity(0);
        if (s.rotation != 0) sprite->setRotation(s.rotation);
        view.*s.slot = sprite;
    }
}

struct CloseUpView {
    std::string name;
    eng::Node* fixture = nullptr;
    std::vector<const eng::Node*> shutBy{};
    const eng::Node* leadsOn = nullptr;
    std::function<void()> open{};
    // What a finger-down tries of the view's own tools after its door (press()).
    std::function<void(eng::Vec2 at)> pick{};
    // The codes the room's touch_state takes while one of the view's tools is
    // held, what a move does then, and what a lift does.
    std::vector<int> holds{};
    std::function<void(int code, eng::Vec2 at)> drag{};
    std::function<void(int code)> lift{};
    // Tools a finger-down tries in a second pass, after the room's own tools.
    std::function<void(eng::Vec2 at)> pickLate{};
};

// One test of a finger-down: a view's door, its tools or its second pass, or the
// room's own tools. A room whose tools and views overlap plays them in its own
// order, written as a list of these; a later hit decides what the finger holds.
struct PressStep {
    enum What { Door, Tools, LateTools, RoomTools };
    What what;
    size_t view = 0;
};

class CloseUps {
public:
    CloseUps() = default;
    // Without an order a finger-down tries each view's door, then its tools, view by view.
    CloseUps(std::function<bool()> firstGate, std::vector<CloseUpView> views, std::vector<PressStep> order = {});

    size_t size() const { return views_.size(); }
    const CloseUpView& view(size_t i) const { return views_.at(i); }
    // The view's turn has come (the one before led on) and it has not been opened yet.
    bool mayOpen(size_t i) const;
    // Opens view i when `at` (in the room layer's space) touches its fixture and
    // it may open; true if it did.
    bool tap(size_t i, eng::Vec2 at) const;
    // A finger-down on the views, in the table's order; `roomTools` is what the
    // order's RoomTools step tries.
    void press(eng::Vec2 at, const std::function<void(eng::Vec2)>& roomTools = {}) const;
    // A move or a lift while the finger holds `code`: the view whose tool it is
    // handles it; false when no view holds that code.
    bool drag(int code, eng::Vec2 at) const;
    bool lift(int code) const;

private:
    std::function<bool()> firstGate_;
    std::vector<CloseUpView> views_;
    std::vector<PressStep> order_;
};
