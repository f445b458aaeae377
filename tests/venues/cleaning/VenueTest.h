#pragma once
// What the cleaning tests share: a clean engine with the content pack, a place
// built and running, a log that keeps its lines, and a player that clears a
// place by reading its own table and the boxes of its sprites (never assumed
// picture sizes), with the touches delivered through the event dispatcher.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "venues/cleaning/CleaningVenue.h"

namespace eng {
class Node;
class ParticleSystem;
}

namespace venuetest {

// Every log line while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    struct Line {
        std::string tag, message;
    };
    std::vector<Line> lines;
    int count(const std::string& message) const;
    // The messages starting with `prefix`, in order.
    std::vector<std::string> starting(const std::string& prefix) const;
};

// Drives one place with one finger, in the place layer's own coordinates.
class VenuePlayer {
public:
    explicit VenuePlayer(CleaningVenue& venue) : venue_(venue) {}

    void down(eng::Vec2 at);
    void move(eng::Vec2 at);
    void up(eng::Vec2 at);
    void frames(int n);

    // The centre of a node's box in the place layer.
    static eng::Vec2 centreOf(const eng::Node* node);

    // Touches the middle of piece i, drags it onto the drop zone and lets go.
    // Returns what the finger picked (touch_state after the touch-down).
    int dragIntoBin(size_t i);
    // Drags pieces into the bin until none is left (fails the test if one will not go).
    void clearLitter();
    // Steps frames until the tool of group g has stopped sliding.
    void waitForTool(size_t g);
    // Where the finger must be for the tool of group g to rub the middle of `patch`.
    eng::Vec2 fingerOver(size_t g, const eng::Node* patch) const;
    // Takes the tool of group g and rubs each patch until it is finished, then
    // lets go. Returns the number of move events delivered with the tool held.
    int rubGroup(size_t g);
    // Everything: the litter, each group in turn, then 1 s for the celebration.
    void playThrough();

    // Called after each group is finished (before the finger is lifted).
    std::function<void(size_t g)> afterGroup;
    // Runs one frame instead of the director's plain step (a benchmark times and draws it).
    std::function<void()> stepFrame;

private:
    CleaningVenue& venue_;
    int finger_ = 1;
};

// A place built from whatever table a test hands it, for rules that show best
// on a small layout of their own.
class TableVenue : public CleaningVenue {
public:
    TableVenue() : CleaningVenue(next) {}
    static eng::Scene* createScene(const cleaning::VenueDef& def);
    // A small place: two pieces far apart, then tool 2 (two patches on one spot),
    // tool 4, tool 1 and tool 3 with one patch each, all well apart.
    static cleaning::VenueDef smallDef();

private:
    static cleaning::VenueDef next;
};

class VenueTest : public scrubtest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `scene` as the only scene and returns its place layer (nullptr if it has none).
    CleaningVenue* run(eng::Scene* scene);
    template <class Venue>
    CleaningVenue* run() {
        return run(Venue::createScene());
    }
    // The name of the scene the director runs now.
    std::string runningName() const;
    bool burstAt(const eng::ParticleSystem* burst, eng::Vec2 at) const;
};

// Two points within `slack` of each other (moves end on float arithmetic).
::testing::AssertionResult near(eng::Vec2 a, eng::Vec2 b, float slack = 0.01f);

// How many children of a node are of this kind ("LayerColor", "Particles", ...).
int childrenOfType(const eng::Node* node, const std::string& type);

} // namespace venuetest
