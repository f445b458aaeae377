// Where the game's picture sits on an output of any shape, and which design point a
// point of the output touches.

#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Letterbox.h"

namespace scrubtest {
namespace {

TEST(LetterboxTest, TheLargestCentredRectangleOfTheDesignsShape) {
    struct Case {
        int w, h;
        eng::PixelRect frame;
    };
    const std::vector<Case> cases = {
        {1024, 768, {0, 0, 1024, 768}},     // the design's own shape
        {1920, 1080, {240, 0, 1440, 1080}},  // wide: bars left and right
        {600, 900, {0, 225, 600, 450}},      // portrait: bars above and below
        {1025, 768, {0, 0, 1024, 768}},      // an odd pixel left over goes to the right
        {0, 768, {0, 0, 0, 0}},              // no output
    };
    for (const Case& c : cases) {
        eng::PixelRect r = eng::letterbox(c.w, c.h, 1024, 768);
        EXPECT_EQ(r.x, c.frame.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.frame.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.frame.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.frame.h) << c.w << "x" << c.h;
    }
}

TEST(LetterboxTest, OutputPointsMapIntoTheDesignSpaceYUp) {
    eng::PixelRect frame = eng::letterbox(600, 900, 1024, 768);  // 600 x 450 at y 225
    const eng::Size design(1024, 768);
    EXPECT_EQ(eng::outputToDesign(frame, design, {0, 225}), eng::Vec2(0, 768));     // the picture's top left
    EXPECT_EQ(eng::outputToDesign(frame, design, {300, 450}), eng::Vec2(512, 384)); // its centre
    EXPECT_EQ(eng::outputToDesign(frame, design, {600, 675}), eng::Vec2(1024, 0));  // its bottom right
    // A point on a bar is outside the picture and lands outside the design space.
    EXPECT_FALSE(frame.contains({300, 100}));
    EXPECT_GT(eng::outputToDesign(frame, design, {300, 100}).y, 768.0f);
    EXPECT_TRUE(frame.contains({0, 225}));
    EXPECT_FALSE(frame.contains({600, 675}));
}

} // namespace
} // namespace scrubtest
