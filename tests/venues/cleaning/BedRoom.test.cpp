// The bedroom: its own tool "BedRoom_30.png" takes every part of tool 1, and
// the shared "Tools_Wollyball_1.png" never appears.

#include "venues/tables/BedRoom.h"

#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

using cleaning::ToolSlot;
using venuetest::VenuePlayer;
using venuetest::near;

namespace {

class BedRoomTest : public venuetest::VenueTest {};

TEST_F(BedRoomTest, ItsOwnToolRubsTheThirdGroupWithScrubBoxB) {
    CleaningVenue* room = run<BedRoom>();
    ASSERT_NE(room, nullptr);
    for (const eng::Node* n : room->getChildren()) {
        auto* s = dynamic_cast<const eng::Sprite*>(n);
        EXPECT_TRUE(!s || s->getImageName() != "Tools_Wollyball_1.png");
    }
    eng::Sprite* own = room->tool(ToolSlot::Tool1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getImageName(), "BedRoom_30.png");
    EXPECT_EQ(own->getPosition(), eng::Vec2(2 * room->visibleArea().width, room->centre().y));

    VenuePlayer player(*room);
    player.clearLitter();
    for (size_t g = 0; g < 2; ++g) {
        player.waitForTool(g);
        player.rubGroup(g);
    }
    // It comes in like tool 1, scrub box B 140 below it, and rubs with that box.
    player.waitForTool(2);
    EXPECT_TRUE(near(own->getPosition(), room->rackPosition(ToolSlot::Tool1)));
    EXPECT_TRUE(near(room->scrubBoxB()->getPosition(), room->rackPosition(ToolSlot::Tool1) - eng::Vec2(0, 140)));
    player.down(VenuePlayer::centreOf(own));
    EXPECT_EQ(room->touchState(), 22);
    eng::Sprite* patch = room->dust(2, 0);
    player.move(player.fingerOver(2, patch));
    EXPECT_EQ(patch->getOpacity(), 253);
    EXPECT_TRUE(near(room->scrubBoxB()->getPosition(), patch->getPosition()));
    player.up(player.fingerOver(2, patch));
}

} // namespace
