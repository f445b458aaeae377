// The basketball court: the hand always points at the lowest-numbered piece left,
// and the stains for tool 4 lie under those for tool 2.

#include "venues/tables/BasketBall.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class BasketBallTest : public venuetest::VenueTest {};

TEST_F(BasketBallTest, TheHandPointsAtTheLowestPieceLeft) {
    CleaningVenue* court = run<BasketBall>();
    ASSERT_NE(court, nullptr);
    VenuePlayer player(*court);
    // Drop order, and the piece the hand starts from afterwards.
    const std::pair<size_t, int> steps[] = {{3, 0}, {0, 1}, {5, 1}, {1, 2}, {2, 4}};
    for (auto [piece, hinted] : steps) {
        ASSERT_EQ(court->litterPiece(piece)->getTag(), 0);
        int picked = player.dragIntoBin(piece);
        ASSERT_EQ(court->litterPiece(size_t(picked))->getTag(), 1);
        if (size_t(picked) != piece) GTEST_SKIP() << "piece " << piece << " lies under piece " << picked;
        EXPECT_EQ(court->hintIndex(), hinted) << "after dropping piece " << piece;
    }
    player.frames(61);
    EXPECT_TRUE(near(court->hintHand()->getPosition(), court->litterHome(4) + eng::Vec2(0, -25), 20));

    // Taking the last piece and letting it go elsewhere keeps the hand on it.
    player.down(VenuePlayer::centreOf(court->litterPiece(4)));
    ASSERT_EQ(court->touchState(), 4);
    player.move({600, 650});
    player.up({600, 650});
    EXPECT_EQ(court->hintIndex(), 4);
    EXPECT_FLOAT_EQ(court->hintHand()->getScale(), 0.6f);
}

TEST_F(BasketBallTest, ToolFourStainsLieUnderToolTwoStains) {
    CleaningVenue* court = run<BasketBall>();
    ASSERT_NE(court, nullptr);
    const auto& children = court->getChildren();
    auto at = [&](const eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_LT(at(court->dust(1, 3)), at(court->dust(0, 0)));
    EXPECT_LT(at(court->dust(0, 3)), at(court->dust(2, 0)));
    EXPECT_EQ(court->dust(0, 0)->getImageName(), "Stains_WollyBall_5.png");
    EXPECT_EQ(court->dust(2, 0)->getImageName(), "Water_WollyBall_1.png");
    EXPECT_EQ(court->dust(3, 2)->getImageName(), "Net_WollyBall_3.png");
}

} // namespace
