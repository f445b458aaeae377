// The swimming pool: eight arrows built, never more than a group's four armed.

#include "venues/tables/Swiming.h"

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using venuetest::VenuePlayer;

namespace {

// Plays the pool group by group, counting the arrows after each waiting frame and keeping the
// highest count seen at once.
class SwimingTest : public venuetest::VenueTest {};

TEST_F(SwimingTest, OnlyTheCurrentGroupsArrowsAreArmed) {
    CleaningVenue* pool = run<Swiming>();
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->arrowCount(), 8u);
    VenuePlayer player(*pool);
    player.clearLitter();
    int most = 0;
    auto countArmed = [&] {
        int armed = 0;
        // An arrow counts as armed while its scale is above zero.
        for (size_t j = 0; j < pool->arrowCount(); ++j) armed += pool->arrow(j)->getScale() > 0;
        most = std::max(most, armed);
    };
    for (size_t g = 0; g < pool->groupCount(); ++g) {
        for (int i = 0; i < 130; ++i) {
            player.frames(1);
            countArmed();
        }
        player.rubGroup(g);
    }
    // Equality also fails the test when four arrows never show together, not only when a fifth
    // does.
    EXPECT_EQ(most, 4);
}

} // namespace
