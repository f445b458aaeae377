// The theater: its arrow back to the gym at the top left, and dirt after the
// first group that vanishes without a burst.

#include "venues/tables/Theater.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class TheaterTest : public venuetest::VenueTest {};

TEST_F(TheaterTest, TheArrowAtTheTopLeftLeadsToTheGym) {
    CleaningVenue* theater = run<Theater>();
    ASSERT_NE(theater, nullptr);
    eng::Sprite* arrow = theater->siblingArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(near(arrow->getPosition(), {180, theater->visibleArea().height - 50}));
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0);
    EXPECT_EQ(arrow->getLocalZOrder(), 300);
    VenuePlayer player(*theater);
    player.down(VenuePlayer::centreOf(arrow));
    player.up(VenuePlayer::centreOf(arrow));
    player.frames(1);
    EXPECT_EQ(runningName(), "Gym");
}

// Only the first group's patches burst as they finish; the later ones fade out silently.
TEST_F(TheaterTest, LaterDirtVanishesWithoutABurst) {
    CleaningVenue* theater = run<Theater>();
    ASSERT_NE(theater, nullptr);
    VenuePlayer player(*theater);
    player.clearLitter();
    player.waitForTool(0);
    player.rubGroup(0);
    EXPECT_TRUE(theater->toolCompleteBurst()->isActive());
    for (size_t g = 1; g < theater->groupCount(); ++g) {
        player.waitForTool(g);
        theater->toolCompleteBurst()->stopSystem();
        // Stop at the group's last patch: its end may burst at the centre.
        player.down(VenuePlayer::centreOf(theater->tool(theater->def().groups[g].tool)));
        eng::Sprite* first = theater->dust(g, 0);
        for (int i = 0; i < 128; ++i) player.move(player.fingerOver(g, first));
        ASSERT_EQ(first->getTag(), 1) << "group " << g;
        EXPECT_EQ(first->getOpacity(), 0);
        if (!theater->groupDone(g)) {
            EXPECT_FALSE(theater->toolCompleteBurst()->isActive()) << "group " << g;
        }
        player.up(player.fingerOver(g, first));
        if (!theater->groupDone(g)) player.rubGroup(g);
    }
    player.frames(62);
    EXPECT_TRUE(theater->completionShown());
}

} // namespace
