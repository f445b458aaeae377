/*
 * Drives a director frame by frame through the engine fixture and checks when scheduled callbacks
 * run and when a scene change takes effect. The scheduler tests hang callbacks on a node, step
 * with frames(n), then read counters or vectors the lambdas filled by reference. The director
 * tests tell scenes apart by the name of their first layer and watch which one is reported as
 * running. Expected frame numbers rest on sixty frames to the second, so a delay of one second
 * means frame 60.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

class SchedulerTest : public scrubtest::EngineTest {
protected:
    // Starts an empty scene and returns a node already inside it. The node has to be in the
    // running scene, because callbacks of a node outside it are held back.
    Node* runningNode() {
        Scene* scene = runEmptyScene();
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

TEST_F(SchedulerTest, CallbacksRunInTheOrderScheduled) {
    Node* node = runningNode();
    std::vector<std::string> order;
    node->schedule([&](float) { order.push_back("a"); }, "a");
    node->schedule([&](float) { order.push_back("b"); }, "b");
    frames(2);
    // Two frames give two full rounds in scheduling order; running all of "a" before "b" would
    // give a, a, b, b.
    std::vector<std::string> expected{"a", "b", "a", "b"};
    EXPECT_EQ(order, expected);
}

TEST_F(SchedulerTest, OneShotWithDelayZeroRunsInTheNextFrameOnce) {
    Node* node = runningNode();
    int calls = 0;
    node->scheduleOnce([&](float) { ++calls; }, 0, "once");
    // A delay of zero still waits for a frame, so scheduleOnce must not call back from inside
    // itself.
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node->isScheduled("once"));
}

TEST_F(SchedulerTest, OneShotAfterADelayRunsOnItsFrame) {
    Node* node = runningNode();
    unsigned long ranAt = 0;
    // The frame counter goes up after the timers have run, so a callback in the first frame still
    // reads 0. Adding 1 gives the number of the frame in progress, and a delay of one second lands
    // on 60.
    node->scheduleOnce([&](float) { ranAt = director().getTotalFrames() + 1; }, 1.0f, "later");
    frames(100);
    EXPECT_EQ(ranAt, 60u);
}

TEST_F(SchedulerTest, ScheduledDuringAFrameStartsInTheNext) {
    // delay_5_second schedules getscale_method, which first runs a frame later.
    Node* node = runningNode();
    std::vector<unsigned long> polls;
    node->scheduleOnce(
        [&](float) {
            // The outer callback runs in frame 1 and adds "poll" while the timers are being
            // stepped. The new entry must not join that same pass, so the three frames record 2
            // and 3 but not 1.
            node->schedule([&](float) { polls.push_back(director().getTotalFrames() + 1); }, "poll");
        },
        0, "start");
    frames(3);
    std::vector<unsigned long> expected{2, 3};
    EXPECT_EQ(polls, expected);
}

TEST_F(SchedulerTest, ACallbackCanUnscheduleItself) {
    Node* node = runningNode();
    int calls = 0;
    node->schedule(
        [&](float) {
            // Removes the entry that is running at this moment, so the scheduler has to cope with
            // its list changing under it. The other seven of the ten frames must leave the count
            // at 3.
            if (++calls == 3) node->unschedule("poll");
        },
        "poll");
    frames(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainDoesNotAddASecondCallback) {
    Node* node = runningNode();
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "poll");
    node->schedule([&](float) { ++calls; }, "poll");
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, IntervalCallbackGetsTheTimeSinceItLastRan) {
    Node* node = runningNode();
    std::vector<float> times;
    // An interval of 0.05 seconds is three frames of 1/60, so twelve frames give four calls. The
    // callback receives the whole 0.05 gathered since its last run, not the 1/60 of the current
    // frame.
    node->schedule([&](float dt) { times.push_back(dt); }, 0.05f, "tick");
    frames(12);
    ASSERT_EQ(times.size(), 4u);  // every third frame
    EXPECT_NEAR(times[0], 0.05f, 1e-4);
}

TEST_F(SchedulerTest, TimersRunBeforeActionsInAFrame) {
    Node* node = runningNode();
    // The move covers 60 units in one second, about one unit a frame. Had actions stepped first,
    // the callback would see x near 1 instead of 0.
    node->runAction(MoveBy::create(1, {60, 0}));
    float seenX = -1;
    node->scheduleOnce([&](float) { seenX = node->getPositionX(); }, 0, "look");
    frames(1);
    EXPECT_EQ(seenX, 0);  // the move had not stepped yet
}

TEST_F(SchedulerTest, CallbacksOfANodeOutsideTheRunningSceneWait) {
    runEmptyScene();
    Node* loose = Node::create();
    // No parent owns this node, so the test holds a reference of its own to keep it through the
    // frames, and gives it up below to end the node's life.
    loose->retain();
    int calls = 0;
    loose->schedule([&](float) { ++calls; }, "tick");
    frames(3);
    EXPECT_EQ(calls, 0);
    loose->release();  // its callback goes with it
    frames(3);
    EXPECT_EQ(calls, 0);
}

// Names sit on a layer inside the scene, and the scene's display name is taken from there. An
// empty runningName() means that no scene is running.
class DirectorTest : public scrubtest::EngineTest {
protected:
    Scene* namedScene(const std::string& name) {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        layer->setName(name);
        scene->addChild(layer);
        return scene;
    }
    std::string runningName() {
        Scene* s = director().getRunningScene();
        return s ? s->getDisplayName() : "";
    }
};

TEST_F(DirectorTest, ReplacementTakesEffectAtTheNextFrame) {
    std::vector<std::string> started;
    // Set before the first scene starts, so that runWithScene is recorded as well as the
    // replacement.
    director().onSceneStarted = [&](Scene* s) { started.push_back(s->getDisplayName()); };
    director().runWithScene(namedScene("First"));
    director().replaceScene(namedScene("Second"));
    // replaceScene only files a request; the old scene stays current until a frame is stepped.
    EXPECT_EQ(runningName(), "First");
    frames(1);
    EXPECT_EQ(runningName(), "Second");
    std::vector<std::string> expected{"First", "Second"};
    EXPECT_EQ(started, expected);
}

TEST_F(DirectorTest, FadeIgnoresInputUntilItEnds) {
    director().runWithScene(namedScene("First"));
    Scene* second = namedScene("Second");
    int began = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++began;
        return true;
    };
    // The listener belongs to the incoming scene's layer, so the silence checked below comes from
    // the fade and not from a missing listener.
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(l, second->getChildren().front());
    director().replaceScene(TransitionFade::create(0.3f, second));
    frames(1);
    EXPECT_EQ(runningName(), "Second");  // the dump shows the incoming scene during the fade
    EXPECT_TRUE(director().isInTransition());
    // A fade of 0.3 seconds is 18 frames, and one has already run. Stopping at 17 tests the last
    // frame in which input is still dropped; the single frame further down ends the fade.
    frames(16);  // 17 of the fade's 18 frames
    director().getEventDispatcher().touchBegan(0, {1, 1});
    director().getEventDispatcher().touchEnded(0, {1, 1});
    EXPECT_EQ(began, 0);
    frames(1);
    EXPECT_FALSE(director().isInTransition());
    director().getEventDispatcher().touchBegan(0, {1, 1});
    EXPECT_EQ(began, 1);
}

TEST_F(DirectorTest, TheIncomingSceneRunsDuringTheFade) {
    director().runWithScene(namedScene("First"));
    Scene* second = namedScene("Second");
    int ticks = 0;
    second->getChildren().front()->schedule([&](float) { ++ticks; }, "tick");
    director().replaceScene(TransitionFade::create(0.5f, second));
    // Ten ticks in ten frames means the incoming scene's timers run from the very frame in which
    // the replacement takes effect. The fade lasts 30 frames, so it is still going on.
    frames(10);
    EXPECT_EQ(ticks, 10);
}

TEST_F(DirectorTest, TheLaterOfTwoRequestsWins) {
    director().runWithScene(namedScene("First"));
    director().replaceScene(namedScene("Second"));
    director().replaceScene(namedScene("Third"));
    frames(1);
    EXPECT_EQ(runningName(), "Third");
}

TEST_F(DirectorTest, ReplacingFromInsideAHandlerIsSafe) {
    // The old scene must live until its handler has returned.
    director().runWithScene(namedScene("First"));
    Node* layer = director().getRunningScene()->getChildren().front();
    layer->schedule(
        [&](float) {
            director().replaceScene(namedScene("Second"));
            // Touches the layer after the request on purpose: if replaceScene freed the old scene
            // at once, this line would use a destroyed node.
            layer->setPosition(1, 1);  // still alive here
        },
        "switch");
    frames(3);
    EXPECT_EQ(runningName(), "Second");
}

} // namespace
