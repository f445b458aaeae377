// The shared rules as a whole: how a place is built, the log lines of touches,
// and touches on a scaled layer. Every place played through is VenuePlays.test.cpp.

#include "venues/cleaning/CleaningVenue.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"
#include "venues/tables/BedRoom.h"
#include "venues/tables/Farm.h"
#include "venues/tables/Gym.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;

namespace {

class CleaningVenueTest : public venuetest::VenueTest {};

// ---- building ------------------------------------------------------------------

size_t drawIndex(const eng::Node* parent, const eng::Node* child) {
    const auto& children = parent->getChildren();
    return size_t(std::find(children.begin(), children.end(), child) - children.begin());
}

TEST_F(CleaningVenueTest, BuildsEverythingInItsPlaceAndOrder) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    const float w = gym->visibleArea().width, h = gym->visibleArea().height;

    // The background three times, the side copies mirrored, below everything.
    const auto& children = gym->getChildren();
    int backgrounds = 0;
    for (const eng::Node* n : children) {
        auto* s = dynamic_cast<const eng::Sprite*>(n);
        if (!s || s->getImageName() != "gym+view-bg.jpg") continue;
        ++backgrounds;
        EXPECT_LT(drawIndex(gym, s), drawIndex(gym, gym->litterPiece(0)));
        EXPECT_EQ(s->isFlippedX(), s->getPositionX() != w / 2);
    }
    EXPECT_EQ(backgrounds, 3);

    // Dirt above litter, a later phase's dirt above an earlier one's, tools above
    // the dirt and the arrows above the tools; the bin front, counter and hand above.
    EXPECT_LT(drawIndex(gym, gym->litterPiece(6)), drawIndex(gym, gym->dust(0, 0)));
    EXPECT_LT(drawIndex(gym, gym->dust(0, 3)), drawIndex(gym, gym->dust(3, 0)));
    EXPECT_LT(drawIndex(gym, gym->dust(3, 2)), drawIndex(gym, gym->tool(ToolSlot::Tool2)));
    EXPECT_LT(drawIndex(gym, gym->tool(ToolSlot::Tool3)), drawIndex(gym, gym->arrow(0)));
    EXPECT_LT(drawIndex(gym, gym->arrow(3)), drawIndex(gym, gym->binFront()));
    EXPECT_EQ(gym->binFront()->getLocalZOrder(), 11);
    EXPECT_EQ(gym->binBack()->getLocalZOrder(), 0);
    EXPECT_EQ(gym->litterCounter()->getLocalZOrder(), 12);
    EXPECT_EQ(gym->hintHand()->getLocalZOrder(), 20);
    EXPECT_FLOAT_EQ(gym->hintHand()->getScale(), 0.6f);
    EXPECT_EQ(gym->toolCompleteBurst()->getLocalZOrder(), 500);
    EXPECT_EQ(gym->phaseCompleteBurst()->getLocalZOrder(), 500);

    // The invisible helpers.
    EXPECT_EQ(gym->dropZone()->getOpacity(), 0);
    EXPECT_EQ(gym->dropZone()->getPosition(), eng::Vec2(120, 300));
    EXPECT_EQ(gym->scrubBoxA()->getOpacity(), 0);
    EXPECT_EQ(gym->scrubBoxB()->getOpacity(), 0);
    EXPECT_EQ(gym->scrubBoxB()->getLocalZOrder(), 1);
    EXPECT_FLOAT_EQ(gym->scrubBoxB()->getRotation(), 60);

    // Tools and scrub boxes wait off-screen at x = 2w.
    EXPECT_EQ(gym->tool(ToolSlot::Tool2)->getPosition(), eng::Vec2(2 * w, h / 2));
    EXPECT_EQ(gym->tool(ToolSlot::Tool4)->getPosition(), eng::Vec2(2 * w, h / 2 - 170));
    EXPECT_EQ(gym->tool(ToolSlot::Tool1)->getPosition(), eng::Vec2(2 * w, h / 2));
    EXPECT_EQ(gym->tool(ToolSlot::Tool3)->getPosition(), eng::Vec2(2 * w, h / 2));
    EXPECT_EQ(gym->scrubBoxA()->getPosition(), eng::Vec2(2 * w, h / 2 - 170));
    EXPECT_EQ(gym->scrubBoxB()->getPosition(), eng::Vec2(2 * w, h / 2 - 140));
    EXPECT_EQ(gym->tool(ToolSlot::Fifth), nullptr);

    ASSERT_EQ(gym->arrowCount(), 4u);
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(gym->arrow(j)->getScale(), 0);
        EXPECT_FLOAT_EQ(gym->arrow(j)->getRotation(), 270);
    }
}

TEST_F(CleaningVenueTest, TouchDownWritesItsLineUnderThePlaceName) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    venuetest::LogCapture log;
    eng::Director::getInstance()->getEventDispatcher().touchBegan(7, {10.5f, 20.25f});
    eng::Director::getInstance()->getEventDispatcher().touchEnded(7, {10.5f, 20.25f});
    ASSERT_EQ(log.count("onTouchBegan touchLoc Vec2= 10.500000, 20.250000"), 1);
    for (const auto& line : log.lines)
        if (line.message.rfind("onTouchBegan", 0) == 0) {
            EXPECT_EQ(line.tag, "Gym");
        }
}

// Touch-down writes its line where the place does; Farm and BedRoom log every
// finger-up instead, held or not, each numbering and closing its lines its own way.
struct LogCase {
    const char* name;
    eng::Scene* (*createScene)();
    bool touchDownLine;
    std::vector<std::string> fingerUpLines;  // for two taps on empty ground at (700, 700)
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class LogLineTest : public CleaningVenueTest, public ::testing::WithParamInterface<LogCase> {};

TEST_P(LogLineTest, LinesOfTwoTapsOnEmptyGround) {
    const LogCase& want = GetParam();
    CleaningVenue* place = run(want.createScene());
    ASSERT_NE(place, nullptr);
    venuetest::LogCapture log;
    VenuePlayer player(*place);
    for (int i = 0; i < 2; ++i) {
        player.down({700, 700});
        player.up({700, 700});
    }
    EXPECT_EQ(log.starting("onTouchBegan").size(), want.touchDownLine ? 2u : 0u);
    EXPECT_EQ(log.starting("DustPos"), want.fingerUpLines);
}

const LogCase kLogs[] = {
    {"Gym", Gym::createScene, true, {}},
    {"Farm", Farm::createScene, false,
     {"DustPos[2]=Vec2(visibleSize.width/1024*700.000000,visibleSize.height/768*700.000000",
      "DustPos[3]=Vec2(visibleSize.width/1024*700.000000,visibleSize.height/768*700.000000"}},
    {"BedRoom", BedRoom::createScene, false,
     {"DustPos[0]=Vec2(visibleSize.width/1024*700.000000,visibleSize.height/768*700.000000);",
      "DustPos[1]=Vec2(visibleSize.width/1024*700.000000,visibleSize.height/768*700.000000);"}},
};

INSTANTIATE_TEST_SUITE_P(Places, LogLineTest, ::testing::ValuesIn(kLogs),
                         [](const auto& place) { return std::string(place.param.name); });

// While the frame keeps the layer shrunk for the banner, the finger still meets
// what it touches and a held piece stays under it.
TEST_F(CleaningVenueTest, TouchesLandWhereTheFingerIsOnAScaledLayer) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    gym->setScale(1.0f, 0.8f);
    VenuePlayer player(*gym);

    // The piece's own coordinates taken as a screen location miss it now.
    eng::Vec2 home = gym->litterHome(0);
    auto& dispatcher = eng::Director::getInstance()->getEventDispatcher();
    dispatcher.touchBegan(9, home);
    EXPECT_EQ(gym->touchState(), CleaningVenue::kIdle);
    dispatcher.touchEnded(9, home);

    // Where it shows on screen, it is taken, and it follows the finger.
    player.down(VenuePlayer::centreOf(gym->litterPiece(0)));
    ASSERT_EQ(gym->touchState(), 0);
    eng::Vec2 along{600, 500};
    player.move(along);
    EXPECT_NEAR(gym->litterPiece(0)->getPositionX(), along.x, 0.01f);
    EXPECT_NEAR(gym->litterPiece(0)->getPositionY(), along.y, 0.01f);
    player.up(along);

    // And the whole place can be cleared that way.
    player.playThrough();
    EXPECT_TRUE(gym->completionShown());
}

} // namespace
