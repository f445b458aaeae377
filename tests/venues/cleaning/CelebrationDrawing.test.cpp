// The celebration drawn in software the quick way (tinted, faded and turned
// pictures blended straight into the picture) looks as SDL's own drawing of
// the same frame does: the dimming picture, the balloons and the bursts.

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SoftwareShot.h"
#include "tests/support/PictureCompare.h"
#include "tests/venues/cleaning/VenueTest.h"
#include "venues/tables/Gym.h"

namespace {

class CelebrationDrawingTest : public venuetest::VenueTest {};

TEST_F(CelebrationDrawingTest, QuickDrawingShowsTheBalloonsAsSdlDoes) {
    CleaningVenue* gym = run<Gym>();
    ASSERT_NE(gym, nullptr);
    venuetest::VenuePlayer player(*gym);
    player.playThrough();
    ASSERT_TRUE(gym->completionShown());
    eng::SoftwareCanvas quick(1024, 768), bySdl(1024, 768);
    bySdl.renderer().setTargetSurface(nullptr);
    // Several moments of the balloons' rise, each frame drawn both ways.
    for (int moment = 0; moment < 4; ++moment) {
        SCOPED_TRACE("moment " + std::to_string(moment));
        frames(45);
        quick.drawFrame(director());
        bySdl.drawFrame(director());
        EXPECT_GT(quick.renderer().stats().direct, 0);
        EXPECT_EQ(bySdl.renderer().stats().direct, 0);
        // The same but for the edges of turned pictures: a balloon's outline may fall
        // half a pixel either way, and a burst's star, shrunk to a third of its
        // picture, may take the texel beside the one SDL takes. Those are a few
        // pixels of each particle, never a change of look.
        scrubtest::PictureDifference d = scrubtest::comparePictures(quick, bySdl, 3, 1);
        EXPECT_LE(d.count, 40 * quick.renderer().stats().turned) << "largest difference " << d.largest;
        EXPECT_LE(d.count, 1024 * 768 / 200);
    }
}

} // namespace
