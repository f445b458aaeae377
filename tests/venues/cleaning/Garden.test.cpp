// The garden: side copies of the background under the centre one, paired
// arrows over the repeated mud, and a tool 1 that never shows.

#include "venues/tables/Garden.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class GardenTest : public venuetest::VenueTest {};

TEST_F(GardenTest, TheCentreBackgroundLiesOverTheSides) {
    CleaningVenue* garden = run<Garden>();
    ASSERT_NE(garden, nullptr);
    std::vector<const eng::Sprite*> copies;
    for (const eng::Node* n : garden->getChildren()) {
        auto* s = dynamic_cast<const eng::Sprite*>(n);
        if (s && s->getImageName() == "farm-view bg.jpg") copies.push_back(s);
    }
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_TRUE(copies[0]->isFlippedX());
    EXPECT_TRUE(copies[1]->isFlippedX());
    EXPECT_FALSE(copies[2]->isFlippedX());
    EXPECT_EQ(copies[2]->getPosition(), garden->centre());
}

TEST_F(GardenTest, ArrowsOverTheRepeatedMudStandInPairs) {
    CleaningVenue* garden = run<Garden>();
    ASSERT_NE(garden, nullptr);
    VenuePlayer player(*garden);
    player.clearLitter();
    player.frames(125);
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_FLOAT_EQ(garden->arrow(j)->getScale(), 0.5f);
        EXPECT_EQ(garden->arrow(j)->getPosition(), garden->arrow(j + 4)->getPosition()) << "arrows " << j << ", " << j + 4;
    }
    EXPECT_NE(garden->arrow(0)->getPosition(), garden->arrow(1)->getPosition());
}

// Tool 1 stays off-screen from start to end; when tool 3 comes it is put away
// for good, while tool 4 only shrinks (its tag stays 0). A tool put away does
// not come back when the finger lands on the point where it vanished.
TEST_F(GardenTest, ToolOneNeverShowsAndSpentToolsStayAway) {
    CleaningVenue* garden = run<Garden>();
    ASSERT_NE(garden, nullptr);
    const float offScreen = 2 * garden->visibleArea().width;
    VenuePlayer player(*garden);
    player.afterGroup = [&](size_t g) {
        EXPECT_EQ(garden->tool(ToolSlot::Tool1)->getPositionX(), offScreen) << "after group " << g;
        if (g != 1) return;
        EXPECT_FLOAT_EQ(garden->tool(ToolSlot::Tool1)->getScale(), 0);
        EXPECT_EQ(garden->tool(ToolSlot::Tool1)->getTag(), 1);
        EXPECT_FLOAT_EQ(garden->scrubBoxB()->getScale(), 0);
        EXPECT_EQ(garden->tool(ToolSlot::Tool4)->getTag(), 0);
        EXPECT_FLOAT_EQ(garden->tool(ToolSlot::Tool4)->getScale(), 0);
    };
    player.clearLitter();
    player.waitForTool(0);
    player.rubGroup(0);
    player.waitForTool(1);
    player.rubGroup(1);

    eng::Vec2 vanished = garden->tool(ToolSlot::Tool4)->getPosition();
    player.down(vanished);
    EXPECT_NE(garden->touchState(), garden->def().tool(ToolSlot::Tool4).code);
    player.up(vanished);

    player.waitForTool(2);
    player.rubGroup(2);
    player.frames(62);
    EXPECT_TRUE(garden->completionShown());
    EXPECT_EQ(garden->tool(ToolSlot::Tool1)->getPositionX(), offScreen);
}

} // namespace
