#pragma once
// What the decoration tests share: the scene opened through GameController as the
// game opens it, a finger that goes through the event dispatcher in scene
// coordinates, and a drag that scrolls a strip until one of its buttons shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/ui/ListView.h"
#include "tests/support/EngineTest.h"

namespace decotest {

class DecorationTest : public scrubtest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Asks GameController for scene `id`, runs a frame and returns the scene's layer.
    template <class Layer>
    Layer* open(int id) {
        return dynamic_cast<Layer*>(openScene(id));
    }
    eng::Node* openScene(int id);
    std::string runningName() const;

    // One finger, in scene coordinates (what the screen shows).
    void down(eng::Vec2 at);
    void move(eng::Vec2 at);
    void up(eng::Vec2 at);
    void tap(eng::Vec2 at);
    void tap(const eng::Node* node) { tap(screenCentre(node)); }
    // A finger drawn from `from` to `to` in small steps, then lifted there.
    void drag(eng::Vec2 from, eng::Vec2 to);

    // The middle of a node's content on the screen.
    static eng::Vec2 screenCentre(const eng::Node* node);
    // The node's middle lies in the strip's visible window.
    static bool showsInStrip(const eng::ui::ListView* strip, const eng::Node* item);
    // Drags the strip until `item` is in its window; false when it never gets there.
    bool scrollIntoView(eng::ui::ListView* strip, const eng::Node* item);

    // Every log message while the test runs.
    std::vector<std::string> log;

private:
    int finger_ = 1;
};

} // namespace decotest
