// How drawn boxes become whole pixels in software, which the window and the
// page must do alike: halves, boxes across zero, boxes that meet, slivers,
// stretched copies cut by the screen's edge, turned quads far past it.

#include "engine/draw/PixelRounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace eng::softblend {

// Printed by a failing comparison.
std::ostream& operator<<(std::ostream& out, const PixelBox& b) {
    return out << "{" << b.x << ", " << b.y << ", " << b.w << ", " << b.h << "}";
}

} // namespace eng::softblend

namespace {

using eng::Affine;
using eng::softblend::PixelBox;

bool same(const PixelBox& a, const PixelBox& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(PixelRounding, BoxEdgesRoundToTheNearestPixelHalvesAwayFromZero) {
    struct Case {
        const char* what;
        float minX, minY, maxX, maxY;
        PixelBox want;
    } cases[] = {
        {"whole pixels", 2, 3, 12, 8, {2, 3, 10, 5}},
        {"halves round up above zero", 0.5f, 1.5f, 2.5f, 3.5f, {1, 2, 2, 2}},
        // lround takes -0.5 to -1: a box across zero is a pixel wider than one beside it.
        {"halves round down below zero", -0.5f, -1.5f, 0.5f, 1.5f, {-1, -2, 2, 4}},
        {"just under a half", 0.49f, -0.49f, 1.49f, 0.49f, {0, 0, 1, 0}},
        {"wholly left of and above the screen", -30.2f, -10.6f, -20.5f, -4.4f, {-30, -11, 9, 7}},
        {"edges rounding together leave nothing", 4.6f, 4.6f, 5.4f, 5.4f, {5, 5, 0, 0}},
    };
    for (const Case& c : cases) {
        PixelBox got = eng::softblend::roundedBox(c.minX, c.minY, c.maxX, c.maxY);
        EXPECT_TRUE(same(got, c.want)) << c.what << ": " << got << ", want " << c.want;
    }
    EXPECT_TRUE(eng::softblend::roundedBox(4.6f, 4.6f, 5.4f, 5.4f).empty());
}

TEST(PixelRounding, BoxesThatMeetShareTheirEdgeWithNoGapOrOverlap) {
    // Tiles of a width that is no whole number of pixels, laid edge to edge
    // from left of the screen on, each drawn as its own box.
    const float width = 7.3f;
    for (int i = 0; i < 40; ++i) {
        const float left = -50 + i * width, right = left + width;
        PixelBox a = eng::softblend::roundedBox(left, 0, right, 1);
        PixelBox b = eng::softblend::roundedBox(right, 0, right + width, 1);
        EXPECT_EQ(a.x + a.w, b.x) << "tile " << i << " at " << left;
        EXPECT_GE(a.w, 7);
        EXPECT_LE(a.w, 8);
    }
}

TEST(PixelRounding, ASliverOfAPictureStillShowsOnePixel) {
    EXPECT_TRUE(same(eng::softblend::roundedSourceBox(3.2f, 3.4f, 3.3f, 3.45f), PixelBox{3, 3, 1, 1}));
    EXPECT_TRUE(same(eng::softblend::roundedSourceBox(0, 0, 16.5f, 8.4f), PixelBox{0, 0, 17, 8}));
}

TEST(PixelRounding, ThePartOfAPictureDrawnStaysInsideIt) {
    const eng::softblend::Corners part = eng::softblend::partShown(eng::Rect(-4, 10, 40, 30), 32, 32, false);
    EXPECT_EQ(part.minX, 0);
    EXPECT_EQ(part.minY, 10);
    EXPECT_EQ(part.maxX, 32);
    EXPECT_EQ(part.maxY, 32);
    EXPECT_TRUE(eng::softblend::partShown(eng::Rect(40, 0, 8, 8), 32, 32, false).empty()) << "beside the picture";
    // A placeholder's checkerboard is shown whole, whatever part was asked for.
    const eng::softblend::Corners whole = eng::softblend::partShown(eng::Rect(40, 0, 8, 8), 64, 64, true);
    EXPECT_EQ(whole.maxX - whole.minX, 64);
    EXPECT_EQ(whole.maxY - whole.minY, 64);
}

TEST(PixelRounding, UprightQuadsAreMirroredByANegativeScaleAndByFlipping) {
    struct Case {
        const char* what;
        Affine m;
        bool flipX, mirrorX, mirrorY;
    } cases[] = {
        // The design space's y runs up, the output's down: a picture placed as it is
        // has a negative y scale, and a positive one shows it upside down.
        {"as placed", Affine{2, 0, 0, -2, 10, 300}, false, false, false},
        {"flipped", Affine{2, 0, 0, -2, 10, 300}, true, true, false},
        {"turned round by a negative x scale", Affine{-2, 0, 0, -2, 210, 300}, false, true, false},
        {"turned round and flipped back", Affine{-2, 0, 0, -2, 210, 300}, true, false, false},
        {"upside down by a positive y scale", Affine{2, 0, 0, 2, 10, 100}, false, false, true},
    };
    for (const Case& c : cases) {
        const eng::softblend::UprightQuad q = eng::softblend::placeUpright(c.m, eng::Size(100, 50), c.flipX);
        EXPECT_EQ(q.mirrorX, c.mirrorX) << c.what;
        EXPECT_EQ(q.mirrorY, c.mirrorY) << c.what;
        // Wherever it is mirrored, its corners are the same 200 x 100 box.
        EXPECT_EQ(q.at.maxX - q.at.minX, 200) << c.what;
        EXPECT_EQ(q.at.maxY - q.at.minY, 100) << c.what;
        EXPECT_EQ(q.at.minX, 10) << c.what;
    }
}

TEST(PixelRounding, StretchedCopiesAreCutToWhatTheScreenShows) {
    struct Case {
        const char* what;
        PixelBox src, dst;
        bool mirror;
        bool seen;
        PixelBox wantSrc, wantDst;
    } cases[] = {
        // 10 source pixels stretched to 40 on a screen 30 wide: 4 screen pixels each.
        {"inside the screen: left alone", {0, 0, 10, 1}, {5, 0, 20, 1}, false, true, {0, 0, 10, 1}, {5, 0, 20, 1}},
        {"half past the left edge", {0, 0, 10, 1}, {-20, 0, 40, 1}, false, true, {5, 0, 5, 1}, {0, 0, 20, 1}},
        {"mirrored: the other half", {0, 0, 10, 1}, {-20, 0, 40, 1}, true, true, {0, 0, 5, 1}, {0, 0, 20, 1}},
        // 10 screen pixels show 2.5 source pixels: widened to 3.
        {"past the right edge", {2, 0, 10, 1}, {20, 0, 40, 1}, false, true, {2, 0, 3, 1}, {20, 0, 10, 1}},
        {"mirrored past the right edge", {2, 0, 10, 1}, {20, 0, 40, 1}, true, true, {9, 0, 3, 1}, {20, 0, 10, 1}},
        // 30 screen pixels from 20 in show source pixels 5 to 12.5: widened to 13.
        {"across both edges", {0, 0, 20, 1}, {-20, 0, 80, 1}, false, true, {5, 0, 8, 1}, {0, 0, 30, 1}},
        {"wholly beside the screen", {0, 0, 10, 1}, {-50, 0, 40, 1}, false, false, {}, {}},
        {"only touching the edge", {0, 0, 10, 1}, {30, 0, 40, 1}, false, false, {}, {}},
        {"at its own size: drawing cuts it", {0, 0, 40, 1}, {-20, 0, 40, 1}, false, true, {0, 0, 40, 1},
         {-20, 0, 40, 1}},
    };
    for (const Case& c : cases) {
        // The same on the other axis, with the screen 30 high.
        for (bool vertical : {false, true}) {
            auto turn = [vertical](PixelBox b) { return vertical ? PixelBox{b.y, b.x, b.h, b.w} : b; };
            PixelBox src = turn(c.src), dst = turn(c.dst);
            bool seen = eng::softblend::cutStretched(src, dst, c.mirror && !vertical, c.mirror && vertical, 30, 30);
            EXPECT_EQ(seen, c.seen) << c.what << (vertical ? " (vertical)" : "");
            if (!c.seen || !seen) continue;
            EXPECT_TRUE(same(src, turn(c.wantSrc))) << c.what << (vertical ? " (vertical)" : "") << ": source "
                                                    << src << ", want " << turn(c.wantSrc);
            EXPECT_TRUE(same(dst, turn(c.wantDst))) << c.what << (vertical ? " (vertical)" : "") << ": on screen "
                                                    << dst << ", want " << turn(c.wantDst);
        }
    }
}

TEST(PixelRounding, APartOfAPictureLiesWhollyInsideIt) {
    EXPECT_TRUE(eng::softblend::partOf(PixelBox{0, 0, 8, 4}, 8, 4));
    EXPECT_TRUE(eng::softblend::partOf(PixelBox{7, 3, 1, 1}, 8, 4));
    EXPECT_FALSE(eng::softblend::partOf(PixelBox{7, 0, 2, 1}, 8, 4));
    EXPECT_FALSE(eng::softblend::partOf(PixelBox{-1, 0, 2, 1}, 8, 4));
    EXPECT_FALSE(eng::softblend::partOf(PixelBox{2, 2, 0, 1}, 8, 4));
}

TEST(PixelRounding, TurnedQuadsCoverThePixelsTheyTouchKeptNearTheScreen) {
    const float turn = std::sqrt(0.5f);  // an eighth of a turn
    eng::softblend::TurnedQuad placed;

    // A 10 x 10 square turned about its corner at (20.5, 5.25): its bounds are
    // 14.14 wide and high, from x 13.43 and y 5.25.
    Affine turned{turn, turn, -turn, turn, 20.5f, 5.25f};
    ASSERT_TRUE(eng::softblend::placeTurned(turned, 10, 10, 100, 80, placed));
    EXPECT_TRUE(same(placed.covers, PixelBox{13, 5, 15, 15})) << placed.covers;
    // The way back lands on the frame's corners.
    eng::Vec2 corner = placed.pixelToFrame.apply(eng::Vec2(20.5f, 5.25f));
    EXPECT_NEAR(corner.x, 0, 1e-4);
    EXPECT_NEAR(corner.y, 0, 1e-4);

    // Scaled up enormously: kept within two pixels of a 100 x 80 screen.
    Affine huge{1e9f * turn, 1e9f * turn, -1e9f * turn, 1e9f * turn, 50, 40};
    ASSERT_TRUE(eng::softblend::placeTurned(huge, 10, 10, 100, 80, placed));
    EXPECT_TRUE(same(placed.covers, PixelBox{-2, 40, 104, 62})) << placed.covers;

    Affine beside{turn, turn, -turn, turn, 150, 40};
    EXPECT_FALSE(eng::softblend::placeTurned(beside, 10, 10, 100, 80, placed)) << "right of the screen";
    Affine flattened{turn, turn, turn, turn, 50, 40};
    EXPECT_FALSE(eng::softblend::placeTurned(flattened, 10, 10, 100, 80, placed)) << "flattened to a line";
    const float inf = std::numeric_limits<float>::infinity();
    Affine beyond{turn, turn, -turn, turn, inf, 40};
    EXPECT_FALSE(eng::softblend::placeTurned(beyond, 10, 10, 100, 80, placed)) << "beyond floats";
}

TEST(PixelRounding, OnlyUnturnedUnshearedPlacingsDrawAsBoxes) {
    EXPECT_TRUE(eng::softblend::keepsBoxesUpright(Affine{2, 0, 0, -3, 10, 700}));
    EXPECT_TRUE(eng::softblend::keepsBoxesUpright(Affine{1000, 1e-3f, 0, 1000, 0, 0})) << "float noise of a large scale";
    EXPECT_FALSE(eng::softblend::keepsBoxesUpright(Affine{1, 0.01f, 0, 1, 0, 0})) << "a slight turn";
    EXPECT_FALSE(eng::softblend::keepsBoxesUpright(Affine{1, 0, 0.01f, 1, 0, 0})) << "a shear";
    EXPECT_FALSE(eng::softblend::keepsBoxesUpright(Affine{0, 1, -1, 0, 0, 0})) << "a quarter turn";
}

} // namespace
