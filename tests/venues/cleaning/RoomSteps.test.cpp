// The steps the house rooms share around their close-up views: the hit test that
// ignores parked nodes, the two rub directions and their boundaries, the marker's
// pulse, the drop onto the marker, timed showing and hiding, the hint arrow and
// the gated tap zone.

#include <string>

#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"
#include "venues/cleaning/RoomSteps.h"

using roomsteps::Rub;

namespace {

// Fixture for the room step helpers: each test gets a fresh running scene, fills it with square()
// nodes of known size, calls a helper, then steps frames where time matters and checks position,
// scale, opacity or action count.
class RoomStepsTest : public scrubtest::EngineTest {
protected:
    // The base class sets up first, then the scene starts, because square() adds its nodes to that
    // scene and needs it before the test body runs.
    void SetUp() override {
        EngineTest::SetUp();
        scene = runEmptyScene();
    }
    // A 100 x 100 sprite centred on `at`, in the running scene.
    eng::Sprite* square(eng::Vec2 at, float side = 100) {
        eng::Sprite* s = eng::Sprite::create();
        // No image is loaded, so the size is set by hand; the hit tests compare boxes and need a
        // real extent.
        s->setContentSize({side, side});
        s->setPosition(at);
        scene->addChild(s);
        return s;
    }
    // Steps whole seconds plus a frame, so timed actions that end on the second are over.
    void seconds(float s) { frames(int(s * 60) + 1); }
    eng::Scene* scene = nullptr;
};

TEST_F(RoomStepsTest, ANodeAtScaleZeroIsNeverTouchedEvenOnItsOwnPoint) {
    // The box runs from 150 to 250 on both axes, so 250 is the last x that touches and 251 is
    // already outside.
    eng::Sprite* s = square({200, 200});
    EXPECT_TRUE(roomsteps::touches(s, {250, 250})) << "the edge counts as inside";
    EXPECT_FALSE(roomsteps::touches(s, {251, 200}));
    s->setScale(0);
    ASSERT_TRUE(s->getBoundingBox().containsPoint({200, 200})) << "the engine's box is a point that still contains it";
    EXPECT_FALSE(roomsteps::touches(s, {200, 200}));
    s->setScale(1, 0);
    EXPECT_FALSE(roomsteps::touches(s, {200, 200})) << "flattened on one axis only";
    EXPECT_FALSE(roomsteps::touches(nullptr, {200, 200}));
}

// How many contact events a patch needs from a starting opacity, and where it ends.
struct RubCase {
    const char* name;
    bool in;          // rub-in (else rub-out)
    uint8_t start;
    int eventsToFinish;  // -1: never finishes
    uint8_t endsAt;      // opacity after eventsToFinish events (or after 200 when it never finishes)
};

// Each RubCase row runs as a test of its own, on a new scene and a new patch.
class RubTableTest : public RoomStepsTest, public ::testing::WithParamInterface<RubCase> {};

TEST_P(RubTableTest, FinishesExactlyOnceOnTheRightEvent) {
    const RubCase& c = GetParam();
    eng::Sprite* patch = square({0, 0});
    patch->setOpacity(c.start);
    // finishedOn starts at -1, the same value a row uses for "never finishes", so one comparison
    // at the end serves both kinds of row.
    int finishedOn = -1, finishes = 0;
    // 200 events go well past the slowest finish, 128, so a second finish or a late change of
    // opacity would show up.
    for (int event = 1; event <= 200; ++event) {
        Rub r = c.in ? roomsteps::rubIn(patch) : roomsteps::rubOut(patch);
        if (r == Rub::Finished) {
            ++finishes;
            if (finishedOn < 0) finishedOn = event;
            if (c.in) {
                EXPECT_EQ(patch->getOpacity(), c.endsAt) << "the finishing event sets the opacity";
            }
        }
        // Only rub-in is held to a single finish. Rub-out reports Finished again on each event
        // while the opacity stays 1: starting from 255, that is every event from 128 to 200.
        if (c.in && finishedOn > 0) {
            EXPECT_EQ(finishes, 1) << "a rubbed-in patch finishes once";
        }
    }
    EXPECT_EQ(finishedOn, c.eventsToFinish);
    if (c.eventsToFinish < 0) {
        EXPECT_EQ(patch->getOpacity(), c.endsAt);
    }
}

// Each event moves opacity by 2, and the finish needs an exact value. Rub-in from 0 reaches 250
// after 125 events and the 126th sets 255; from 1 it lands on 251, misses 250 and stays there.
// Rub-out from 255 reaches 1 after 127 events and finishes on the 128th; from 4 it goes 2, 0 and
// skips 1.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RubTableTest,
    ::testing::Values(RubCase{"InFromZero", true, 0, 126, 255},
                      RubCase{"InFrom250", true, 250, 1, 255},
                      RubCase{"InFromOddNeverFinishes", true, 1, -1, 251},
                      RubCase{"InFrom251Stays", true, 251, -1, 251},
                      RubCase{"InFrom253Stays", true, 253, -1, 253},
                      RubCase{"OutFrom255", false, 255, 128, 1},
                      RubCase{"OutFrom3", false, 3, 2, 1},
                      RubCase{"OutFromEvenNeverFinishes", false, 4, -1, 0}),
    [](const ::testing::TestParamInfo<RubCase>& p) { return std::string(p.param.name); });

TEST_F(RoomStepsTest, RubOutKeepsFinishingWhileTheCallerLeavesOpacityOne) {
    eng::Sprite* patch = square({0, 0});
    patch->setOpacity(1);
    EXPECT_EQ(roomsteps::rubOut(patch), Rub::Finished);
    EXPECT_EQ(roomsteps::rubOut(patch), Rub::Finished) << "the caller's tags make the finish run once";
    patch->setOpacity(0);
    EXPECT_EQ(roomsteps::rubOut(patch), Rub::Idle);
}

TEST_F(RoomStepsTest, TheMarkerPulsesBetweenItsTwoScalesForever) {
    eng::Sprite* marker = square({0, 0});
    roomsteps::pulseForever(marker, 2.0f, 1.5f);
    seconds(1);
    EXPECT_NEAR(marker->getScale(), 2.0f, 0.05f);
    seconds(1);
    EXPECT_NEAR(marker->getScale(), 1.5f, 0.05f);
    // Four more seconds are two full rounds, so the pulse is back at the 1.5 end. The extra frame
    // in each seconds() call adds up to three, 363 frames instead of 360, which the tolerance
    // absorbs.
    seconds(4);
    EXPECT_NEAR(marker->getScale(), 1.5f, 0.05f) << "after several rounds it still pulses";
    EXPECT_EQ(marker->getNumberOfRunningActions(), 1u);
}

TEST_F(RoomStepsTest, AToolSnapsOntoTheMarkerOnlyWhenTheirBoxesMeet) {
    eng::Sprite* marker = square({500, 400});
    eng::Sprite* tool = square({0, 0}, 40);
    // The tool's right edge is at 320 and the marker's left edge at 450, so the boxes are still
    // 130 apart.
    EXPECT_FALSE(roomsteps::dragOntoTarget(tool, marker, {300, 400}));
    EXPECT_EQ(tool->getPosition(), eng::Vec2(300, 400)) << "the tool follows the finger";
    EXPECT_TRUE(roomsteps::dragOntoTarget(tool, marker, {430, 420})) << "edges 430+20 and 500-50 meet";
    EXPECT_EQ(tool->getPosition(), eng::Vec2(500, 400)) << "put on the marker, not under the finger";
}

TEST_F(RoomStepsTest, ShowAndHideAfterADelayScaleAtTheEndOfIt) {
    eng::Sprite* a = square({0, 0});
    eng::Sprite* b = square({0, 0});
    b->setScale(0);
    // The null entry checks that a list may contain missing nodes and the others are still hidden.
    roomsteps::hideAfter(3, {a, nullptr});
    roomsteps::showAfter(3, {b});
    // 170 frames are about 2.8 s, just short of the 3 s delay; the 20 after them pass it.
    frames(170);
    EXPECT_EQ(a->getScale(), 1);
    EXPECT_EQ(b->getScale(), 0);
    frames(20);
    EXPECT_EQ(a->getScale(), 0);
    EXPECT_EQ(b->getScale(), 1);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u) << "the hide is over once done";
    roomsteps::showNow({a});
    roomsteps::hideNow({b});
    EXPECT_EQ(a->getScale(), 1);
    EXPECT_EQ(b->getScale(), 0);
}

TEST_F(RoomStepsTest, TheArrowRestartsItsBounceAtTheNewTargetAfterTheDelay) {
    eng::Sprite* arrow = square({0, 0});
    // Starting invisible and at scale 0 means both the visibility and the 0.5 scale checked below
    // must come from pointArrowAt.
    arrow->setScale(0);
    arrow->setVisible(false);
    roomsteps::pointArrowAt(arrow, {100, 100}, 2);
    // This runs past the first 2 s delay, so the old bounce is already under way when the arrow
    // gets its new target.
    seconds(3);
    roomsteps::pointArrowAt(arrow, {600, 300}, 3);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 1u) << "the old bounce is stopped";
    frames(170);
    EXPECT_NE(arrow->getPosition(), eng::Vec2(600, 300)) << "waits its delay first";
    frames(15);
    EXPECT_EQ(arrow->getScale(), 0.5f);
    EXPECT_NEAR(arrow->getPosition().x, 600, 0.01f);
    EXPECT_GE(arrow->getPosition().y, 300 - 0.01f) << "jumps up from the target";
    EXPECT_LE(arrow->getPosition().y, 320 + 0.01f);
}

TEST_F(RoomStepsTest, ATapZoneOpensOnlyWhenHitItsGateIsOpenAndItIsNotParked) {
    eng::Sprite* zone = square({300, 300});
    zone->setOpacity(0);  // invisible zones are still tapped
    bool gateOpen = false;
    int opened = 0;
    // The lambdas capture by reference, so changing gateOpen later affects this same zone, and
    // opened counts the calls that got through.
    roomsteps::TapZone tap{zone, [&] { return gateOpen; }, [&] { ++opened; }};
    EXPECT_FALSE(roomsteps::openTapped(tap, {300, 300}));
    gateOpen = true;
    EXPECT_FALSE(roomsteps::openTapped(tap, {500, 500}));
    EXPECT_TRUE(roomsteps::openTapped(tap, {300, 300}));
    // Gate and point are the same as in the successful tap, so scale 0 alone must cause the
    // refusal; opened stays at 1 after four taps.
    zone->setScale(0);
    EXPECT_FALSE(roomsteps::openTapped(tap, {300, 300}));
    EXPECT_EQ(opened, 1);
}

} // namespace
