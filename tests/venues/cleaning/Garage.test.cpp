// The car wash's stations one by one, played in process: where each tool is
// drawn against the finger, what a lifted finger leaves behind, and that a
// finished station cannot be taken up again.

#include "venues/garage/Garage.h"

#include <cmath>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/venues/cleaning/VenueTest.h"

using venuetest::near;

namespace {

using Station = Garage::Station;
constexpr Station kStations[] = {Garage::Brush, Garage::WaterSpray, Garage::Dryer, Garage::Polisher};
// Seconds from a station's end (or the build) until the next one can be taken.
constexpr float kArrival[] = {3.05f, 3.3f, 3.3f, 5.2f};

class GarageTest : public venuetest::VenueTest {
protected:
    Garage* open() {
        director().runWithScene(Garage::createScene());
        frames(1);
        eng::Scene* running = director().getRunningScene();
        garage_ = running && running->getChildrenCount() ? dynamic_cast<Garage*>(running->getChildren().front()) : nullptr;
        return garage_;
    }
    void seconds(float s) { frames(int(std::ceil(s * 60))); }

    eng::EventDispatcher& touches() { return director().getEventDispatcher(); }
    void down(eng::Vec2 at) { touches().touchBegan(finger_, garage_->convertToWorldSpace(at)); }
    void move(eng::Vec2 at) { touches().touchMoved(finger_, garage_->convertToWorldSpace(at)); }
    void up(eng::Vec2 at) {
        touches().touchEnded(finger_, garage_->convertToWorldSpace(at));
        ++finger_;
    }

    // What the finger touches to take the station: the brush itself, else its button.
    eng::Vec2 handleOf(Station s) const {
        const eng::Node* handle = s == Garage::Brush ? garage_->tool(s) : garage_->button(s);
        return venuetest::VenuePlayer::centreOf(handle);
    }
    // Where the finger works: over the station's dirt, or anywhere for the bar.
    eng::Vec2 workPoint(Station s) const {
        if (s == Garage::Brush) return venuetest::VenuePlayer::centreOf(garage_->dirtLayer(2));
        if (s == Garage::WaterSpray) return venuetest::VenuePlayer::centreOf(garage_->dirtLayer(1));
        return {300, 600};
    }
    void take(Station s) { down(handleOf(s)); }
    // Moves at the work point until the station is finished, then lifts the finger.
    void finish(Station s) {
        const eng::Vec2 at = workPoint(s);
        for (int i = 0; i < 400 && garage_->touchState() == s; ++i) move(at);
        ASSERT_EQ(garage_->touchState(), Garage::kFinished) << "station " << s;
        up(at);
    }
    // Plays every station before `s` and waits until `s` can be taken.
    void playUpTo(Station s) {
        seconds(kArrival[0]);
        for (int i = 0; i < s; ++i) {
            take(Station(i));
            finish(Station(i));
            seconds(kArrival[i + 1]);
        }
    }

    Garage* garage_ = nullptr;
    int finger_ = 1;
};

// Each tool follows the finger at its offset, and the emitter it carries
// sits under the finger: the pictures' sizes and the offsets must agree.
TEST_F(GarageTest, EachToolIsDrawnAtItsOffsetWithItsEmitterUnderTheFinger) {
    Garage* g = open();
    ASSERT_NE(g, nullptr);
    EXPECT_FLOAT_EQ(g->progressBar()->getScale(), 0) << "the bar waits hidden for the dryer";
    EXPECT_FLOAT_EQ(g->progressFrame()->getScale(), 0);

    struct Case {
        Station station;
        eng::Vec2 toolAt;   // from the finger
        bool sprayRides;    // the polisher's spray follows 750 right and 50 below
        bool emitter;       // the tool (or its spray) carries an emitter
    };
    const Case cases[] = {
        {Garage::Brush, {0, 0}, false, false},
        {Garage::WaterSpray, {760, -90}, false, true},
        {Garage::Dryer, {860, -90}, false, true},
        {Garage::Polisher, {0, 0}, true, true},
    };
    const eng::Vec2 finger{300, 600};
    seconds(kArrival[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        take(c.station);
        ASSERT_EQ(g->touchState(), c.station);
        move(finger);
        EXPECT_TRUE(near(g->tool(c.station)->getPosition(), finger + c.toolAt));
        eng::Sprite* carrier = c.sprayRides ? g->polisherSpray() : g->tool(c.station);
        if (c.sprayRides) {
            EXPECT_TRUE(near(carrier->getPosition(), finger + eng::Vec2(750, -50)));
        }
        ASSERT_EQ(carrier->getChildrenCount(), c.emitter ? 1u : 0u);
        if (c.emitter) {
            const eng::Node* emitter = carrier->getChildren().front();
            EXPECT_STREQ(emitter->typeName(), "Particles");
            EXPECT_TRUE(near(carrier->convertToWorldSpace(emitter->getPosition()), finger, 0.5f));
        }
        finish(c.station);
        if (c.station + 1 < Garage::kStationCount) seconds(kArrival[c.station + 1]);
    }
}

// After a lift the brush waits on the row to be taken again; the other tools
// are hidden until their button is touched. The dryer goes on from where the
// bar was; every press of the polisher starts it again.
TEST_F(GarageTest, ALiftedFingerPutsTheToolBackOnTheRow) {
    Garage* g = open();
    ASSERT_NE(g, nullptr);
    struct Case {
        Station station;
        bool staysVisible;
        float barAfterTakingAgain;  // -1: the bar is not this station's
    };
    const Case cases[] = {
        {Garage::Brush, true, -1},
        {Garage::WaterSpray, false, -1},
        {Garage::Dryer, false, 10},
        {Garage::Polisher, false, 0},
    };
    const eng::Vec2 row{g->visibleArea().width / 2, Garage::kRowY};
    seconds(kArrival[0]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        take(c.station);
        for (int i = 0; i < 10; ++i) move(workPoint(c.station));
        up(workPoint(c.station));
        EXPECT_EQ(g->touchState(), Garage::kReleased);
        EXPECT_TRUE(near(g->tool(c.station)->getPosition(), row));
        EXPECT_EQ(g->tool(c.station)->isVisible(), c.staysVisible);
        if (c.station == Garage::Polisher) {
            EXPECT_FALSE(g->polisherSpray()->isVisible());
        }

        take(c.station);
        EXPECT_EQ(g->touchState(), c.station) << "taken again";
        EXPECT_TRUE(g->tool(c.station)->isVisible());
        if (c.barAfterTakingAgain >= 0) {
            EXPECT_FLOAT_EQ(g->progressBar()->getPercentage(), c.barAfterTakingAgain);
        }
        finish(c.station);
        if (c.station + 1 < Garage::kStationCount) seconds(kArrival[c.station + 1]);
    }
}

// A finished station's button is still on the screen while it rolls away;
// touching it takes nothing up again.
std::string stationName(Station s) {
    switch (s) {
        case Garage::Brush: return "Brush";
        case Garage::WaterSpray: return "WaterSpray";
        case Garage::Dryer: return "Dryer";
        case Garage::Polisher: return "Polisher";
    }
    return "?";
}

class FinishedStationTest : public GarageTest, public ::testing::WithParamInterface<Station> {};

TEST_P(FinishedStationTest, CannotBeTakenAgain) {
    const Station s = GetParam();
    Garage* g = open();
    ASSERT_NE(g, nullptr);
    playUpTo(s);
    take(s);
    finish(s);
    const float bar = g->progressBar()->getPercentage();
    take(s);
    EXPECT_EQ(g->touchState(), Garage::kFinished);
    move(workPoint(s));
    EXPECT_FLOAT_EQ(g->progressBar()->getPercentage(), bar) << "the bar moved";
    EXPECT_TRUE(g->tool(s)->getScale() == 0 || !g->tool(s)->isVisible()) << "the tool came back";
    up(workPoint(s));
}

INSTANTIATE_TEST_SUITE_P(Stations, FinishedStationTest,
                         ::testing::Values(Garage::WaterSpray, Garage::Dryer, Garage::Polisher),
                         [](const auto& station) { return stationName(station.param); });

// The next arrow leads on only once the polish is done: tapped while any station
// is still to come (the polisher's turn included), the car wash stays.
class NextArrowTest : public GarageTest, public ::testing::WithParamInterface<Station> {
protected:
    void tapArrow() {
        const eng::Vec2 at = venuetest::VenuePlayer::centreOf(garage_->nextArrow());
        down(at);
        up(at);
        frames(2);
    }
};

TEST_P(NextArrowTest, LeadsOnOnlyAfterThePolish) {
    const Station s = GetParam();
    ASSERT_NE(open(), nullptr);
    playUpTo(s);
    ASSERT_FALSE(HasFatalFailure());
    tapArrow();
    EXPECT_EQ(runningName(), "Garage") << "the arrow led on before station " << stationName(s) << " was done";
    if (s != Garage::Polisher) return;
    take(s);
    finish(s);
    tapArrow();
    EXPECT_EQ(runningName(), "CarDecoration") << "the arrow did not lead on after the polish";
}

INSTANTIATE_TEST_SUITE_P(StationsToCome, NextArrowTest, ::testing::ValuesIn(kStations),
                         [](const auto& station) { return stationName(station.param); });

} // namespace
