// The football ground: one patch per tool, so each phase takes exactly 128
// contacts; no arrow greets tool 3 until it has been let go once.

#include "venues/tables/FootBall.h"

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;

namespace {

class FootBallTest : public venuetest::VenueTest {};

TEST_F(FootBallTest, EachPhaseTakesExactlyOneHundredAndTwentyEightContacts) {
    CleaningVenue* ground = run<FootBall>();
    ASSERT_NE(ground, nullptr);
    VenuePlayer player(*ground);
    player.clearLitter();
    for (size_t g = 0; g < 2; ++g) {
        player.waitForTool(g);
        EXPECT_EQ(player.rubGroup(g), 128) << "group " << g;
    }
    EXPECT_EQ(ground->tool(ToolSlot::Tool1)->getPositionX(), 2 * ground->visibleArea().width);

    // Tool 3 arrives without an arrow over its patch...
    player.waitForTool(2);
    player.frames(120);
    EXPECT_FLOAT_EQ(ground->arrow(0)->getScale(), 0);
    // ...which comes 2 s after tool 3 is first let go.
    eng::Vec2 grip = VenuePlayer::centreOf(ground->tool(ToolSlot::Tool3));
    player.down(grip);
    ASSERT_EQ(ground->touchState(), 23);
    player.up(grip);
    player.frames(125);
    EXPECT_FLOAT_EQ(ground->arrow(0)->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(ground->arrow(0)->getPositionX(), ground->dust(2, 0)->getPositionX());
    // The same arrow went out with the tool-4 patch; the release brings it back.
    EXPECT_TRUE(ground->arrow(0)->isVisible());

    EXPECT_EQ(player.rubGroup(2), 128);
    player.frames(62);
    EXPECT_TRUE(ground->completionShown());
}

} // namespace
