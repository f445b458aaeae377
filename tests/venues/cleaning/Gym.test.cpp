// The gym played from its build to the celebration through the shared rules,
// watching everything the child sees on the way; then its own departures.

#include "venues/tables/Gym.h"

#include <cmath>

#include "core/SceneIds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class GymTest : public venuetest::VenueTest {};

// An arrow bouncing above its patch: right above it, between 50 and 70 higher.
void expectBouncingOver(const eng::Sprite* arrow, const eng::Sprite* patch, const char* what) {
    EXPECT_FLOAT_EQ(arrow->getScale(), 0.5f) << what;
    EXPECT_TRUE(arrow->isVisible()) << what;
    EXPECT_FLOAT_EQ(arrow->getPositionX(), patch->getPositionX()) << what;
    float rise = arrow->getPositionY() - patch->getPositionY();
    EXPECT_GE(rise, 50 - 0.01f) << what;
    EXPECT_LE(rise, 70 + 0.01f) << what;
}

TEST_F(GymTest, PlayFromBuildToTheCelebration) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    EXPECT_EQ(gym->getName(), "Gym");
    VenuePlayer player(*gym);
    const eng::Vec2 c = gym->centre();
    const float rackX = c.x + 450;

    // Built: counter in blue, bursts quiet, nothing held.
    EXPECT_EQ(gym->litterCount(), 7u);
    EXPECT_EQ(gym->litterCounter()->getString(), "7");
    EXPECT_EQ(gym->litterCounter()->getColor(), eng::Color3B::blue());
    EXPECT_EQ(gym->litterCounter()->getFontFile(), "game_level_text.fnt");
    EXPECT_FALSE(gym->toolCompleteBurst()->isActive());
    EXPECT_FALSE(gym->phaseCompleteBurst()->isActive());
    EXPECT_EQ(gym->touchState(), CleaningVenue::kIdle);

    // Litter: every drop lowers the counter by one.
    for (int left = 7; left > 0; --left) {
        size_t i = 0;
        while (gym->litterPiece(i)->getTag() == 1) ++i;
        int picked = player.dragIntoBin(i);
        ASSERT_GE(picked, 0);
        EXPECT_EQ(gym->litterPiece(size_t(picked))->getTag(), 1);
        EXPECT_EQ(gym->litterLeft(), left - 1);
        EXPECT_EQ(gym->litterCounter()->getString(), std::to_string(left - 1));
        player.frames(2);
    }
    EXPECT_FLOAT_EQ(gym->litterCounter()->getScale(), 0);
    EXPECT_FLOAT_EQ(gym->hintHand()->getScale(), 0);

    // Tool 2 and its scrub box come in within 1 s; the bins leave after 2 s.
    player.frames(60);
    EXPECT_TRUE(near(gym->tool(ToolSlot::Tool2)->getPosition(), {rackX, c.y}));
    EXPECT_TRUE(near(gym->scrubBoxA()->getPosition(), {rackX, c.y - 170}));
    EXPECT_TRUE(near(gym->binFront()->getPosition(), {120, 200}));
    // The arrows of the first group show 2 s after the last drop.
    EXPECT_FLOAT_EQ(gym->arrow(0)->getScale(), 0);
    player.frames(70);
    for (size_t j = 0; j < 4; ++j) expectBouncingOver(gym->arrow(j), gym->dust(0, j), "tool-2 arrow");
    player.frames(60);
    EXPECT_TRUE(near(gym->binBack()->getPosition(), {-768, 200}));
    EXPECT_FLOAT_EQ(gym->binFront()->getScale(), 0);

    // Each group with its tool; what the centre shows afterwards, and who comes next.
    const bool centreBurst[] = {true, true, false, false};
    player.afterGroup = [&](size_t g) {
        bool atCentre = burstAt(gym->toolCompleteBurst(), c);
        EXPECT_EQ(atCentre, centreBurst[g]) << "centre burst after group " << g;
        EXPECT_EQ(gym->touchState(), CleaningVenue::kIdle);
        EXPECT_FLOAT_EQ(gym->tool(gym->def().groups[g].tool)->getScale(), 0);
        if (g == 3) {
            EXPECT_TRUE(gym->venueDone());
            // Going on rubbing changes nothing: the celebration comes once.
            for (int i = 0; i < 20; ++i) player.move(player.fingerOver(g, gym->dust(g, 0)));
        }
    };
    for (size_t g = 0; g < 4; ++g) {
        player.waitForTool(g);
        ToolSlot slot = gym->def().groups[g].tool;
        EXPECT_TRUE(near(gym->tool(slot)->getPosition(), gym->rackPosition(slot))) << "group " << g;
        int moves = player.rubGroup(g);
        EXPECT_GE(moves, 128) << "group " << g;
        for (size_t k = 0; k < gym->groupSize(g); ++k) {
            EXPECT_FALSE(gym->dust(g, k)->isVisible());
            EXPECT_EQ(gym->dust(g, k)->getOpacity(), g == 0 ? 1 : 0) << "group " << g;
        }
        if (g < 3) {
            // The next group's arrows come 2 s later.
            player.frames(125);
            for (size_t j = 0; j < gym->groupSize(g + 1); ++j)
                expectBouncingOver(gym->arrow(j), gym->dust(g + 1, j), "next group's arrow");
        }
    }
    EXPECT_TRUE(near(gym->rackPosition(ToolSlot::Tool4), {rackX, c.y - 170}));

    // The celebration 1 s after the last patch; the phase-complete burst after 2 s.
    EXPECT_FALSE(gym->completionShown());
    player.frames(62);
    EXPECT_TRUE(gym->completionShown());
    EXPECT_FALSE(gym->phaseCompleteBurst()->isActive());
    player.frames(70);
    EXPECT_TRUE(burstAt(gym->phaseCompleteBurst(), c));
    player.frames(120);
    EXPECT_EQ(venuetest::childrenOfType(gym, "LayerColor"), 1);
}

// The arrow to the theater answers in every phase, litter phase included.
class GymSiblingTest : public GymTest, public ::testing::WithParamInterface<int> {};

TEST_P(GymSiblingTest, ArrowLeadsToTheTheater) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    VenuePlayer player(*gym);
    int groupsDone = GetParam();  // -1: still in the litter phase
    if (groupsDone >= 0) player.clearLitter();
    for (int g = 0; g < groupsDone; ++g) {
        player.waitForTool(size_t(g));
        player.rubGroup(size_t(g));
    }
    ASSERT_NE(gym->siblingArrow(), nullptr);
    EXPECT_TRUE(near(gym->siblingArrow()->getPosition(), {gym->visibleArea().width - 60, gym->visibleArea().height - 60}));
    EXPECT_FLOAT_EQ(gym->siblingArrow()->getRotation(), 180);
    eng::Vec2 at = VenuePlayer::centreOf(gym->siblingArrow());
    player.down(at);
    player.up(at);
    player.frames(1);
    EXPECT_EQ(runningName(), "Theater");
}

INSTANTIATE_TEST_SUITE_P(EveryPhase, GymSiblingTest, ::testing::Values(-1, 0, 1, 2, 3, 4));

// In the tool-2 group a finished patch keeps opacity 1, so scrub box A over the
// point where it sat bursts there again; the tool-4 group's patches react to nothing.
TEST_F(GymTest, OnlyFinishedToolTwoPatchesBurstAgain) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    VenuePlayer player(*gym);
    player.clearLitter();
    player.waitForTool(0);

    eng::Sprite* patch = gym->dust(0, 0);
    eng::Vec2 over = player.fingerOver(0, patch);
    player.down(VenuePlayer::centreOf(gym->tool(ToolSlot::Tool2)));
    for (int i = 0; i < 128; ++i) player.move(over);
    ASSERT_EQ(patch->getTag(), 1);
    gym->toolCompleteBurst()->stopSystem();
    player.move(over);
    EXPECT_TRUE(burstAt(gym->toolCompleteBurst(), patch->getPosition()));
    player.up(over);

    for (size_t k = 1; k < gym->groupSize(0); ++k) {
        player.down(VenuePlayer::centreOf(gym->tool(ToolSlot::Tool2)));
        for (int i = 0; i < 200 && gym->dust(0, k)->getTag() == 0; ++i) player.move(player.fingerOver(0, gym->dust(0, k)));
        player.up(player.fingerOver(0, gym->dust(0, k)));
    }
    ASSERT_TRUE(gym->groupDone(0));
    player.waitForTool(1);

    eng::Sprite* stain = gym->dust(1, 0);
    player.down(VenuePlayer::centreOf(gym->tool(ToolSlot::Tool4)));
    for (int i = 0; i < 128; ++i) player.move(stain->getPosition());
    ASSERT_EQ(stain->getTag(), 1);
    EXPECT_EQ(stain->getOpacity(), 0);
    gym->toolCompleteBurst()->stopSystem();
    for (int i = 0; i < 5; ++i) player.move(stain->getPosition());
    EXPECT_FALSE(gym->toolCompleteBurst()->isActive());
}

} // namespace
