// The tool phases: the rub step and its boundary, several patches under one
// box, where a tool rests when it is let go.

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::TableVenue;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class RubbingTest : public venuetest::VenueTest {
protected:
    CleaningVenue* place = nullptr;
    // The small place with the litter gone and the groups before `g` rubbed away.
    void reachGroup(size_t g) {
        place = run(TableVenue::createScene(TableVenue::smallDef()));
        ASSERT_NE(place, nullptr);
        VenuePlayer player(*place);
        player.clearLitter();
        for (size_t done = 0; done < g; ++done) {
            player.waitForTool(done);
            player.rubGroup(done);
        }
        player.waitForTool(g);
    }
};

// 127 contact events bring a patch from 255 to 1; the 128th finishes it. Each
// rubbing area: scrub box A under tool 2, tool 4's own box, scrub box B under tool 1.
class RubBoundaryTest : public RubbingTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(RubBoundaryTest, TheHundredAndTwentyEighthContactFinishes) {
    size_t g = GetParam();
    reachGroup(g);
    VenuePlayer player(*place);
    eng::Sprite* patch = place->dust(g, 0);
    eng::Vec2 over = player.fingerOver(g, patch);
    player.down(VenuePlayer::centreOf(place->tool(place->def().groups[g].tool)));
    for (int i = 0; i < 127; ++i) player.move(over);
    EXPECT_EQ(patch->getOpacity(), 1);
    EXPECT_EQ(patch->getTag(), 0);
    EXPECT_TRUE(patch->isVisible());
    player.move(over);
    EXPECT_EQ(patch->getTag(), 1);
    EXPECT_FALSE(patch->isVisible());
    EXPECT_FLOAT_EQ(patch->getScale(), 0);
    EXPECT_TRUE(burstAt(place->toolCompleteBurst(), patch->getPosition()));
}

INSTANTIATE_TEST_SUITE_P(RubbingAreas, RubBoundaryTest, ::testing::Values(0u, 1u, 2u));

TEST_F(RubbingTest, TwoPatchesUnderTheBoxLoseOpacityInTheSameEvent) {
    reachGroup(0);
    VenuePlayer player(*place);
    player.down(VenuePlayer::centreOf(place->tool(ToolSlot::Tool2)));
    eng::Vec2 over = player.fingerOver(0, place->dust(0, 0));
    player.move(over);
    EXPECT_EQ(place->dust(0, 0)->getOpacity(), 253);
    EXPECT_EQ(place->dust(0, 1)->getOpacity(), 253);
    for (int i = 1; i < 128; ++i) player.move(over);
    EXPECT_TRUE(place->groupDone(0));
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);
}

TEST_F(RubbingTest, MovingWithoutContactRubsNothing) {
    reachGroup(0);
    VenuePlayer player(*place);
    player.down(VenuePlayer::centreOf(place->tool(ToolSlot::Tool2)));
    for (int i = 0; i < 10; ++i) player.move({700, 700});
    EXPECT_EQ(place->dust(0, 0)->getOpacity(), 255);
    EXPECT_EQ(place->touchState(), place->def().tool(ToolSlot::Tool2).code);
}

// Let go, every tool rests at (w/2 + 450, h/2) and its scrub box 170 below,
// wherever it slid in: tool 4 170 points higher, scrub box B 30 points lower.
struct RestCase {
    size_t group;
    float slidY;     // below h/2, as the tool came in
    float boxSlidY;  // below h/2, as its scrub box came in (0: no scrub box)
};

class ToolRestTest : public RubbingTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(ToolRestTest, LettingGoParksTheToolOnTheRack) {
    const RestCase& c = GetParam();
    reachGroup(c.group);
    ToolSlot slot = place->def().groups[c.group].tool;
    const eng::Vec2 mid = place->centre();
    eng::Sprite* tool = place->tool(slot);
    EXPECT_TRUE(near(tool->getPosition(), {mid.x + 450, mid.y - c.slidY}));
    if (c.boxSlidY > 0) {
        EXPECT_TRUE(near(place->scrubBoxOf(slot)->getPosition(), {mid.x + 450, mid.y - c.boxSlidY}));
    }

    VenuePlayer player(*place);
    player.down(VenuePlayer::centreOf(tool));
    player.move({600, 600});
    EXPECT_EQ(tool->getPosition(), eng::Vec2(600, 600));
    EXPECT_EQ(tool->getLocalZOrder(), 10);
    player.up({600, 600});
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);
    EXPECT_EQ(tool->getPosition(), eng::Vec2(mid.x + 450, mid.y));
    if (c.boxSlidY > 0) {
        EXPECT_EQ(place->scrubBoxOf(slot)->getPosition(), eng::Vec2(mid.x + 450, mid.y - 170));
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, ToolRestTest,
                         ::testing::Values(RestCase{0, 0, 170}, RestCase{1, 170, 0}, RestCase{2, 0, 140},
                                           RestCase{3, 0, 0}));

} // namespace
