// The scene renderer drawn into a software canvas: each case builds a small
// scene and reads back pixels whose colour the scene fixes.

#include <functional>
#include <vector>

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/render/RenderFixture.h"

namespace scrubtest {
namespace {

using eng::Color4B;
using eng::Vec2;

// A point in design units, with y running up, and the colour the last drawn frame must have there.
struct Probe {
    Vec2 point;
    Color4B expected;
};

// Tests change the scene, call draw() and then probe. The canvas is kept between draws of one
// test, so a probe made without a new draw() reads the picture of the scene as it was before the
// change.
class SceneRendererTest : public RenderTest {
protected:
    // Draws the director's frame into a design-sized canvas.
    eng::SoftwareCanvas& draw() {
        canvas_.drawFrame(director());
        return canvas_;
    }
    // Reads the last drawn frame and does not draw by itself. The trace adds the case and the
    // point to a failure, which tables of cases need because their probes all fail on the same
    // line.
    void expectProbes(const std::vector<Probe>& probes, const std::string& what) {
        for (const Probe& p : probes) {
            SCOPED_TRACE(what + " at (" + std::to_string(p.point.x) + ", " + std::to_string(p.point.y) + ")");
            EXPECT_COLOR(canvas_.pixelAt(p.point), p.expected);
        }
    }
    // 40 x 20: the left half red, the right half blue.
    void writeHalves() {
        // The two ends differ in colour, so a flip, a mirroring or a half turn shows up as red and
        // blue changing places.
        writePicture("halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    }

    // One pixel to each design unit, so probes a few units from an edge are as many pixels from
    // it.
    eng::SoftwareCanvas canvas_{1024, 768};
};

// A layer's position is its bottom left corner: the white one covers 100 to 300 on both axes, the
// red one 150 to 250, the blue one x 600 to 650. Red at alpha 128 over white leaves 255 * 127 /
// 255 = 127 of green and blue. The black probes lie five or ten units outside a box, so a layer
// drawn too large or centred on its position fails.
TEST_F(SceneRendererTest, ColourLayersFillTheirBoxBlendedByOpacity) {
    eng::Scene* scene = runEmptyScene();
    auto* under = eng::LayerColor::create(Color4B{255, 255, 255, 255}, 200, 200);
    under->setPosition(100, 100);
    scene->addChild(under);
    auto* half = eng::LayerColor::create(Color4B{255, 0, 0, 128}, 100, 100);
    half->setPosition(150, 150);
    scene->addChild(half);
    auto* solid = eng::LayerColor::create(Color4B{0, 0, 255, 255}, 50, 50);
    solid->setPosition(600, 100);
    scene->addChild(solid);
    draw();
    expectProbes({{{120, 120}, kWhite},
                  {{200, 200}, Color4B{255, 127, 127, 255}},
                  {{620, 120}, kBlue},
                  {{90, 90}, kBlack},
                  {{305, 150}, kBlack},
                  {{655, 120}, kBlack}},
                 "layers");
}

// Where a case leaves the size alone, the 40 x 20 picture centred on (100, 100) covers x 80 to 120
// and y 90 to 110. Probes at 85 and 115 therefore lie in different halves, while (125, 100) and
// (100, 115) are just outside.
TEST_F(SceneRendererTest, SpritesFollowTheirWholeTransform) {
    writeHalves();
    // Picture rows count from the top, so blue is the upper half here.
    writePicture("rows.png", 20, 40, [](int, int y) { return y < 20 ? kBlue : kRed; });
    struct Case {
        const char* name;
        std::function<void(eng::Node* parent, eng::Sprite* sprite)> setup;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"plain, centred on its position", [](eng::Node*, eng::Sprite* s) { s->setPosition(100, 100); },
         {{{85, 100}, kRed}, {{115, 100}, kBlue}, {{125, 100}, kBlack}, {{100, 115}, kBlack}}},
        {"flipped", [](eng::Node*, eng::Sprite* s) {
             s->setPosition(100, 100);
             s->setFlippedX(true);
         },
         {{{85, 100}, kBlue}, {{115, 100}, kRed}}},
        {"negative x scale mirrors", [](eng::Node*, eng::Sprite* s) {
             s->setPosition(100, 100);
             s->setScaleX(-1);
         },
         {{{85, 100}, kBlue}, {{115, 100}, kRed}}},
        {"flipped and mirrored by scale shows the picture as it is", [](eng::Node*, eng::Sprite* s) {
             s->setPosition(100, 100);
             // Two mirrorings cancel out: a renderer that let either one win, instead of combining
             // them, would show blue at the left.
             s->setScaleX(-1);
             s->setFlippedX(true);
         },
         {{{85, 100}, kRed}, {{115, 100}, kBlue}}},
        {"anchor at the bottom left", [](eng::Node*, eng::Sprite* s) {
             // The position now names the bottom left corner, so the picture covers x 100 to 140
             // and y 100 to 120.
             s->setAnchorPoint({0, 0});
             s->setPosition(100, 100);
         },
         {{{105, 105}, kRed}, {{135, 115}, kBlue}, {{95, 105}, kBlack}, {{105, 125}, kBlack}}},
        {"scaled x 3, y 2", [](eng::Node*, eng::Sprite* s) {
             // 40 x 20 becomes 120 x 40, covering x 140 to 260 and y 180 to 220. The probes at y
             // 218 and 222 lie on either side of the top edge.
             s->setPosition(200, 200);
             s->setScale(3, 2);
         },
         {{{145, 200}, kRed}, {{255, 200}, kBlue}, {{190, 218}, kRed}, {{200, 222}, kBlack}, {{262, 200}, kBlack}}},
        {"turned 90 degrees clockwise: the left half goes on top", [](eng::Node*, eng::Sprite* s) {
             // The box now stands upright, x 90 to 110 and y 80 to 120, so (115, 100), inside the
             // unturned picture, must be black.
             s->setPosition(100, 100);
             s->setRotation(90);
         },
         {{{100, 115}, kRed}, {{100, 85}, kBlue}, {{115, 100}, kBlack}}},
        {"turned and flipped", [](eng::Node*, eng::Sprite* s) {
             s->setPosition(100, 100);
             s->setRotation(90);
             s->setFlippedX(true);
         },
         {{{100, 115}, kBlue}, {{100, 85}, kRed}}},
        {"turned by 45 degrees", [](eng::Node*, eng::Sprite* s) {
             // The probes are 10 units off the centre on each axis, 14.1 along the diagonal. Along
             // the picture's length that is within its half of 20 units; across it, that is beyond
             // its half of 10, hence black.
             s->setPosition(300, 300);
             s->setRotation(45);
         },
         {{{290, 310}, kRed}, {{310, 290}, kBlue}, {{290, 290}, kBlack}, {{310, 310}, kBlack}}},
        {"turned by 45 degrees and flipped", [](eng::Node*, eng::Sprite* s) {
             s->setPosition(300, 300);
             s->setRotation(45);
             s->setFlippedX(true);
         },
         {{{290, 310}, kBlue}, {{310, 290}, kRed}}},
        {"turned by 270 degrees", [](eng::Node*, eng::Sprite* s) {
             // Three quarters clockwise take the left end to the bottom, so red and blue stand the
             // other way round than at 90 degrees.
             s->setPosition(100, 100);
             s->setRotation(270);
         },
         {{{100, 115}, kBlue}, {{100, 85}, kRed}}},
        {"mirrored by a negative x scale, then turned", [](eng::Node*, eng::Sprite* s) {
             // The scale has to act before the turn: mirroring brings blue to the left end, which
             // the turn then takes to the top. Turned first and mirrored across x afterwards, red
             // would stay on top.
             s->setPosition(100, 100);
             s->setScaleX(-1);
             s->setRotation(90);
         },
         {{{100, 115}, kBlue}, {{100, 85}, kRed}}},
        {"a negative y scale turns the picture upside down", [](eng::Node*, eng::Sprite* s) {
             // The rows of halves.png are all alike and would look the same upside down, so this
             // case needs a picture that differs from top to bottom.
             s->setTexture("rows.png");  // 20 x 40, blue above red
             s->setPosition(100, 100);
             s->setScaleY(-1);
         },
         {{{100, 110}, kRed}, {{100, 90}, kBlue}}},
        {"inside a scaled, moved parent", [](eng::Node* parent, eng::Sprite* s) {
             // The parent's scale applies to the child's position as well as its size: the centre
             // is 100 + 2 * 50 = 200 across and 50 + 2 * 50 = 150 up, and the width 80. The
             // picture covers x 160 to 240, so 155 is black.
             parent->setPosition(100, 50);
             parent->setScale(2);
             s->setPosition(50, 50);
         },
         {{{200 - 30, 150}, kRed}, {{200 + 30, 150}, kBlue}, {{200 - 45, 150}, kBlack}}},
        {"inside a turned parent", [](eng::Node* parent, eng::Sprite* s) {
             // Half a turn carries the child from 100 units right of the parent to 100 left of it,
             // at (400, 500), and turns its picture too, so blue is now at the left.
             parent->setPosition(500, 500);
             parent->setRotation(180);
             s->setPosition(100, 0);
         },
         {{{400 - 10, 500}, kBlue}, {{400 + 10, 500}, kRed}}},
    };
    for (const Case& c : cases) {
        // Starting over before each case keeps the nodes and transforms of the previous one out of
        // the picture.
        director().reset();
        eng::Scene* scene = runEmptyScene();
        eng::Node* parent = eng::Node::create();
        scene->addChild(parent);
        eng::Sprite* sprite = eng::Sprite::create("halves.png");
        parent->addChild(sprite);
        c.setup(parent, sprite);
        draw();
        expectProbes(c.probes, c.name);
    }
}

// The red parent covers 80 to 120 on both axes and the blue child, placed from the parent's bottom
// left corner, 90 to 110. So (100, 100) shows what lies on top where they overlap, and (85, 85)
// the parent alone.
TEST_F(SceneRendererTest, VisibilityOpacityAndDepthDecideWhatIsSeen) {
    writePicture("red.png", 40, 40, kRed);
    writePicture("blue.png", 20, 20, kBlue);
    struct Case {
        const char* name;
        std::function<void(eng::Sprite* parent, eng::Sprite* child)> setup;
        Color4B atChild, atParent;
    };
    // The last case multiplies channel by channel: red (255, 0, 0) tinted by (0, 255, 0) is black.
    // The child stays blue there because the colour does not pass down to it.
    const std::vector<Case> cases = {
        {"both drawn, child on top", [](eng::Sprite*, eng::Sprite*) {}, kBlue, kRed},
        {"negative z goes under the parent", [](eng::Sprite*, eng::Sprite* c) { c->setLocalZOrder(-1); }, kRed, kRed},
        {"an invisible parent hides its subtree", [](eng::Sprite* p, eng::Sprite*) { p->setVisible(false); },
         kBlack, kBlack},
        {"an invisible child only hides itself", [](eng::Sprite*, eng::Sprite* c) { c->setVisible(false); }, kRed,
         kRed},
        {"a parent at opacity 0 still shows its children", [](eng::Sprite* p, eng::Sprite*) { p->setOpacity(0); },
         kBlue, kBlack},
        {"an opacity that cascades hides the children too", [](eng::Sprite* p, eng::Sprite*) {
             // Only the cascade setting differs from the case before, where the child stayed
             // visible under a parent at opacity 0.
             p->setOpacity(0);
             p->setCascadeOpacityEnabled(true);
         },
         kBlack, kBlack},
        {"half opacity cascading blends the child", [](eng::Sprite* p, eng::Sprite*) {
             // The parent over black gives red 128. The child, also at 128 through the cascade,
             // leaves 128 * 127 / 255 = 64 of that red and adds 128 of blue.
             p->setOpacity(128);
             p->setCascadeOpacityEnabled(true);
         },
         Color4B{64, 0, 128, 255}, Color4B{128, 0, 0, 255}},
        {"the node colour tints the picture", [](eng::Sprite* p, eng::Sprite*) { p->setColor({0, 255, 0}); }, kBlue,
         kBlack},
    };
    for (const Case& c : cases) {
        director().reset();
        eng::Scene* scene = runEmptyScene();
        eng::Sprite* parent = eng::Sprite::create("red.png");
        parent->setPosition(100, 100);
        scene->addChild(parent);
        eng::Sprite* child = eng::Sprite::create("blue.png");
        child->setPosition(20, 20);  // the middle of the parent
        parent->addChild(child);
        c.setup(parent, child);
        draw();
        expectProbes({{{100, 100}, c.atChild}, {{85, 85}, c.atParent}}, c.name);
    }
}

TEST_F(SceneRendererTest, FadeGoesThroughBlack) {
    eng::Scene* first = runEmptyScene();
    first->addChild(eng::LayerColor::create(kWhite));
    eng::Scene* second = eng::Scene::create();
    second->addChild(eng::LayerColor::create(kGreen));
    director().replaceScene(eng::TransitionFade::create(1.0f, second));
    // Frame k of a 1 s fade ends at progress k/60.
    const struct {
        int frames;
        Color4B expected;
    } steps[] = {
        {1, Color4B{246, 246, 246, 255}},  // the old scene a little darker
        {14, Color4B{127, 127, 127, 255}},  // progress 1/4: half way to black
        {15, kBlack},                       // the middle
        {15, Color4B{0, 127, 0, 255}},      // progress 3/4: the new scene half way back
        {15, kGreen},                       // over
    };
    for (const auto& step : steps) {
        frames(step.frames);
        draw();
        SCOPED_TRACE("after frame " + std::to_string(director().getTotalFrames()));
        EXPECT_COLOR(canvas_.pixelAt({500, 400}), step.expected);
    }
    // A finished fade and a full-strength last frame look alike, so the end of the transition is
    // asked of the director itself.
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(SceneRendererTest, DesignSpaceIsStretchedOnEachAxis) {
    eng::Scene* scene = runEmptyScene();
    auto* layer = eng::LayerColor::create(kRed, 100, 100);
    layer->setPosition(100, 100);
    scene->addChild(layer);
    // Twice as wide and half as high as the design space, so the square layer must come out 200 x
    // 50 pixels. A picture fitted with its proportions kept would miss these probes.
    eng::SoftwareCanvas wide(2048, 384);
    wide.drawFrame(director());
    // Design x 100..200 -> pixels 200..400; design y 100..200 -> pixels (768-200)/2..(768-100)/2 = 284..334.
    EXPECT_COLOR(wide.pixel(201, 300), kRed);
    // pixel() takes output pixels with rows counted from the top, unlike pixelAt(), which takes a
    // design point.
    EXPECT_COLOR(wide.pixel(398, 332), kRed);
    EXPECT_COLOR(wide.pixel(198, 300), kBlack);
    EXPECT_COLOR(wide.pixel(402, 300), kBlack);
    EXPECT_COLOR(wide.pixel(300, 282), kBlack);
    EXPECT_COLOR(wide.pixel(300, 336), kBlack);
}

TEST_F(SceneRendererTest, BarProgressShowsTheBottomShareOfItsPicture) {
    // 20 x 100: the top half blue, the bottom half red.
    writePicture("bar.png", 20, 100, [](int, int y) { return y < 50 ? kBlue : kRed; });
    eng::Scene* scene = runEmptyScene();
    auto* bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    // With the midpoint's y at 0 and a change rate of 1 on y only, the share shown grows upward
    // from the bottom edge at full width.
    bar->setMidpoint({1, 0});
    bar->setBarChangeRate({0, 1});
    bar->setPosition(100, 100);  // spans y 50..150
    scene->addChild(bar);
    // At 40 percent the picture shows from y 50 to 90, at 75 percent up to 125. It is cut, not
    // squeezed: red still gives way to blue at y 100, so 95 is red at 75 percent. Squeezed into
    // those 75 units, the change would fall at 87.5 and 95 would be blue.
    const struct {
        float percentage;
        std::vector<Probe> probes;
    } cases[] = {
        {0, {{{100, 52}, kBlack}}},
        {40, {{{100, 52}, kRed}, {{100, 88}, kRed}, {{100, 92}, kBlack}}},
        {75, {{{100, 95}, kRed}, {{100, 110}, kBlue}, {{100, 122}, kBlue}, {{100, 128}, kBlack}}},
        {100, {{{100, 148}, kBlue}}},
    };
    for (const auto& c : cases) {
        bar->setPercentage(c.percentage);
        draw();
        expectProbes(c.probes, std::to_string(c.percentage) + " %");
    }
}

// The probes count on a placeholder 64 units high. Anchored at the bottom left of the canvas, it
// has its top row at pixel row 768 - 64 = 704, and both probes sit two rows below that, in the
// first two squares.
TEST_F(SceneRendererTest, PictureMissingFromTheContentShowsAChequerboard) {
    eng::Scene* scene = runEmptyScene();
    auto* sprite = eng::Sprite::create("not-there.png");
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    scene->addChild(sprite);
    draw();
    // Eight-pixel squares from the top left: white, then magenta.
    EXPECT_COLOR(canvas_.pixel(2, 768 - 64 + 2), kWhite);
    EXPECT_COLOR(canvas_.pixel(10, 768 - 64 + 2), (Color4B{255, 0, 255, 255}));
}

// The state changes between two draws of the same scene, so the second frame has to follow the
// button and the item as they are now, not the pictures chosen for the first. Each picture has a
// colour of its own, which tells a wrong choice from a missing one.
TEST_F(SceneRendererTest, ButtonsAndMenuItemsShowTheirCurrentPicture) {
    writePicture("normal.png", 40, 40, kRed);
    writePicture("pressed.png", 40, 40, kBlue);
    writePicture("off.png", 40, 40, kGreen);
    eng::Scene* scene = runEmptyScene();
    auto* button = eng::ui::Button::create("normal.png", "pressed.png", "off.png");
    button->setPosition(100, 100);
    scene->addChild(button);
    auto* item = eng::MenuItemSprite::create(eng::Sprite::create("normal.png"), eng::Sprite::create("pressed.png"),
                                             [](eng::Ref*) {});
    item->setPosition(300, 100);
    scene->addChild(item);
    draw();
    EXPECT_COLOR(canvas_.pixelAt({100, 100}), kRed);
    EXPECT_COLOR(canvas_.pixelAt({300, 100}), kRed);
    button->setEnabled(false);
    item->selected();
    draw();
    EXPECT_COLOR(canvas_.pixelAt({100, 100}), kGreen);
    EXPECT_COLOR(canvas_.pixelAt({300, 100}), kBlue);
}

// Particles have no speed and the same size and colour from start to finish, so they stay a
// 24-unit square around the emitter whatever their age, and the expected colours do not depend on
// the moment of drawing. The %...% marks are filled in by emitterText.
const char* kDotEmitter = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><real>40</real>
<key>duration</key><real>-1</real>
<key>speed</key><real>0</real>
<key>particleLifespan</key><real>1</real>
<key>startParticleSize</key><real>24</real>
<key>finishParticleSize</key><real>24</real>
<key>startColorRed</key><real>%R%</real><key>startColorGreen</key><real>%G%</real>
<key>startColorBlue</key><real>%B%</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>%R%</real><key>finishColorGreen</key><real>%G%</real>
<key>finishColorBlue</key><real>%B%</real><key>finishColorAlpha</key><real>1</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>%DST%</integer>
<key>textureFileName</key><string>dot.png</string>
</dict></plist>)";

// The colour parts are texts from 0 to 1 and serve as both start and finish colour. The
// destination factor decides how a particle meets the floor: the tests use 771 to cover it and 1
// to add to it.
std::string emitterText(const char* r, const char* g, const char* b, const char* destination) {
    std::string text = kDotEmitter;
    auto put = [&text](const std::string& key, const std::string& value) {
        // Searches from the start after each replacement until the mark is gone, since the colour
        // marks occur twice. A value containing its own mark would never let the loop end.
        for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
    };
    put("%R%", r);
    put("%G%", g);
    put("%B%", b);
    put("%DST%", destination);
    return text;
}

TEST_F(SceneRendererTest, ParticlesDrawInTheirColourTintedByTheEmitter) {
    writePicture("dot.png", 8, 8, kWhite);
    writeText("blue-alpha.plist", emitterText("0", "0", "1", "771"));
    writeText("blue-add.plist", emitterText("0", "0", "1", "1"));
    writeText("white.plist", emitterText("1", "1", "1", "771"));
    struct Case {
        const char* file;
        eng::Color3B emitterColour;
        Color4B expected;  // over a grey (100, 100, 100) floor
    };
    // Opaque blue covers the grey floor. Added instead, it leaves red and green at 100 and takes
    // blue to the limit of 255, where it stays however many particles overlap. White particles
    // take on the emitter's green because the two colours are multiplied.
    const std::vector<Case> cases = {
        {"blue-alpha.plist", eng::Color3B::white(), kBlue},
        {"blue-add.plist", eng::Color3B::white(), Color4B{100, 100, 255, 255}},
        {"white.plist", eng::Color3B::green(), kGreen},
    };
    for (const Case& c : cases) {
        director().reset();
        eng::Scene* scene = runEmptyScene();
        scene->addChild(eng::LayerColor::create(Color4B{100, 100, 100, 255}));
        auto* emitter = eng::ParticleSystem::create(c.file);
        emitter->setPosition(300, 300);
        emitter->setColor(c.emitterColour);
        scene->addChild(emitter);
        // At 60 frames a second this is a third of a second, within the one-second lifespan, so
        // the particles emitted so far are still alive.
        frames(20);
        ASSERT_GT(emitter->getParticleCount(), 0u) << c.file;
        draw();
        // The squares reach 12 units from the emitter, so 40 units above it the floor must be
        // untouched.
        expectProbes({{{300, 300}, c.expected}, {{300, 340}, Color4B{100, 100, 100, 255}}}, c.file);
    }
}

// The font depends on the machine, so the test counts pixels within the label's own box instead of
// probing fixed glyph shapes.
TEST_F(SceneRendererTest, TrueTypeLabelDrawsTintedTextInItsBox) {
    eng::Scene* scene = runEmptyScene();
    // No such font in this content folder: a system font stands in.
    auto* label = eng::Label::createWithTTF("WWWW", "Marker Felt.ttf", 40);
    label->setTextColor(Color4B{255, 0, 0, 255});
    label->setPosition(300, 300);
    scene->addChild(label);
    draw();
    eng::Rect box = label->getBoundingBox();
    // An empty box would run the loops below over nothing, and the check for other colours would
    // then pass without having looked at a pixel.
    ASSERT_GT(box.size.width, 20);
    int red = 0, other = 0;
    for (float y = box.getMinY(); y < box.getMaxY(); y += 1)
        for (float x = box.getMinX(); x < box.getMaxX(); x += 1) {
            Color4B c = canvas_.pixelAt({x, y});
            // Smoothed glyph edges blend red with the black background and give darker reds. These
            // count as neither: only green or blue above 40 marks a foreign colour.
            if (c.r > 200 && c.g < 40 && c.b < 40) ++red;
            else if (c.g > 40 || c.b > 40) ++other;
        }
    EXPECT_GT(red, 50) << "the text is drawn in the label's colour";
    EXPECT_EQ(other, 0) << "nothing of another colour";
    EXPECT_COLOR(canvas_.pixelAt({box.getMinX() - 5, box.getMidY()}), kBlack);
}

// The single glyph, character 49, is the digit 1, used twice for "11". Its advance of 12 is more
// than its width of 10, so x 111 lies in a gap of two units. Spaced by width alone, the second
// glyph would begin at 110 and cover that probe. White glyph pixels times the blue text colour
// give blue.
TEST_F(SceneRendererTest, BitmapLabelDrawsGlyphsFromItsPageTinted) {
    // The page: a white glyph box at the left, a red area the glyph must not show.
    writePicture("digits.png", 32, 16, [](int x, int) { return x < 10 ? kWhite : kRed; });
    writeText("digits.fnt",
              "info face=\"Test\" size=16\n"
              "common lineHeight=16 base=12 scaleW=32 scaleH=16 pages=1\n"
              "page id=0 file=\"digits.png\"\n"
              "chars count=1\n"
              "char id=49 x=0 y=0 width=10 height=16 xoffset=0 yoffset=0 xadvance=12 page=0 chnl=15\n");
    eng::Scene* scene = runEmptyScene();
    auto* label = eng::Label::createWithBMFont("digits.fnt", "11");
    ASSERT_TRUE(label->isBitmapFont());
    label->setTextColor(Color4B{0, 0, 255, 255});
    label->setAnchorPoint({0, 0});
    label->setPosition(100, 100);
    scene->addChild(label);
    draw();
    // Glyphs at x 100..110 and 112..122, y 100..116; the gap between them is empty.
    expectProbes({{{105, 108}, kBlue}, {{117, 108}, kBlue}, {{111, 108}, kBlack}, {{124, 108}, kBlack}},
                 "bitmap text");
}

TEST_F(SceneRendererTest, ShotIsWrittenAsAPngOfTheAskedSize) {
    eng::Scene* scene = runEmptyScene();
    // Half the design width, which becomes 320 of the shot's 640 pixels, so columns 100 and 540
    // lie on either side of the edge.
    auto* layer = eng::LayerColor::create(kBlue, 512, 768);
    scene->addChild(layer);
    std::string path = (folder() / "shot.png").string();
    // The shot is made from the director's running scene, with no draw() into the fixture's canvas
    // beforehand.
    ASSERT_TRUE(eng::writeSceneShot(path, 640, 480));
    scrubtest::PictureFile shot(path);
    ASSERT_TRUE(shot.isRead()) << shot.error;
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 480);
    auto at = [&shot](int x, int y) { return Color4B{shot.red(x, y), shot.green(x, y), shot.blue(x, y), 255}; };
    EXPECT_COLOR(at(100, 240), kBlue);
    EXPECT_COLOR(at(540, 240), kBlack);
    // A folder that does not exist is reported by the return value; it is not created on the way.
    EXPECT_FALSE(eng::writeSceneShot((folder() / "no-such-dir" / "x.png").string(), 64, 64));
}

} // namespace
} // namespace scrubtest
