// The bathroom played in process: a player that takes each step the way a child
// would (touches delivered through the event dispatcher, aimed at the boxes of
// the sprites), stopped before any step to show what a touch does there: the
// gates between the room and each close-up, the faults a parked sprite or a
// repeated tap would cause, and the overlay over the last marker.

#include <functional>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "tests/venues/cleaning/VenueTest.h"
#include "venues/bathroom/BathRoom.h"

using venuetest::LogCapture;

namespace {

constexpr int kIdle = bath::kIdle;

eng::Vec2 mid(const eng::Node* n) {
    eng::Rect b = n->getBoundingBox();
    return {b.getMidX(), b.getMidY()};
}

class BathRoomTest : public venuetest::VenueTest {
protected:
    BathRoom* bath = nullptr;
    int finger = 1;

    void SetUp() override {
        VenueTest::SetUp();
        director().runWithScene(BathRoom::createScene());
        frames(1);
        eng::Scene* running = director().getRunningScene();
        ASSERT_TRUE(running && running->getChildrenCount() > 0);
        bath = dynamic_cast<BathRoom*>(running->getChildren().front());
        ASSERT_NE(bath, nullptr);
        buildSteps();
    }

    // ---- one finger, in the layer's own coordinates ------------------------------
    eng::EventDispatcher& dispatcher() { return director().getEventDispatcher(); }
    void down(eng::Vec2 at) { dispatcher().touchBegan(finger, bath->convertToWorldSpace(at)); }
    void move(eng::Vec2 at) { dispatcher().touchMoved(finger, bath->convertToWorldSpace(at)); }
    void up(eng::Vec2 at) {
        dispatcher().touchEnded(finger, bath->convertToWorldSpace(at));
        ++finger;
    }
    void tap(eng::Vec2 at) {
        down(at);
        up(at);
    }
    void tap(const eng::Node* n) { tap(mid(n)); }
    void wait(float seconds) { frames(int(seconds * 60) + 1); }

    // Takes `tool` and moves until `done` says so, keeping `area` (the tool or its
    // scrub box) over the middle of whichever of `patches` is not finished yet.
    void rub(const eng::Node* tool, const eng::Node* area, std::vector<eng::Sprite*> patches,
             const std::function<bool()>& done, bool lift = true) {
        eng::Vec2 finger0 = mid(tool);
        down(finger0);
        move(finger0);
        const eng::Vec2 offset = area->getPosition() - finger0;
        int moves = 0;
        while (!done() && moves < 2000) {
            eng::Sprite* target = nullptr;
            for (eng::Sprite* p : patches)
                if (p->getTag() != 1 && p->getScale() != 0 && p->getOpacity() != 0) target = p;
            if (!target) target = patches.front();
            move(mid(target) - offset);
            ++moves;
        }
        ASSERT_TRUE(done()) << "the rub never finished";
        if (lift) up(mid(tool));
    }
    // Takes `tool` and drags it onto the target marker.
    void dropOnMarker(const eng::Node* tool) {
        down(mid(tool));
        move(mid(bath->room().marker));
        up(mid(bath->room().marker));
    }

    // The close-up the fixture opens is on screen.
    bool closeUpShown(int fixture) const {
        switch (fixture) {
        case 4: return bath->toilet().bowl->getScale() != 0;
        case 5: return bath->mirror().glass->getScale() != 0;
        case 6: return bath->sink().basin->getScale() != 0;
        case 2: return bath->tub().tub->getScale() != 0;
        default: return false;
        }
    }

    // ---- the whole bathroom as named steps ---------------------------------------
    struct Step {
        std::string name;
        std::function<void()> run;
    };
    std::vector<Step> steps;

    void playUntil(const std::string& name) {
        for (const Step& s : steps) {
            if (s.name == name) return;
            s.run();
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(name == "end") << "no step " << name;
    }

    void buildSteps() {
        const bath::Room& r = bath->room();
        const bath::Toilet& t = bath->toilet();
        const bath::Mirror& m = bath->mirror();
        const bath::Sink& s = bath->sink();
        const bath::Tub& b = bath->tub();
        auto all = [](const bath::DirtGroup& g) {
            return [&g] {
                for (eng::Sprite* p : g.sprites)
                    if (p->getTag() != 1) return false;
                return true;
            };
        };
        steps = {
            {"litter",
             [=, this] {
                 for (int i = bath::kLitterCount; i-- > 0;) {
                     down(mid(r.litter[i]));
                     move(mid(r.dropZone));
                     up(mid(r.dropZone));
                 }
                 ASSERT_EQ(r.dropZone->getTag(), 1);
                 wait(1);
             }},
            {"b35", [=, this] { rub(r.b35, r.b35Box, r.b201.sprites, all(r.b201)); wait(1); }},
            {"b36", [=, this] { rub(r.b36, r.b36Box, r.b12.sprites, all(r.b12)); wait(1); }},
            {"vacuum",
             [=, this] {
                 rub(r.vacuum, r.vacuumBox, {r.vacuumPatch}, [&r] { return r.vacuumBox->getTag() == 1; });
                 wait(1.5f);
             }},
            {"spray", [=, this] { dropOnMarker(r.spray); ASSERT_EQ(r.spray->getTag(), 1); wait(3.1f); }},
            {"b44", [=, this] { rub(r.b44, r.b44Box, r.b2.sprites, all(r.b2)); wait(1); }},
            {"wollyball", [=, this] { rub(r.wollyball, r.wollyball, r.b4.sprites, all(r.b4)); }},
            {"toilet", [=, this] { tap(r.fixtures[4]); }},
            {"toilet bottle", [=, this] { dropOnMarker(t.bottle); ASSERT_EQ(t.bottle->getTag(), 1); }},
            {"toilet brush",
             [=, this] {
                 // The brush rubs with a point 20 left of and 30 above the finger.
                 down(mid(t.brush));
                 int moves = 0;
                 while (t.brushBox->getTag() != 1 && moves++ < 300) move(mid(t.liquid) - eng::Vec2(-20, 30));
                 up(mid(t.liquid));
                 ASSERT_EQ(t.brushBox->getTag(), 1);
             }},
            {"flush", [=, this] { tap(t.flush); ASSERT_EQ(t.spray->getScale(), 1); wait(2.1f); }},
            {"toilet spray", [=, this] { dropOnMarker(t.spray); ASSERT_EQ(t.spray->getTag(), 1); wait(2.1f); }},
            {"toilet cloth",
             [=, this] {
                 rub(t.cloth, t.cloth, {t.dirt20()}, [&t] { return t.dirt20()->getOpacity() == 0; });
                 wait(3.1f);
             }},
            {"mirror", [=, this] { tap(r.fixtures[5]); }},
            {"mirror spray", [=, this] { dropOnMarker(m.spray); ASSERT_EQ(m.spray->getTag(), 1); wait(2.1f); }},
            {"mirror wipe",
             [=, this] {
                 rub(m.wollyball, m.wollyball, {m.smudge}, [&m] { return m.glass->getTag() == 1; });
                 wait(3.1f);
             }},
            {"sink", [=, this] { tap(r.fixtures[6]); }},
            {"sink bottle", [=, this] { dropOnMarker(s.bottle); ASSERT_EQ(s.bottle->getTag(), 1); wait(3.1f); }},
            {"sink sponge",
             [=, this] { rub(s.sponge, s.sponge, {s.foam}, [&s] { return s.handle->getScale() == 1; }); }},
            {"sink water",
             [=, this] {
                 down(mid(s.handle));
                 int moves = 0;
                 while (s.tap->getTag() != 1 && moves++ < 300) move(mid(s.handle));
                 up(mid(s.handle));
                 ASSERT_EQ(s.tap->getTag(), 1);
                 wait(3.1f);
             }},
            {"tub", [=, this] { tap(r.fixtures[2]); ASSERT_EQ(b.bottle->getScale(), 1); }},
            {"tub bottle", [=, this] { dropOnMarker(b.bottle); ASSERT_EQ(b.bottle->getTag(), 1); wait(3.1f); }},
            {"tub brush",
             [=, this] { rub(b.brush, b.brush, {b.foam}, [&b] { return b.foam->getTag() == 1; }); }},
            {"marker B", [=, this] { tap(b.markerB); ASSERT_EQ(b.markerB->getTag(), 1); wait(3.1f); }},
            {"marker A", [=, this] { tap(b.markerA); ASSERT_EQ(b.markerA->getTag(), 1); }},
        };
    }
};

TEST_F(BathRoomTest, PlaysThroughAllFourCloseUpsToTheCelebrationOnce) {
    playUntil("end");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(bath->completionShown());
    // Tapping marker A again before the overlay is up does not ask for a second one.
    wait(0.5f);
    tap(bath->tub().markerA);
    EXPECT_FALSE(bath->completionShown());
    wait(0.5f);
    EXPECT_TRUE(bath->completionShown()) << "the overlay comes 1 s after marker A";
    wait(2);
    EXPECT_EQ(venuetest::childrenOfType(bath, "LayerColor"), 1);
    EXPECT_EQ(bath->touchState(), kIdle);
}

// A fixture tapped before its turn opens nothing: at each stage, the next
// close-up but one (and every later one) stays shut.
struct GateCase {
    const char* stopBefore;   // the step the play stops before
    int fixture;              // index of the fixture tapped too early
    const char* name;
};

class BathGateTest : public BathRoomTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BathGateTest, AFixtureTappedTooEarlyOpensNothing) {
    const GateCase& c = GetParam();
    playUntil(c.stopBefore);
    ASSERT_FALSE(HasFatalFailure());
    const float fixtureScale = bath->room().fixtures[c.fixture]->getScale();
    tap(bath->room().fixtures[c.fixture]);
    wait(0.1f);
    EXPECT_FALSE(closeUpShown(c.fixture));
    EXPECT_EQ(bath->room().fixtures[c.fixture]->getScale(), fixtureScale) << "the room stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Order, BathGateTest,
    ::testing::Values(GateCase{"litter", 4, "ToiletAtTheStart"}, GateCase{"wollyball", 4, "ToiletBeforeTheGrime"},
                      GateCase{"toilet", 5, "MirrorBeforeTheToilet"}, GateCase{"toilet", 6, "SinkBeforeTheToilet"},
                      GateCase{"toilet", 2, "TubBeforeTheToilet"}, GateCase{"mirror", 6, "SinkBeforeTheMirror"},
                      GateCase{"mirror", 2, "TubBeforeTheMirror"}, GateCase{"sink", 2, "TubBeforeTheSink"}),
    [](const ::testing::TestParamInfo<GateCase>& p) { return std::string(p.param.name); });

// A close-up that is done stays shut when its fixture is tapped again later, and
// the next one still opens: a view that opened again would hold the child there,
// its work done and the next fixture's gate never met.
struct DoneCase {
    const char* stopBefore;  // the step the play stops before: the close-up before it is done
    int doneFixture;         // the fixture of the close-up that is done
    int nextFixture;         // the fixture whose close-up is next
    const char* name;
};

class BathDoneTest : public BathRoomTest, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(BathDoneTest, ADoneCloseUpStaysShutAndTheNextStillOpens) {
    const DoneCase& c = GetParam();
    playUntil(c.stopBefore);
    ASSERT_FALSE(HasFatalFailure());
    wait(1);
    const float fixtureScale = bath->room().fixtures[c.doneFixture]->getScale();
    tap(bath->room().fixtures[c.doneFixture]);
    wait(0.1f);
    EXPECT_FALSE(closeUpShown(c.doneFixture)) << "the finished close-up opened again";
    EXPECT_EQ(bath->room().fixtures[c.doneFixture]->getScale(), fixtureScale) << "the room stays as it was";
    tap(bath->room().fixtures[c.nextFixture]);
    wait(0.1f);
    EXPECT_TRUE(closeUpShown(c.nextFixture)) << "the next close-up does not open";
}

INSTANTIATE_TEST_SUITE_P(Order, BathDoneTest,
                         ::testing::Values(DoneCase{"mirror", 4, 5, "ToiletAfterTheToilet"},
                                           DoneCase{"sink", 5, 6, "MirrorAfterTheMirror"},
                                           DoneCase{"sink", 4, 6, "ToiletAfterTheMirror"},
                                           DoneCase{"tub", 6, 2, "SinkAfterTheSink"}),
                         [](const ::testing::TestParamInfo<DoneCase>& p) { return std::string(p.param.name); });

TEST_F(BathRoomTest, AToiletTappedOnceOpensWithTheBottleInHand) {
    playUntil("toilet");
    ASSERT_FALSE(HasFatalFailure());
    const eng::Vec2 at = mid(bath->room().fixtures[4]);
    down(at);
    EXPECT_EQ(bath->touchState(), bath::kToiletBottle);
    EXPECT_EQ(bath->room().fixtures[0]->getScale(), 0) << "the fixtures are put away while a close-up is open";
    move(at + eng::Vec2(5, 5));
    EXPECT_EQ(bath->toilet().bottle->getPosition(), at + eng::Vec2(5, 5)) << "the drag goes on with the bottle";
    up(at);
    EXPECT_EQ(bath->toilet().bottle->getPosition(), bath->rack());
}

TEST_F(BathRoomTest, TheMirrorIsDoneWhenOneOfItsTwoSmearsIsGone) {
    playUntil("sink");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Mirror& m = bath->mirror();
    EXPECT_EQ(m.glass->getTag(), 1);
    // Both lay under the wollyball; the one finished first is cleared, the other
    // is left as it was.
    EXPECT_EQ((m.fog->getOpacity() == 0) + (m.smudge->getOpacity() == 0), 1);
}

// Lifting the finger in the middle of a rub-in keeps what was rubbed in.
TEST_F(BathRoomTest, ARubInGoesOnFromWhereTheFingerWasLifted) {
    playUntil("sink sponge");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Sink& s = bath->sink();
    down(mid(s.sponge));
    for (int i = 0; i < 50; ++i) move(mid(s.foam));
    up(mid(s.foam));
    EXPECT_EQ(s.foam->getOpacity(), 100);
    EXPECT_EQ(s.sponge->getPosition(), bath->rack());
    down(mid(s.sponge));
    for (int i = 0; i < 75; ++i) move(mid(s.foam));
    EXPECT_EQ(s.foam->getOpacity(), 250);
    EXPECT_EQ(s.handle->getScale(), 0);
    move(mid(s.foam));
    EXPECT_EQ(s.foam->getOpacity(), 255);
    EXPECT_EQ(s.handle->getScale(), 1) << "the tap handle comes with the finished foam";
    EXPECT_EQ(bath->touchState(), kIdle);
    up(mid(s.foam));
}

// ---- the faults a parked or repeated touch used to cause -----------------------

TEST_F(BathRoomTest, APieceHoppingIntoTheBinCannotBeDroppedTwice) {
    const bath::Room& r = bath->room();
    down(mid(r.litter[0]));
    move(mid(r.dropZone));
    up(mid(r.dropZone));
    ASSERT_EQ(bath->litterLeft(), 4);
    wait(0.2f);  // still hopping, still over the drop zone
    down(mid(r.litter[0]));
    EXPECT_EQ(bath->touchState(), kIdle);
    move(mid(r.dropZone));
    up(mid(r.dropZone));
    EXPECT_EQ(bath->litterLeft(), 4);
    EXPECT_EQ(r.counter->getString(), "4");
}

TEST_F(BathRoomTest, ALitterPieceLetGoAwayFromTheBinGoesHome) {
    const bath::Room& r = bath->room();
    down(mid(r.litter[1]));
    EXPECT_EQ(r.hand->getScale(), 0) << "the hand hides while a piece is held";
    move({600, 600});
    up({600, 600});
    EXPECT_EQ(r.litter[1]->getPosition(), r.litterHome[1]);
    EXPECT_EQ(bath->litterLeft(), 5);
    EXPECT_NEAR(r.hand->getScale(), 0.6f, 1e-6);
}

// Parked tools and markers sit at scale 0 on points a finger can touch: none of
// them may be picked there.
TEST_F(BathRoomTest, AFinishedToolAtScaleZeroIsNotPickedOnItsPoint) {
    playUntil("b36");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Room& r = bath->room();
    ASSERT_EQ(r.b35->getScale(), 0);
    down(r.b35->getPosition());
    EXPECT_EQ(bath->touchState(), kIdle) << "B35's point would restart the cobweb phase";
    up(r.b35->getPosition());
}

TEST_F(BathRoomTest, MarkerBCannotBeSetBeforeTheTubIsReady) {
    playUntil("tub bottle");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Tub& b = bath->tub();
    tap(b.markerB->getPosition());
    EXPECT_EQ(b.markerB->getTag(), 0);
    EXPECT_EQ(b.water->getScale(), 0);
}

TEST_F(BathRoomTest, MarkerADoesNothingUntilTheWaterIsIn) {
    playUntil("marker B");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Tub& b = bath->tub();
    // Before marker B: A is at scale 0 and its tap is refused.
    tap(b.markerA->getPosition());
    EXPECT_EQ(b.markerA->getTag(), 0);
    tap(b.markerB);
    ASSERT_EQ(b.markerA->getScale(), 1);
    wait(1);
    tap(b.markerA);
    EXPECT_EQ(b.markerA->getTag(), 0) << "the water is still running in";
    wait(2.1f);
    tap(b.markerA);
    EXPECT_EQ(b.markerA->getTag(), 1);
}

TEST_F(BathRoomTest, TheMirrorMarkerStaysHiddenAfterTheSpray) {
    playUntil("mirror wipe");
    ASSERT_FALSE(HasFatalFailure());
    wait(3);
    EXPECT_EQ(bath->room().marker->getScale(), 0) << "the pulse would bring it back";
    EXPECT_EQ(bath->room().marker->getNumberOfRunningActions(), 0u);
}

TEST_F(BathRoomTest, ASecondFlushDoesNotBringTheUsedSprayBack) {
    playUntil("toilet cloth");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Toilet& t = bath->toilet();
    ASSERT_EQ(t.spray->getScale(), 0);
    tap(t.flush);
    wait(0.5f);
    EXPECT_EQ(t.spray->getScale(), 0);
    EXPECT_EQ(t.cloth->getScale(), 1);
}

TEST_F(BathRoomTest, TheFinishedTubBottleIsNotShownAgainThroughTheFixture) {
    playUntil("tub brush");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Tub& b = bath->tub();
    ASSERT_EQ(b.bottle->getScale(), 0);
    // The bathtub fixture still lies under the close-up, across the bottle's place.
    const eng::Rect fixture = bath->room().fixtures[2]->getBoundingBox();
    ASSERT_TRUE(fixture.containsPoint(mid(bath->room().fixtures[2])));
    tap(bath->room().fixtures[2]);
    EXPECT_EQ(b.bottle->getScale(), 0);
}

// Once a step is finished the rest of the same drag holds nothing, so its
// finishing work is never done twice.
// B35 is picked without a tag test, so only the idle finger keeps its finish
// (and B36's slide to the rack) from running again.
TEST_F(BathRoomTest, ADragThatGoesOnAfterAFinishDoesNothingMore) {
    playUntil("b35");
    ASSERT_FALSE(HasFatalFailure());
    const bath::Room& r = bath->room();
    eng::Vec2 from = mid(r.b35);
    down(from);
    move(from);
    const eng::Vec2 offset = r.b35Box->getPosition() - from;
    eng::Vec2 over;
    for (int moves = 0; moves < 600 && bath->touchState() == bath::kB35; ++moves) {
        eng::Sprite* target = r.b201.sprites[0]->getTag() == 1 ? r.b201.sprites[1] : r.b201.sprites[0];
        over = mid(target) - offset;
        move(over);
    }
    ASSERT_EQ(bath->touchState(), kIdle);
    wait(0.5f);
    move(over);
    move(over + eng::Vec2(3, 0));
    EXPECT_EQ(bath->touchState(), kIdle);
    wait(0.6f);
    EXPECT_EQ(r.b36->getPosition(), bath->rack()) << "B36's slide was not restarted";
    up(over);
    EXPECT_EQ(r.b35->getScale(), 0) << "the finger-up does not bring B35 back to the rack";
}

// ---- the end: the overlay and the next arrow --------------------------------------

TEST_F(BathRoomTest, TheDimmingButtonCoversMarkerAButNotTheNextArrow) {
    playUntil("end");
    ASSERT_FALSE(HasFatalFailure());
    wait(1.1f);
    ASSERT_TRUE(bath->completionShown());
    const eng::MenuItemImage* dim = bath->dimming();
    ASSERT_NE(dim, nullptr);
    // Both in the layer's space: the button's menu sits at the layer's origin.
    const eng::Rect dimBox = dim->getBoundingBox();
    const eng::Rect a = bath->tub().markerA->getBoundingBox();
    const eng::Rect arrow = bath->room().nextArrow->getBoundingBox();
    EXPECT_GE(dimBox.getMaxY(), a.getMaxY()) << "marker A must lie under the dimming button";
    EXPECT_LT(dimBox.getMaxY(), arrow.getMinY()) << "the next arrow must stay free";
}

TEST_F(BathRoomTest, TheNextArrowAsksForTheDecorationOnlyAfterTheTubHasDrained) {
    const eng::Vec2 arrow = mid(bath->room().nextArrow);
    tap(arrow);
    frames(1);
    EXPECT_EQ(runningName(), "BathRoom") << "at the start";
    playUntil("end");
    ASSERT_FALSE(HasFatalFailure());
    tap(arrow);
    frames(1);
    EXPECT_EQ(runningName(), "BathRoom") << "while the tub is still draining";
    wait(2.1f);
    tap(arrow);
    frames(1);
    EXPECT_EQ(runningName(), "BathRoomDecoration");
}

} // namespace
