// The playground: tool 2 gives up its slide when taken, tool 4 does not; the
// one mud patch logs every rub step; the emitters sit at z 1000.

#include "venues/tables/PlayGround.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class PlayGroundTest : public venuetest::VenueTest {};

TEST_F(PlayGroundTest, ToolTwoStaysAtTheFingerButToolFourKeepsSliding) {
    CleaningVenue* pg = run<PlayGround>();
    ASSERT_NE(pg, nullptr);
    EXPECT_EQ(pg->toolCompleteBurst()->getLocalZOrder(), 1000);
    EXPECT_EQ(pg->phaseCompleteBurst()->getLocalZOrder(), 1000);
    VenuePlayer player(*pg);
    player.clearLitter();

    // Tool 2 half-way in (clear of tool 3, which waits where it started): taken,
    // it stays where the finger holds it.
    player.frames(25);
    eng::Sprite* mop = pg->tool(ToolSlot::Tool2);
    ASSERT_GT(mop->getNumberOfRunningActions(), 0u);
    eng::Vec2 grip = VenuePlayer::centreOf(mop);
    player.down(grip);
    ASSERT_EQ(pg->touchState(), 20);
    EXPECT_EQ(mop->getNumberOfRunningActions(), 0u);
    player.frames(20);
    EXPECT_TRUE(near(mop->getPosition(), grip));
    player.up(grip);

    player.waitForTool(0);
    player.rubGroup(0);

    // Tool 4 half-way in: it follows the finger and goes on sliding leftwards
    // from there, so it ends up left of the finger at the finger's height.
    player.frames(20);
    eng::Sprite* sponge = pg->tool(ToolSlot::Tool4);
    ASSERT_GT(sponge->getNumberOfRunningActions(), 0u);
    grip = VenuePlayer::centreOf(sponge);
    player.down(grip);
    ASSERT_EQ(pg->touchState(), 21);
    const eng::Vec2 finger = grip + eng::Vec2(-200, 50);
    player.move(finger);
    player.frames(10);
    EXPECT_LT(sponge->getPositionX(), finger.x - 100);
    EXPECT_FLOAT_EQ(sponge->getPositionY(), finger.y);
    player.up(finger);
}

TEST_F(PlayGroundTest, TheMudPatchLogsEveryRubStep) {
    CleaningVenue* pg = run<PlayGround>();
    ASSERT_NE(pg, nullptr);
    VenuePlayer player(*pg);
    player.clearLitter();
    player.waitForTool(0);
    venuetest::LogCapture log;
    EXPECT_EQ(player.rubGroup(0), 128);
    EXPECT_EQ(log.count("mj1"), 127);
    EXPECT_EQ(log.count("mj2"), 1);
    // The patch keeps opacity 1 once finished.
    EXPECT_EQ(pg->dust(0, 0)->getOpacity(), 1);

    player.waitForTool(1);
    player.rubGroup(1);
    EXPECT_EQ(log.count("mj1"), 127);
}

} // namespace
