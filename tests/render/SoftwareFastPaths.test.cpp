// The software renderer's quick ways of drawing give the same pixels as the
// slow ones: opaque pictures copied without blending, see-through ones
// uploaded in another pixel layout, and stretched pictures that reach past the
// screen cut down to what is seen.

#include <SDL_image.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"

namespace scrubtest {
namespace {

using eng::Color4B;
using eng::Vec2;

class SoftwareFastPathsTest : public RenderTest {
protected:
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
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour.r, colour.g, colour.b));
        ASSERT_EQ(IMG_SaveJPG(s, (folder() / name).c_str(), 95), 0) << IMG_GetError();
        SDL_FreeSurface(s);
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

} // namespace
} // namespace scrubtest
