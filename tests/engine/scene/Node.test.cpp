/*
 * Checks how scene nodes work out their bounding boxes, order their children, combine transforms
 * and pass down opacity, and what a sprite does when its picture cannot be found. The box tests
 * build a centred node with boxNode, change its scale or rotation and compare the four edges
 * through expectRect, which leaves room for float rounding. The fixture adds nothing to the shared
 * engine set-up.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

using namespace eng;

namespace {

class NodeTest : public scrubtest::EngineTest {};

// The anchor is the middle, so position names the centre of the box and the expected edges are
// position plus or minus half the size.
Node* boxNode(float w, float h, Vec2 position) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(position);
    return n;
}

void expectRect(const Rect& r, float minX, float minY, float maxX, float maxY) {
    EXPECT_NEAR(r.getMinX(), minX, 1e-3);
    EXPECT_NEAR(r.getMinY(), minY, 1e-3);
    EXPECT_NEAR(r.getMaxX(), maxX, 1e-3);
    EXPECT_NEAR(r.getMaxY(), maxY, 1e-3);
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorAndScale) {
    Node* n = boxNode(100, 40, {200, 300});
    expectRect(n->getBoundingBox(), 150, 280, 250, 320);
    // Half the size is now 100 by 10, so around (200, 300) the box runs from 100 to 300 and from
    // 290 to 310.
    n->setScale(2, 0.5f);
    expectRect(n->getBoundingBox(), 100, 290, 300, 310);
}

TEST_F(NodeTest, BoundingBoxOfARotatedNodeEnclosesTheTurnedContent) {
    Node* n = boxNode(100, 40, {0, 0});
    n->setRotation(90);
    // A quarter turn swaps the half sizes 50 and 20.
    expectRect(n->getBoundingBox(), -20, -50, 20, 50);
    n->setRotation(60);  // the scrub box under a tool is turned 60 degrees
    // Each half extent adds the projections of both half sides: 25 + 17.32 = 42.32 across and
    // 43.30 + 10 = 53.30 up.
    float halfW = 50 * 0.5f + 20 * 0.8660254f, halfH = 50 * 0.8660254f + 20 * 0.5f;
    expectRect(n->getBoundingBox(), -halfW, -halfH, halfW, halfH);
}

TEST_F(NodeTest, BoundingBoxAtScaleZeroIsAPointAtThePosition) {
    Node* n = boxNode(100, 40, {70, 190});
    n->setScale(0);
    Rect r = n->getBoundingBox();
    expectRect(r, 70, 190, 70, 190);
    EXPECT_TRUE(r.containsPoint({70, 190}));
    EXPECT_FALSE(r.containsPoint({70.5f, 190}));
    EXPECT_TRUE(r.intersectsRect(Rect(60, 180, 10, 10)));  // touching counts
}

TEST_F(NodeTest, RectEdgesCountAsInside) {
    Rect r(10, 10, 20, 20);
    EXPECT_TRUE(r.containsPoint({10, 10}));
    EXPECT_TRUE(r.containsPoint({30, 30}));
    EXPECT_FALSE(r.containsPoint({30.01f, 30}));
    EXPECT_TRUE(r.intersectsRect(Rect(30, 30, 5, 5)));
    EXPECT_FALSE(r.intersectsRect(Rect(30.5f, 30, 5, 5)));
}

TEST_F(NodeTest, ChildrenDrawByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    parent->addChild(a, 5);
    parent->addChild(b, 0);
    parent->addChild(c, 5);
    parent->addChild(d, -1);
    // Lower z comes first; a and c share z 5 and keep the order they were added in.
    std::vector<Node*> expected{d, b, a, c};
    EXPECT_EQ(parent->getChildren(), expected);
    b->setLocalZOrder(5);  // a change of z counts as a new arrival
    expected = {d, a, c, b};
    EXPECT_EQ(parent->getChildren(), expected);
}

TEST_F(NodeTest, ParentTransformsCombine) {
    Node* parent = boxNode(100, 100, {500, 500});
    parent->setScale(2);
    Node* child = boxNode(10, 10, {50, 50});  // the parent's centre
    parent->addChild(child);
    // The child's (5, 5) is its anchor, which sits on the parent's anchor at (500, 500), a point
    // the parent's scale of 2 does not move.
    EXPECT_NEAR(child->convertToWorldSpace({5, 5}).x, 500, 1e-3);
    EXPECT_NEAR(child->convertToWorldSpace({5, 5}).y, 500, 1e-3);
    Vec2 back = child->convertToNodeSpace({500, 500});
    EXPECT_NEAR(back.x, 5, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
}

TEST_F(NodeTest, LayerScalesAboutItsAnchorButSitsAtTheOrigin) {
    // The banner adaptation shrinks a layer towards the middle of its top edge.
    Layer* layer = Layer::create();
    layer->setAnchorPoint({0.5f, 1.0f});
    // If the anchor counted for placing, position (0, 0) would put the box at x -512 and y -768; a
    // layer uses it for scaling alone.
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 1024, 768));
    layer->setScale(1, 0.9f);
    Rect r = layer->getBoundingBox();
    // The top edge stays at 768 and the bottom rises to 768 - 691.2 = 76.8.
    expectRect(r, 0, 768 - 0.9f * 768, 1024, 768);
    // A touch at the bottom of the screen lands below the layer's own bottom.
    Vec2 local = layer->convertToNodeSpace({512, 76.8f});
    EXPECT_NEAR(local.y, 0, 1e-3);
}

TEST_F(NodeTest, FlipMirrorsThePictureNotTheBox) {
    Node* n = boxNode(100, 40, {0, 0});
    Rect before = n->getBoundingBox();
    n->setFlippedX(true);
    EXPECT_EQ(n->getBoundingBox(), before);
    EXPECT_TRUE(n->isFlippedX());
}

TEST_F(NodeTest, RunningFollowsTheSceneAndRemoval) {
    Scene* scene = runEmptyScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->removeChild(child);
    EXPECT_FALSE(parent->getChildByTag(child->getTag()));
}

TEST_F(NodeTest, CascadedOpacity) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, MissingPictureGivesAPlaceholderOfKnownSize) {
    Sprite* s = Sprite::create("no-such-picture.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    EXPECT_EQ(s->getImageName(), "no-such-picture.png");
}

TEST_F(NodeTest, AMissingPictureIsNamedOnceHoweverOftenItIsUsed) {
    scrubtest::TempContent content;
    content.writePng("here.png", 30, 20);
    scrubtest::LogCatcher logs;
    Sprite* first = Sprite::create("gone-for-good.png");
    Sprite* second = Sprite::create("gone-for-good.png");
    // Re-skinning to the missing picture gives the placeholder's size too.
    Sprite* reskinned = Sprite::create("here.png");
    // The size has to start as something other than 64 x 64, or the check after setTexture would
    // prove nothing.
    ASSERT_EQ(reskinned->getContentSize(), Size(30, 20));
    reskinned->setTexture("gone-for-good.png");
    for (Sprite* s : {first, second, reskinned}) {
        ASSERT_NE(s->getTexture(), nullptr);
        EXPECT_TRUE(s->getTexture()->isPlaceholder());
        EXPECT_EQ(s->getContentSize(), Size(64, 64));
        EXPECT_EQ(s->getImageName(), "gone-for-good.png");
    }
    // Three sprites use the missing picture, two through create and one through setTexture, yet it
    // is logged a single time.
    EXPECT_EQ(logs.count("gone-for-good.png"), 1);
    EXPECT_EQ(logs.count("here.png"), 0);
}

} // namespace
