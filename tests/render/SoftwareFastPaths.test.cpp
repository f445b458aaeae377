// The software renderer's quick ways of drawing give the same pixels as the
// slow ones: opaque pictures copied without blending, see-through ones
// uploaded in another pixel layout, stretched pictures that reach past the
// screen cut down to what is seen, see-through pictures stretched once
// before they are blended, large see-through fills blended straight in, and
// tinted, faded or turned pictures blended straight into the target's pixels.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/render/PngAtOnce.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/PictureCompare.h"

namespace scrubtest {
namespace {

using eng::Color4B;
using eng::Vec2;

class SoftwareFastPathsTest : public RenderTest {
protected:
    // A fresh scene on a ground of blue and white stripes over the whole screen,
    // under which a blend that goes wrong shows.
    eng::Scene* sceneOnStripes() {
        writePicture("stripes.png", 64, 64, [](int x, int) { return (x / 8) % 2 ? kWhite : Color4B{30, 90, 160, 255}; });
        director().reset();
        eng::Scene* scene = runEmptyScene();
        eng::Sprite* ground = eng::Sprite::create("stripes.png");
        ground->setAnchorPoint({0, 0});
        ground->setScale(16, 12);
        scene->addChild(ground);
        return scene;
    }
    // A white ground with one sprite of `file` on it, centred at (200, 200), drawn.
    eng::Sprite* drawOnWhite(const std::string& file, uint8_t opacity) {
        director().reset();
        eng::Scene* scene = runEmptyScene();
        scene->addChild(eng::LayerColor::create(kWhite, 1024, 768));
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setPosition(200, 200);
        sprite->setOpacity(opacity);
        scene->addChild(sprite);
        canvas_.drawFrame(director());
        return sprite;
    }
    void writeJpeg(const std::string& name, int width, int height, Color4B colour) {
        ASSERT_TRUE(writeFlatJpeg((folder() / name).string(), width, height, colour.r, colour.g, colour.b));
    }

    eng::SoftwareCanvas canvas_{1024, 768};
};

TEST_F(SoftwareFastPathsTest, OpaqueAndSeeThroughPicturesShowTheirOwnPixelsAndFadeWithOpacity) {
    const Color4B red = kRed, halfRedOnWhite{255, 128, 128, 255};
    writePicture("opaque.png", 40, 40, red);
    writeJpeg("photo.jpg", 40, 40, red);
    // The left half fully red, the right half red at half alpha.
    writePicture("half.png", 40, 40, [](int x, int) { return x < 20 ? kRed : Color4B{255, 0, 0, 128}; });
    struct Case {
        const char* file;
        uint8_t opacity;
        Color4B left, right;  // at (190, 200) and (210, 200)
    };
    const std::vector<Case> cases = {
        {"opaque.png", 255, red, red},
        {"opaque.png", 128, halfRedOnWhite, halfRedOnWhite},
        {"photo.jpg", 255, red, red},
        {"photo.jpg", 128, halfRedOnWhite, halfRedOnWhite},
        {"half.png", 255, red, halfRedOnWhite},
        {"half.png", 128, halfRedOnWhite, Color4B{255, 191, 191, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at opacity " + std::to_string(c.opacity));
        drawOnWhite(c.file, c.opacity);
        EXPECT_COLOR(canvas_.pixelAt({190, 200}), c.left);
        EXPECT_COLOR(canvas_.pixelAt({210, 200}), c.right);
        EXPECT_COLOR(canvas_.pixelAt({230, 200}), kWhite);
    }
}

TEST_F(SoftwareFastPathsTest, StretchedPictureReachingPastTheScreenShowsTheRightPart) {
    // 40 x 40 in quarters: red top left, blue top right, green bottom left, white bottom right.
    writePicture("quarters.png", 40, 40, [](int x, int y) {
        if (y < 20) return x < 20 ? kRed : kBlue;
        return x < 20 ? kGreen : kWhite;
    });
    struct Case {
        const char* name;
        std::function<void(eng::Sprite*)> place;
        std::vector<std::pair<Vec2, Color4B>> probes;
    };
    const std::vector<Case> cases = {
        {"over the whole screen", [](eng::Sprite* s) {
             s->setPosition(512, 384);
             s->setScale(30);  // 1200 x 1200
         },
         {{{20, 750}, kRed}, {{1000, 750}, kBlue}, {{20, 20}, kGreen}, {{1000, 20}, kWhite},
          {{470, 430}, kRed}, {{554, 430}, kBlue}, {{470, 340}, kGreen}, {{554, 340}, kWhite}}},
        {"over the whole screen, flipped", [](eng::Sprite* s) {
             s->setPosition(512, 384);
             s->setScale(30);
             s->setFlippedX(true);
         },
         {{{20, 750}, kBlue}, {{1000, 750}, kRed}, {{20, 20}, kWhite}, {{1000, 20}, kGreen}}},
        // 160 x 160 from x -50 (the screen cuts a source pixel in two): the halves meet at x 30.
        {"past the left edge", [](eng::Sprite* s) {
             s->setAnchorPoint({0, 0});
             s->setPosition(-50, 100);
             s->setScale(4);
         },
         {{{2, 200}, kRed}, {{24, 200}, kRed}, {{36, 200}, kBlue}, {{105, 200}, kBlue}, {{115, 200}, kBlack},
          {{24, 140}, kGreen}, {{36, 140}, kWhite}}},
        // The top quarters above the screen: the bottom ones fill the strip up to y 768.
        {"past the top edge", [](eng::Sprite* s) {
             s->setAnchorPoint({0, 0});
             s->setPosition(300, 700);
             s->setScale(5);  // 200 x 200, the halves meet at y 800
         },
         {{{350, 760}, kGreen}, {{450, 760}, kWhite}, {{350, 702}, kGreen}, {{350, 695}, kBlack}}},
        {"past the right and bottom edges, mirrored by scale", [](eng::Sprite* s) {
             s->setAnchorPoint({0, 0});
             s->setPosition(1100, -60);
             s->setScale(-4, 4);  // x from 940 to 1100, mirrored; y from -60 to 100
         },
         {{{960, 80}, kBlue}, {{1022, 80}, kRed}, {{960, 10}, kWhite}, {{1022, 10}, kGreen},
          {{930, 50}, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director().reset();
        eng::Scene* scene = runEmptyScene();
        eng::Sprite* sprite = eng::Sprite::create("quarters.png");
        c.place(sprite);
        scene->addChild(sprite);
        canvas_.drawFrame(director());
        for (const auto& [point, expected] : c.probes) {
            SCOPED_TRACE("at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
            EXPECT_COLOR(canvas_.pixelAt(point), expected);
        }
    }
}

TEST_F(SoftwareFastPathsTest, StretchedSeeThroughPictureBlendsAtEachSizeItIsDrawn) {
    // 20 x 20 in quarters: red top left, clear top right, green at half alpha bottom left, blue bottom right.
    writePicture("glass.png", 20, 20, [](int x, int y) {
        if (y < 10) return x < 10 ? kRed : Color4B{0, 0, 0, 0};
        return x < 10 ? Color4B{0, 255, 0, 128} : kBlue;
    });
    const Color4B halfGreenOnWhite{127, 255, 127, 255};
    director().reset();
    eng::Scene* scene = runEmptyScene();
    scene->addChild(eng::LayerColor::create(kWhite, 1024, 768));
    eng::Sprite* sprite = eng::Sprite::create("glass.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    struct Step {
        float scale;
        uint8_t opacity;
        std::vector<std::pair<Vec2, Color4B>> probes;
    };
    // The same size twice, then larger, then smaller again and faded: each drawing shows its own size.
    const std::vector<Step> steps = {
        {3, 255, {{{110, 150}, kRed}, {{150, 150}, kWhite}, {{110, 110}, halfGreenOnWhite}, {{150, 110}, kBlue},
                  {{165, 110}, kWhite}}},
        {3, 255, {{{110, 150}, kRed}, {{150, 110}, kBlue}, {{165, 110}, kWhite}}},
        {5, 255, {{{140, 190}, kRed}, {{180, 190}, kWhite}, {{140, 140}, halfGreenOnWhite}, {{180, 140}, kBlue},
                  {{195, 140}, kBlue}, {{205, 140}, kWhite}}},
        {3, 128, {{{110, 150}, Color4B{255, 127, 127, 255}}, {{150, 150}, kWhite}, {{150, 110}, Color4B{127, 127, 255, 255}},
                  {{180, 140}, kWhite}}},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("drawing " + std::to_string(i + 1) + " at scale " + std::to_string(steps[i].scale));
        sprite->setScale(steps[i].scale);
        sprite->setOpacity(steps[i].opacity);
        canvas_.drawFrame(director());
        for (const auto& [point, expected] : steps[i].probes) {
            SCOPED_TRACE("at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")");
            EXPECT_COLOR(canvas_.pixelAt(point), expected);
        }
    }
}

TEST_F(SoftwareFastPathsTest, TwoPartsOfOneSeeThroughPictureStretchedToOneSizeEachShowTheirOwn) {
    writePicture("glass.png", 20, 20, [](int x, int y) {
        if (y < 10) return x < 10 ? kRed : Color4B{0, 0, 0, 0};
        return x < 10 ? Color4B{0, 255, 0, 128} : kBlue;
    });
    director().reset();
    eng::Scene* scene = runEmptyScene();
    scene->addChild(eng::LayerColor::create(kWhite, 1024, 768));
    for (int half = 0; half < 2; ++half) {
        eng::Sprite* sprite = eng::Sprite::create("glass.png");
        sprite->setTextureRect(eng::Rect(0, float(half * 10), 20, 10));  // the top half, then the bottom one
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(100 + 200 * float(half), 100);
        sprite->setScale(4);  // 80 x 40: large enough to be stretched before it is blended
        scene->addChild(sprite);
    }
    canvas_.drawFrame(director());
    EXPECT_COLOR(canvas_.pixelAt({110, 115}), kRed);
    EXPECT_COLOR(canvas_.pixelAt({150, 115}), kWhite);
    EXPECT_COLOR(canvas_.pixelAt({310, 115}), (Color4B{127, 255, 127, 255}));
    EXPECT_COLOR(canvas_.pixelAt({350, 115}), kBlue);
}

TEST_F(SoftwareFastPathsTest, LargeSeeThroughFillsBlendTheirColourOfTheFrame) {
    director().reset();
    eng::Scene* scene = runEmptyScene();
    scene->addChild(eng::LayerColor::create(kWhite, 1024, 768));
    // Large enough for the quick way, and reaching past the screen's left and top.
    eng::LayerColor* large = eng::LayerColor::create(kRed, 700, 500);
    large->setPosition(-100, 400);
    scene->addChild(large);
    // Small: drawn the usual way, for comparison.
    eng::LayerColor* small = eng::LayerColor::create(kRed, 40, 40);
    small->setPosition(800, 100);
    scene->addChild(small);
    struct Step {
        Color4B colour;
        uint8_t opacity;
        Color4B seen;
    };
    const std::vector<Step> steps = {
        {kRed, 128, Color4B{255, 127, 127, 255}},
        {kRed, 128, Color4B{255, 127, 127, 255}},
        {kBlue, 64, Color4B{191, 191, 255, 255}},
        {kBlue, 255, kBlue},
        {kGreen, 192, Color4B{64, 255, 64, 255}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(describe(step.colour) + " at opacity " + std::to_string(step.opacity));
        for (eng::LayerColor* layer : {large, small}) {
            layer->setColor(eng::Color3B{step.colour.r, step.colour.g, step.colour.b});
            layer->setOpacity(step.opacity);
        }
        canvas_.drawFrame(director());
        EXPECT_COLOR(canvas_.pixelAt({2, 760}), step.seen);
        EXPECT_COLOR(canvas_.pixelAt({590, 410}), step.seen);
        EXPECT_COLOR(canvas_.pixelAt({610, 410}), kWhite);
        EXPECT_COLOR(canvas_.pixelAt({300, 390}), kWhite);
        EXPECT_COLOR(canvas_.pixelAt({820, 120}), step.seen);
    }
}

TEST_F(SoftwareFastPathsTest, StraightBlendingShowsWhatSdlsOwnBlendingShows) {
    // A soft disc whose alpha falls from the centre, in colour, and a striped ground.
    writePicture("disc.png", 64, 64, [](int x, int y) {
        float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
        float r = std::sqrt(dx * dx + dy * dy) / 32;
        return Color4B{uint8_t(200 - x), uint8_t(60 + y * 2), 180, uint8_t(std::clamp(1 - r, 0.0f, 1.0f) * 255)};
    });
    eng::Scene* scene = sceneOnStripes();
    struct Piece {
        float x, y, scale, rotation;
        uint8_t opacity;
        eng::Color3B tint;
    };
    const Piece pieces[] = {
        {512, 384, 9, 0, 150, {255, 255, 255}},   // a dimming picture over the whole screen, stretched
        {200, 600, 1, 0, 200, {255, 128, 64}},    // tinted and faded at its own size
        {400, 600, 1, 0, 255, {255, 255, 255}},   // plain, at its own size
        {600, 600, 1.3f, 17, 255, {255, 255, 255}},  // turned, as particles are
        {800, 600, 2, -8, 120, {90, 255, 160}},   // turned, tinted and faded
        {1010, 20, 1, 33, 255, {255, 255, 255}},  // turned, half off the screen
    };
    // Small pictures, each a particle of its own size, tinted and faded.
    writePicture("dot.png", 24, 24, [](int x, int y) { return Color4B{uint8_t(x * 10), 200, uint8_t(y * 10), uint8_t(100 + x * 6)}; });
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* dot = eng::Sprite::create("dot.png");
        dot->setPosition(100 + 60 * float(i), 150);
        dot->setOpacity(uint8_t(255 - 70 * i));
        dot->setColor(eng::Color3B{uint8_t(255 - 60 * i), 180, 255});
        scene->addChild(dot);
    }
    for (const Piece& p : pieces) {
        eng::Sprite* s = eng::Sprite::create("disc.png");
        s->setPosition(p.x, p.y);
        s->setScale(p.scale);
        s->setRotation(p.rotation);
        s->setOpacity(p.opacity);
        s->setColor(p.tint);
        scene->addChild(s);
    }
    canvas_.drawFrame(director());
    EXPECT_GT(canvas_.renderer().stats().direct, 0) << "nothing was blended straight into the canvas";
    eng::SoftwareCanvas bySdl(1024, 768);
    bySdl.renderer().setTargetSurface(nullptr);  // SDL's own blending, for comparison
    bySdl.drawFrame(director());
    EXPECT_EQ(bySdl.renderer().stats().direct, 0);
    // Turned pictures may put an edge half a pixel either way; nothing else may differ.
    PictureDifference d = comparePictures(canvas_, bySdl, 6, 1);
    EXPECT_EQ(d.count, 0) << "largest difference " << d.largest;
}

TEST_F(SoftwareFastPathsTest, APictureZoomingFrameByFrameShowsWhatSdlShowsAtEachSize) {
    // Every texel different, so that a texel taken one place off shows.
    writePicture("map.png", 50, 40, [](int x, int y) {
        return Color4B{uint8_t(x * 5), uint8_t(y * 6), uint8_t(255 - x * 2), uint8_t(x < 5 ? 0 : 60 + x * 3)};
    });
    eng::Scene* scene = sceneOnStripes();
    // See-through pictures: one growing as a map zooms, one mirrored and faded,
    // one reaching past the screen's edge.
    eng::Sprite* zooming = eng::Sprite::create("map.png");
    zooming->setPosition(300, 400);
    eng::Sprite* mirrored = eng::Sprite::create("map.png");
    mirrored->setPosition(700, 300);
    mirrored->setOpacity(170);
    eng::Sprite* atEdge = eng::Sprite::create("map.png");
    atEdge->setPosition(1000, 80);
    // And an opaque one (a background), copied rather than blended, mirrored upside down.
    writePicture("land.png", 30, 20, [](int x, int y) { return Color4B{uint8_t(x * 8), uint8_t(250 - y * 9), 90, 255}; });
    eng::Sprite* land = eng::Sprite::create("land.png");
    land->setPosition(200, 150);
    // And one mirrored at its own size, as the map's clouds are drawn.
    eng::Sprite* flipped = eng::Sprite::create("map.png");
    flipped->setPosition(500, 650);
    flipped->setScale(-1, 1);
    // And two made only taller, whose rows need no gathering: one see-through, one opaque.
    eng::Sprite* taller = eng::Sprite::create("map.png");
    taller->setPosition(870, 520);
    eng::Sprite* tallerLand = eng::Sprite::create("land.png");
    tallerLand->setPosition(95, 600);
    // And an opaque one at its own size, copied row by row.
    eng::Sprite* stillLand = eng::Sprite::create("land.png");
    stillLand->setPosition(700, 100);
    for (eng::Sprite* sprite : {land, zooming, mirrored, atEdge, flipped, taller, tallerLand, stillLand})
        scene->addChild(sprite);
    eng::SoftwareCanvas bySdl(1024, 768);
    bySdl.renderer().setTargetSurface(nullptr);  // SDL's own stretching and blending, for comparison
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const float scale = 1.7f + 0.37f * float(frame);
        zooming->setScale(scale);
        mirrored->setScale(-scale * 0.8f, scale * 1.1f);
        atEdge->setScale(scale * 1.3f);
        land->setScale(scale * 1.5f, -scale);
        taller->setScale(1, scale);
        tallerLand->setScale(1, scale);
        canvas_.drawFrame(director());
        EXPECT_EQ(canvas_.renderer().stats().direct, canvas_.renderer().stats().copies) << "some left to SDL";
        bySdl.drawFrame(director());
        // Where a texel's edge falls between two pixels, either may take it.
        PictureDifference d = comparePictures(canvas_, bySdl, 6, 1);
        EXPECT_EQ(d.count, 0) << "largest difference " << d.largest;
    }
    // Left at one size, it is drawn from a copy prepared once, and looks the same.
    canvas_.drawFrame(director());
    canvas_.drawFrame(director());
    bySdl.drawFrame(director());
    PictureDifference d = comparePictures(canvas_, bySdl, 6, 1);
    EXPECT_EQ(d.count, 0) << "largest difference " << d.largest;
}

TEST_F(SoftwareFastPathsTest, PicturesBeyondAFramesDecodingBudgetWaitForTheNextFrames) {
    const Color4B colours[] = {kRed, kGreen, kBlue};
    director().reset();
    eng::Scene* scene = runEmptyScene();
    for (int i = 0; i < 3; ++i) {
        std::string name = "p" + std::to_string(i) + ".png";
        // No taller than the rows a decoder always gets through in one call, so
        // that each comes in whole however the machine's clock runs.
        writePicture(name, 40, eng::PngAtOnce::kRowsAtLeast, colours[i]);
        eng::Sprite* sprite = eng::Sprite::create(name);
        sprite->setPosition(100 + 100 * float(i), 100);
        scene->addChild(sprite);
    }
    // A budget so small that each frame decodes only the one picture it always may,
    // and having decoded, is given over to decoding: it is not to be shown, and
    // nothing more of it is drawn.
    canvas_.renderer().setDecodeBudget(1e-6);
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        canvas_.drawFrame(director());
        EXPECT_EQ(canvas_.renderer().stats().decoded, 1);
        EXPECT_TRUE(canvas_.renderer().frameIncomplete());
        EXPECT_EQ(canvas_.renderer().stats().copies, frame - 1) << "drawn after the decoding";
    }
    // The next frame only draws, and shows every picture.
    canvas_.drawFrame(director());
    EXPECT_EQ(canvas_.renderer().stats().decoded, 0);
    EXPECT_FALSE(canvas_.renderer().frameIncomplete());
    for (int i = 0; i < 3; ++i) EXPECT_COLOR(canvas_.pixelAt({100 + 100 * float(i), 100}), colours[i]) << i;
}

TEST_F(SoftwareFastPathsTest, AFrameDecodingLittleIsShownWithItsNewPicture) {
    director().reset();
    eng::Scene* scene = runEmptyScene();
    writePicture("small.png", 8, 8, kGreen);
    eng::Sprite* sprite = eng::Sprite::create("small.png");
    sprite->setPosition(100, 100);
    scene->addChild(sprite);
    // The window's budget: a tiny picture decodes well within the shown frame's share.
    canvas_.renderer().setDecodeBudget(eng::DesktopOptions{}.decodeBudgetMs);
    canvas_.drawFrame(director());
    EXPECT_EQ(canvas_.renderer().stats().decoded, 1);
    EXPECT_FALSE(canvas_.renderer().frameIncomplete());
    EXPECT_COLOR(canvas_.pixelAt({100, 100}), kGreen);
}

// A picture whose first step (its texture made, its whole pixel data inflated)
// would take the frame past its budget is not begun after another picture: it
// waits for the next frame, which begins with it, and no frame is shown until
// it is in.
TEST_F(SoftwareFastPathsTest, APictureTooLargeForWhatTheBudgetLeavesWaitsForTheNextFrame) {
    writePicture("small.png", 8, 8, kRed);
    writePicture("large.png", 1400, 1000, kGreen);  // its first step alone is more than the window's budget
    director().reset();
    eng::Scene* scene = runEmptyScene();
    eng::Sprite* small = eng::Sprite::create("small.png");
    small->setPosition(100, 100);
    scene->addChild(small);
    eng::Sprite* large = eng::Sprite::create("large.png");
    large->setPosition(600, 400);
    large->setScale(0.25f);
    scene->addChild(large);
    canvas_.renderer().setDecodeBudget(eng::DesktopOptions{}.decodeBudgetMs);
    canvas_.drawFrame(director());
    EXPECT_EQ(canvas_.renderer().stats().decoded, 1) << "the large one was begun late";
    EXPECT_TRUE(canvas_.renderer().frameIncomplete());
    int frames = 1;
    do {
        canvas_.drawFrame(director());
        ++frames;
        if (frames == 2) {
            EXPECT_EQ(canvas_.renderer().stats().decoded, 1) << "the next frame begins with it";
        }
    } while (canvas_.renderer().frameIncomplete() && frames < 1000);
    EXPECT_FALSE(canvas_.renderer().frameIncomplete());
    EXPECT_COLOR(canvas_.pixelAt({100, 100}), kRed);
    EXPECT_COLOR(canvas_.pixelAt({600, 400}), kGreen);
}

// After a frame that was shown with time to spare, the pictures made but not
// drawn yet (a tool waiting to come in) are decoded: the frame that first draws
// one decodes nothing and is shown with it. Without a budget (a shot; the
// window's first frame) nothing is decoded before it is drawn.
TEST_F(SoftwareFastPathsTest, APictureMadeButNotYetDrawnIsDecodedAheadAfterAQuickFrame) {
    struct Case {
        double budget;
        int decodedFirst, decodedWhenDrawn;
    };
    // A budget so large that every frame here is quick beside it, whatever the machine.
    for (Case c : {Case{1000, 2, 0}, Case{0, 1, 1}}) {
        SCOPED_TRACE("budget " + std::to_string(c.budget));
        writePicture("shown.png", 8, 8, kRed);
        writePicture("later.png", 8, 8, kGreen);
        director().reset();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::Scene* scene = runEmptyScene();
        eng::Sprite* shown = eng::Sprite::create("shown.png");
        shown->setPosition(100, 100);
        scene->addChild(shown);
        eng::Sprite* later = eng::Sprite::create("later.png");
        later->setPosition(300, 100);
        later->setVisible(false);
        scene->addChild(later);
        canvas_.renderer().setDecodeBudget(c.budget);
        canvas_.drawFrame(director());
        EXPECT_FALSE(canvas_.renderer().frameIncomplete());
        EXPECT_EQ(canvas_.renderer().stats().decoded, c.decodedFirst);
        EXPECT_FALSE(sameColor(canvas_.pixelAt({300, 100}), kGreen)) << "drawn before its time";
        later->setVisible(true);
        canvas_.drawFrame(director());
        EXPECT_EQ(canvas_.renderer().stats().decoded, c.decodedWhenDrawn);
        EXPECT_FALSE(canvas_.renderer().frameIncomplete());
        EXPECT_COLOR(canvas_.pixelAt({100, 100}), kRed);
        EXPECT_COLOR(canvas_.pixelAt({300, 100}), kGreen);
    }
}

// A sprite that covers no pixel (waiting at scale 0, or beside the screen) is
// not decoded for the frame: the frame is whole without it, and it is decoded
// in the frame that first shows it.
TEST_F(SoftwareFastPathsTest, APictureThatCoversNoPixelIsNotDecodedUntilItIsSeen) {
    writePicture("seen.png", 8, 8, kRed);
    writePicture("shrunk.png", 8, 8, kGreen);
    writePicture("beside.png", 8, 8, kBlue);
    director().reset();
    eng::Scene* scene = runEmptyScene();
    eng::Sprite* seen = eng::Sprite::create("seen.png");
    seen->setPosition(100, 100);
    eng::Sprite* shrunk = eng::Sprite::create("shrunk.png");
    shrunk->setPosition(300, 100);
    shrunk->setScale(0);
    eng::Sprite* beside = eng::Sprite::create("beside.png");
    beside->setPosition(-300, 100);
    for (eng::Sprite* s : {seen, shrunk, beside}) scene->addChild(s);
    canvas_.drawFrame(director());
    EXPECT_EQ(canvas_.renderer().stats().decoded, 1);
    EXPECT_FALSE(canvas_.renderer().frameIncomplete());
    EXPECT_COLOR(canvas_.pixelAt({100, 100}), kRed);
    shrunk->setScale(1);
    beside->setPosition(500, 100);
    canvas_.drawFrame(director());
    EXPECT_EQ(canvas_.renderer().stats().decoded, 2);
    EXPECT_COLOR(canvas_.pixelAt({300, 100}), kGreen);
    EXPECT_COLOR(canvas_.pixelAt({500, 100}), kBlue);
}

// A stretched see-through picture whose prepared copy would be made past the
// frame's budget (a busy frame) is drawn stretched as it is, and the frame is
// shown: holding it back would hold back every frame while drawing alone takes
// that long.
TEST_F(SoftwareFastPathsTest, ACopyPreparedPastTheBudgetDoesNotHoldTheFrameBack) {
    // Decoded whole in one call (see the test above).
    writePicture("half.png", 40, eng::PngAtOnce::kRowsAtLeast,
                 [](int x, int) { return x < 20 ? kRed : Color4B{0, 0, 255, 128}; });
    director().reset();
    eng::Scene* scene = runEmptyScene();
    scene->addChild(eng::LayerColor::create(kWhite, 1024, 768));
    eng::Sprite* sprite = eng::Sprite::create("half.png");
    sprite->setPosition(300, 300);
    sprite->setScale(3);
    scene->addChild(sprite);
    canvas_.renderer().setDecodeBudget(1e-6);  // every frame is past it at once
    canvas_.drawFrame(director());
    EXPECT_TRUE(canvas_.renderer().frameIncomplete()) << "the decoding frame";
    for (int frame = 2; frame <= 4; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        canvas_.drawFrame(director());
        EXPECT_FALSE(canvas_.renderer().frameIncomplete());
        EXPECT_COLOR(canvas_.pixelAt({270, 300}), kRed);
        EXPECT_COLOR(canvas_.pixelAt({330, 300}), (Color4B{127, 127, 255, 255}));
    }
}

TEST_F(SoftwareFastPathsTest, ALargePictureComesInOverSeveralFramesWithinTheBudget) {
    // Tall enough that its decoding takes longer than a millisecond anywhere.
    writePicture("tall.png", 1024, 3000, [](int x, int y) {
        return y < 1500 ? Color4B{30, 40, 200, 255} : Color4B{200, 90, 40, 255};
    });
    director().reset();
    eng::Scene* scene = runEmptyScene();
    eng::Sprite* sprite = eng::Sprite::create("tall.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(1.0f / 4);  // 256 x 750 on the screen
    scene->addChild(sprite);
    canvas_.renderer().setDecodeBudget(1);
    int frames = 0;
    do {
        canvas_.drawFrame(director());
        ++frames;
    } while (canvas_.renderer().frameIncomplete() && frames < 1000);
    EXPECT_FALSE(canvas_.renderer().frameIncomplete());
    EXPECT_GT(frames, 2) << "the picture was decoded in one frame";
    // Both halves in, each where it belongs.
    EXPECT_COLOR(canvas_.pixelAt({128, 700}), (Color4B{30, 40, 200, 255}));
    EXPECT_COLOR(canvas_.pixelAt({128, 50}), (Color4B{200, 90, 40, 255}));
}

} // namespace
} // namespace scrubtest
