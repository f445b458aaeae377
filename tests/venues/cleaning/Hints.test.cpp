// The hints: the hand that glides from a piece to the bin, and the arrows that
// bounce over the dirt of the current group.

#include <cmath>

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::C;
using cleaning::ToolSlot;
using venuetest::TableVenue;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class HintsTest : public venuetest::VenueTest {
protected:
    CleaningVenue* place = nullptr;
    void build(const cleaning::VenueDef& def) {
        place = run(TableVenue::createScene(def));
        ASSERT_NE(place, nullptr);
    }
    float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// While a piece is held the hand is hidden; after finger-up it shows where it
// was hidden, first glides to the bin in 1 s and only then starts from the hinted piece.
TEST_F(HintsTest, TheHandComesBackWhereItWasHidden) {
    build(TableVenue::smallDef());
    VenuePlayer player(*place);
    eng::Sprite* hand = place->hintHand();
    const eng::Vec2 bin = place->binFront()->getPosition();
    // Built under piece 0 (one frame has gone by since).
    EXPECT_TRUE(near(hand->getPosition(), place->litterHome(0) + eng::Vec2(0, -25), 15));

    player.frames(30);
    const eng::Vec2 hidden = hand->getPosition();
    player.down(place->litterHome(1));
    EXPECT_FLOAT_EQ(hand->getScale(), 0);
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
    player.frames(30);
    EXPECT_EQ(hand->getPosition(), hidden);
    player.up(place->litterHome(1));

    EXPECT_FLOAT_EQ(hand->getScale(), 0.6f);
    player.frames(30);
    EXPECT_LT(distance(hand->getPosition(), bin), distance(hidden, bin));
    player.frames(30);
    // The hinted piece is still piece 0: finger-up does not pick another.
    EXPECT_EQ(place->hintIndex(), 0);
    EXPECT_TRUE(near(hand->getPosition(), place->litterHome(0) + eng::Vec2(0, -25), 20));
}

// After a drop the hand starts from the highest-numbered piece still lying about.
TEST_F(HintsTest, AfterADropTheLastPieceLeftIsHinted) {
    cleaning::VenueDef def = TableVenue::smallDef();
    def.litter.numbers = {14, 15, 16};
    def.litterHomes = {C(-200, 150), C(0, 150), C(200, 150)};
    build(def);
    VenuePlayer player(*place);
    ASSERT_EQ(player.dragIntoBin(0), 0);
    EXPECT_EQ(place->hintIndex(), 2);
    ASSERT_EQ(player.dragIntoBin(2), 2);
    EXPECT_EQ(place->hintIndex(), 1);
    player.frames(61);
    EXPECT_TRUE(near(place->hintHand()->getPosition(), place->litterHome(1) + eng::Vec2(0, -25), 20));
}

// Arrows vanish as soon as the tool touches any dirt of its group and come back
// 2 s after the tool is let go; the arrow of a finished patch stays out.
TEST_F(HintsTest, ArrowsGoOnContactAndComeBackAfterRelease) {
    cleaning::VenueDef def = TableVenue::smallDef();
    def.groups[0].positions = {C(0, -100), C(-300, 100)};
    build(def);
    VenuePlayer player(*place);
    player.clearLitter();
    player.waitForTool(0);
    player.frames(70);
    EXPECT_FLOAT_EQ(place->arrow(0)->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(place->arrow(1)->getScale(), 0.5f);

    player.down(VenuePlayer::centreOf(place->tool(ToolSlot::Tool2)));
    eng::Vec2 over = player.fingerOver(0, place->dust(0, 0));
    player.move(over);
    EXPECT_FLOAT_EQ(place->arrow(0)->getScale(), 0);
    EXPECT_FLOAT_EQ(place->arrow(1)->getScale(), 0);
    for (int i = 1; i < 128; ++i) player.move(over);
    ASSERT_EQ(place->dust(0, 0)->getTag(), 1);
    EXPECT_FALSE(place->arrow(0)->isVisible());
    player.up(over);

    player.frames(119);
    EXPECT_FLOAT_EQ(place->arrow(1)->getScale(), 0);
    player.frames(2);
    EXPECT_FLOAT_EQ(place->arrow(1)->getScale(), 0.5f);
    EXPECT_TRUE(place->arrow(1)->isVisible());
    EXPECT_FLOAT_EQ(place->arrow(1)->getPositionX(), place->dust(0, 1)->getPositionX());
    EXPECT_FALSE(place->arrow(0)->isVisible());
}

} // namespace
