// The cricket pitch: the fifth tool waits unseen until the tool-3 group is gone,
// and only its group brings the celebration.

#include "venues/tables/Cricket.h"

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class CricketTest : public venuetest::VenueTest {};

TEST_F(CricketTest, TheFifthToolComesOnlyAfterToolThree) {
    CleaningVenue* cricket = run<Cricket>();
    ASSERT_NE(cricket, nullptr);
    eng::Sprite* fifth = cricket->tool(ToolSlot::Fifth);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->getImageName(), "Tool_cricket_1.png");
    EXPECT_EQ(fifth->getPosition(), eng::Vec2(2 * cricket->visibleArea().width, cricket->centre().y));

    VenuePlayer player(*cricket);
    player.afterGroup = [&](size_t g) {
        if (g < 3) {
            EXPECT_FLOAT_EQ(fifth->getScale(), 0) << "after group " << g;
            return;
        }
        if (g != 3) return;
        // Full size at once; tool 3 shrinks away but keeps tag 0; its arrows go out.
        EXPECT_FLOAT_EQ(fifth->getScale(), 1);
        EXPECT_FLOAT_EQ(cricket->tool(ToolSlot::Tool3)->getScale(), 0);
        EXPECT_EQ(cricket->tool(ToolSlot::Tool3)->getTag(), 0);
        EXPECT_EQ(cricket->touchState(), CleaningVenue::kIdle);
    };
    player.clearLitter();
    for (size_t g = 0; g < 4; ++g) {
        player.waitForTool(g);
        player.rubGroup(g);
    }

    // No celebration for the tool-3 group; the fifth tool is on its rack within 1 s.
    player.frames(60);
    EXPECT_TRUE(near(fifth->getPosition(), cricket->rackPosition(ToolSlot::Fifth)));
    EXPECT_FALSE(cricket->venueDone());
    player.frames(70);
    EXPECT_FALSE(cricket->completionShown());
    for (size_t j = 0; j < 2; ++j) {
        EXPECT_TRUE(cricket->arrow(j)->isVisible()) << "arrow " << j;
        EXPECT_FLOAT_EQ(cricket->arrow(j)->getScale(), 0.5f) << "arrow " << j;
        EXPECT_FLOAT_EQ(cricket->arrow(j)->getPositionX(), cricket->dust(4, j)->getPositionX());
    }

    EXPECT_EQ(player.rubGroup(4) >= 128, true);
    EXPECT_TRUE(cricket->venueDone());
    EXPECT_FLOAT_EQ(fifth->getScale(), 0);
    EXPECT_FALSE(cricket->arrow(0)->isVisible());
    player.frames(62);
    EXPECT_TRUE(cricket->completionShown());
}

} // namespace
