// The litter phase: taking a piece, dropping it into the bin, letting go elsewhere,
// and the end of the phase.

#include <cmath>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::TableVenue;
using venuetest::VenuePlayer;

namespace {

class LitterTest : public venuetest::VenueTest {
protected:
    CleaningVenue* place = nullptr;
    void build(const cleaning::VenueDef& def = TableVenue::smallDef()) {
        place = run(TableVenue::createScene(def));
        ASSERT_NE(place, nullptr);
    }
    // A spot of ground with nothing on it.
    static constexpr eng::Vec2 kEmptyGround{700, 700};
};

// The place starts idle: a drag that begins on empty ground moves nothing, not even piece 0.
TEST_F(LitterTest, ADragFromEmptyGroundMovesNothing) {
    build();
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);
    VenuePlayer player(*place);
    player.down(kEmptyGround);
    player.move(VenuePlayer::centreOf(place->dropZone()));
    EXPECT_EQ(place->litterPiece(0)->getPosition(), place->litterHome(0));
    EXPECT_EQ(place->litterPiece(0)->getTag(), 0);
    EXPECT_EQ(place->litterLeft(), 2);
    player.up(VenuePlayer::centreOf(place->dropZone()));
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);
}

TEST_F(LitterTest, OverlappingPiecesGiveTheHighestIndex) {
    cleaning::VenueDef def = TableVenue::smallDef();
    def.litter.numbers = {14, 15, 16};
    def.litterHomes = {cleaning::C(0, 150), cleaning::C(10, 150), cleaning::C(20, 150)};
    build(def);
    VenuePlayer player(*place);
    player.down(place->litterHome(1));
    EXPECT_EQ(place->touchState(), 2);
    player.move({600, 650});
    EXPECT_EQ(place->litterPiece(2)->getPosition(), eng::Vec2(600, 650));
    EXPECT_EQ(place->litterPiece(1)->getPosition(), place->litterHome(1));
}

TEST_F(LitterTest, LettingGoOutsideTheDropZoneSendsThePieceHomeAtOnce) {
    build();
    VenuePlayer player(*place);
    player.down(place->litterHome(1));
    ASSERT_EQ(place->touchState(), 1);
    player.move({700, 650});
    EXPECT_EQ(place->litterPiece(1)->getPosition(), eng::Vec2(700, 650));
    EXPECT_EQ(place->litterPiece(1)->getLocalZOrder(), 100);
    player.up({700, 650});
    EXPECT_EQ(place->litterPiece(1)->getPosition(), place->litterHome(1));
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);
    EXPECT_EQ(place->litterLeft(), 2);
    EXPECT_EQ(place->litterCounter()->getString(), "2");
}

// A dropped piece shrinks into the bin; touching it on the way does nothing, and
// the counter goes down once per piece.
TEST_F(LitterTest, APieceCountsOnce) {
    build();
    VenuePlayer player(*place);
    ASSERT_EQ(player.dragIntoBin(0), 0);
    EXPECT_EQ(place->litterLeft(), 1);
    EXPECT_EQ(place->litterCounter()->getString(), "1");
    EXPECT_EQ(place->litterPiece(0)->getTag(), 1);
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);

    player.frames(20);  // still shrinking
    ASSERT_GT(place->litterPiece(0)->getScale(), 0);
    eng::Vec2 onIt = VenuePlayer::centreOf(place->litterPiece(0));
    player.down(onIt);
    EXPECT_EQ(place->touchState(), CleaningVenue::kIdle);
    player.move(VenuePlayer::centreOf(place->dropZone()));
    player.up(VenuePlayer::centreOf(place->dropZone()));
    EXPECT_EQ(place->litterLeft(), 1);

    // The hop, then one second of spin, slide and shrink into the bin.
    player.frames(75);
    EXPECT_TRUE(venuetest::near(place->litterPiece(0)->getPosition(), {70, 190}));
    EXPECT_FLOAT_EQ(place->litterPiece(0)->getScale(), 0);
}

// The last piece: counter and hand go, the bins leave after 2 s, the first tool
// slides in within 1 s, and no piece can be taken any more.
TEST_F(LitterTest, TheLastPieceEndsThePhase) {
    build();
    VenuePlayer player(*place);
    player.clearLitter();
    EXPECT_EQ(place->dropZone()->getTag(), 1);
    EXPECT_FLOAT_EQ(place->dropZone()->getScale(), 0);
    EXPECT_FLOAT_EQ(place->litterCounter()->getScale(), 0);
    EXPECT_FLOAT_EQ(place->hintHand()->getScale(), 0);
    EXPECT_EQ(place->litterCounter()->getString(), "0");

    const eng::Vec2 rack = place->rackPosition(ToolSlot::Tool2);
    player.frames(58);  // clearLitter already stepped 2
    EXPECT_TRUE(venuetest::near(place->tool(ToolSlot::Tool2)->getPosition(), rack));
    EXPECT_TRUE(venuetest::near(place->scrubBoxA()->getPosition(), place->rackScrubBoxPosition(ToolSlot::Tool2)));
    player.frames(55);
    EXPECT_EQ(place->binBack()->getPosition(), eng::Vec2(120, 200));
    player.frames(70);
    EXPECT_TRUE(venuetest::near(place->binBack()->getPosition(), {-768, 200}));
    EXPECT_TRUE(venuetest::near(place->binFront()->getPosition(), {-768, 200}));
    EXPECT_FLOAT_EQ(place->binFront()->getScale(), 0);
    EXPECT_FLOAT_EQ(place->binBack()->getScale(), 0);
}

} // namespace
