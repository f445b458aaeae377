/*
 * Steps actions frame by frame at 60 frames a second and checks what they have done to a node. The
 * table covers timing: each row becomes a test that starts an action on a fresh node, runs a
 * number of frames, then reads one property and whether the action is still running. The tests
 * after it cover what a single reading cannot show: callbacks that stop or remove their own node,
 * changes made to a node during a move, and nodes outside the running scene. Actions start before
 * the first frame, so that frame already moves them by 1/60 s.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// One row: an action started on a node at (0, 0) before frame 1, the frame after
// which the node is read, what is read, the value expected, and whether the action
// should still be running then.
struct TimingCase {
    const char* name;
    // A factory and not a ready action, because the table is filled at program start, before a
    // fixture has set the engine up. The action is built inside the test that runs it.
    std::function<Action*()> make;
    int frame;
    // Returns float whatever the property, so one column of expected values serves position,
    // scale, rotation and opacity.
    std::function<float(Node*)> read;
    float expected;
    bool running;
};

float posX(Node* n) { return n->getPositionX(); }
float posY(Node* n) { return n->getPositionY(); }
float scaleOf(Node* n) { return n->getScaleX(); }
float rotationOf(Node* n) { return n->getRotation(); }
float opacityOf(Node* n) { return n->getOpacity(); }

class ActionTiming : public scrubtest::EngineTest, public ::testing::WithParamInterface<TimingCase> {};

// An action must leave the running count in the same frame in which it finishes: a row that ends
// on its last frame expects 0 right after it.
TEST_P(ActionTiming, ValueAtFrame) {
    const TimingCase& c = GetParam();
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(c.make());
    frames(c.frame);
    // The tolerance takes up the rounding of many 1/60 s steps, yet is tight enough to tell an
    // opacity of 127 from 127.5.
    EXPECT_NEAR(c.read(node), c.expected, 1e-3) << c.name;
    EXPECT_EQ(node->getNumberOfRunningActions(), c.running ? 1u : 0u) << c.name;
}

// Some of the numbers worked out. Fade: 255 / 2 = 127.5, cut to 127. Ease-back-out at frame 45: t
// - 1 = -0.25, its square is 0.0625, and 0.0625 * 1.026185 + 1 gives about 106.41, past the mark
// of 100. Repeat at frame 89: 1.4833 s is two full moves, 20, plus 0.4833 / 0.5 of the third,
// 9.667. Hint bounce at frame 75: 0.25 s into the second round is the top of a half-second hop, 50
// + 20 = 70.
const TimingCase kTimingCases[] = {
    {"move-to halfway", [] { return MoveTo::create(1, {60, 0}); }, 30, posX, 30, true},
    {"move-to one frame short", [] { return MoveTo::create(1, {60, 0}); }, 59, posX, 59, true},
    {"move-to ends on frame 60", [] { return MoveTo::create(1, {60, 0}); }, 60, posX, 60, false},
    {"move-by", [] { return MoveBy::create(0.5f, {0, 30}); }, 30, posY, 30, false},
    {"jump-by top of the hop", [] { return JumpBy::create(1, {0, 0}, 30, 1); }, 30, posY, 30, true},
    {"jump-by lands", [] { return JumpBy::create(1, {10, 0}, 30, 1); }, 60, posY, 0, false},
    {"rotate-by", [] { return RotateBy::create(2, 720); }, 60, rotationOf, 360, true},
    {"scale-to halfway", [] { return ScaleTo::create(1, 2); }, 30, scaleOf, 1.5f, true},
    {"scale-to ends", [] { return ScaleTo::create(1, 2); }, 60, scaleOf, 2, false},
    {"zero-length scale-to runs in the first frame", [] { return ScaleTo::create(0, 0.5f); }, 1, scaleOf, 0.5f, false},
    {"fade-to halfway truncates", [] { return FadeTo::create(1, 0); }, 30, opacityOf, 127, true},
    {"fade-to ends", [] { return FadeTo::create(1, 0); }, 60, opacityOf, 0, false},
    {"ease-back-out overshoots", [] { return EaseBackOut::create(MoveBy::create(1, {100, 0})); }, 45, posX, 100 * (0.0625f * (2.70158f * -0.25f + 1.70158f) + 1), true},
    {"ease-back-out ends on the mark", [] { return EaseBackOut::create(MoveBy::create(1, {100, 0})); }, 60, posX, 100, false},
    {"sequence carries time into a 0 s step", [] { return Sequence::create(MoveTo::create(1, {60, 0}), MoveTo::create(0, {0, 0})); }, 60, posX, 0, false},
    {"sequence waits for its first part", [] { return Sequence::create(DelayTime::create(2), MoveTo::create(0, {5, 0})); }, 119, posX, 0, true},
    {"sequence after a delay", [] { return Sequence::create(DelayTime::create(2), MoveTo::create(0, {5, 0})); }, 120, posX, 5, false},
    {"run-together ends with the longest", [] { return Spawn::create(RotateBy::create(1, 90), MoveTo::create(0.5f, {10, 0})); }, 60, rotationOf, 90, false},
    {"repeat n times", [] { return Repeat::create(MoveBy::create(0.5f, {10, 0}), 3); }, 90, posX, 30, false},
    {"repeat n times, still running", [] { return Repeat::create(MoveBy::create(0.5f, {10, 0}), 3); }, 89, posX, 29.667f, true},
    {"repeat forever keeps going", [] { return RepeatForever::create(MoveBy::create(0.5f, {10, 0})); }, 300, posX, 100, true},
    {"hint bounce: 0 s move then 2 hops", [] { return RepeatForever::create(Sequence::create(MoveTo::create(0, {0, 50}), JumpBy::create(1, {0, 0}, 20, 2))); }, 75, posY, 70, true},
};

// The test framework accepts only letters, digits and underscores in these names, so "move-to
// halfway" becomes move_to_halfway. Two rows must not become equal after this, since names have to
// be unique.
INSTANTIATE_TEST_SUITE_P(Table, ActionTiming, ::testing::ValuesIn(kTimingCases),
                         [](const auto& row) {
                             std::string n = row.param.name;
                             // isalnum is undefined for negative values, which a plain char may
                             // hold, hence the cast.
                             for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

class Actions : public scrubtest::EngineTest {};

TEST_F(Actions, CallbackRunsOnTheExactFrame) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    unsigned long firedAt = 0;
    // The callback runs while its frame is still in progress and not yet counted, so the counter
    // reads 119 during frame 120; the + 1 makes it the number of the current frame.
    node->runAction(Sequence::create(DelayTime::create(2), CallFunc::create([&] { firedAt = director().getTotalFrames() + 1; })));
    frames(200);
    EXPECT_EQ(firedAt, 120u);
}

// A move adds each frame's share to wherever the node is. The first 30 frames bring x to 50, the
// drag sets (0, 200), and the other half adds 50 to x and nothing to y: (50, 200). A move that set
// absolute positions would end at (100, 0).
TEST_F(Actions, MoveGoesOnFromWhereTheFingerPutTheNode) {
    // A slide that is not stopped adds to what the finger does meanwhile.
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(1, {100, 0}));
    frames(30);
    node->setPosition(0, 200);  // dragged away halfway
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 200, 1e-3);
}

TEST_F(Actions, StopAllActionsKeepsTheStateReached) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(1, {60, 0}));
    node->runAction(RotateBy::create(1, 60));
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopAllActions();
    // Half of both actions is still to come, so these frames would take the node on to 60 if
    // stopping had not really dropped them.
    frames(30);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getRotation(), 30, 1e-3);
}

// The stop comes from inside the step of the very action it removes, so that action must stay
// valid until the callback returns. Without the stop, 120 frames would hold four rounds of 0.5 s;
// one call shows that the repeat did not start again.
TEST_F(Actions, ACallbackMayStopItsOwnNode) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
        ++calls;
        node->stopAllActions();
    }))));
    frames(120);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, ACallbackMayRemoveItsNode) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    // The node goes at about frame 6, in the middle of a sequence. The scene's hold on it ends
    // there, and the MoveBy that is next in line must not start.
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { node->removeFromParent(); }),
                                     MoveBy::create(1, {10, 0})));
    frames(120);  // must not touch the node after it is gone
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Actions, WaitWhileTheNodeIsNotInTheRunningScene) {
    runEmptyScene();
    Node* loose = Node::create();
    // No parent holds this node, so the test has to keep it alive across the frames itself and let
    // go at the end.
    loose->retain();
    loose->runAction(MoveTo::create(1, {60, 0}));
    frames(60);
    EXPECT_EQ(loose->getPositionX(), 0);
    // The action counts as running although it has not advanced: it waits and is not thrown away.
    EXPECT_EQ(loose->getNumberOfRunningActions(), 1u);
    loose->release();
}

TEST_F(Actions, BlinkRestoresVisibility) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Blink::create(1, 4));
    bool sawHidden = false;
    // Looks after every single frame, because a node that never blinked would also be visible at
    // the end. Frame 60 is the last of the 1 s blink, so the node must be shown again by then.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        sawHidden = sawHidden || !node->isVisible();
    }
    EXPECT_TRUE(sawHidden);
    EXPECT_TRUE(node->isVisible());
}

} // namespace
