#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/base/Log.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeServices.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Writes down what nodes ask of the frame, and hands out a listener of its own.
class AskLog final : public NodeServices {
public:
    // Paired with the release in the destructor, so the one listener outlives every layer it is
    // handed to.
    AskLog() { listener_->retain(); }
    ~AskLog() override { listener_->release(); }
    std::vector<std::string> asks;
    // For comparing addresses only: the node may be gone by the time a test reads this.
    const Node* lastTarget = nullptr;

    void runAction(Action*, Node* target) override { note("run action", target); }
    void stopAction(Action*) override { asks.push_back("stop action"); }
    void stopActionByTag(int, Node* target) override { note("stop tag", target); }
    void stopAllActions(Node* target) override { note("stop actions", target); }
    // Queries answer that nothing is there and are not noted, so the list holds requests only.
    Action* actionByTag(int, const Node*) override { return nullptr; }
    size_t runningActions(const Node*) override { return 0; }
    void schedule(Callback, Node* target, float, unsigned, float, const std::string& key) override {
        note("schedule " + key, target);
    }
    void unschedule(const std::string& key, const Node* target) override { note("unschedule " + key, target); }
    void unscheduleAll(const Node* target) override { note("unschedule all", target); }
    bool isScheduled(const std::string&, const Node*) override { return false; }
    EventListener* listenFor(Layer* layer, LayerInput input) override {
        note(input == LayerInput::Keys ? "listen keys" : "listen touches", layer);
        return listener_;
    }
    // The request carries no target, so lastTarget stays as it was. Comparing pointers shows
    // whether a layer gives back the very listener it was handed.
    void stopListening(EventListener* listener) override {
        asks.push_back(listener == listener_ ? "stop listener" : "stop other");
    }
    void stopListeningFor(const Node* target) override { note("stop listeners", target); }

private:
    void note(const std::string& what, const Node* target) {
        asks.push_back(what);
        lastTarget = target;
    }
    EventListener* listener_ = EventListenerKeyboard::create();
};

// Puts a stand-in in the director's place for one test, and the director back after.
class NodeServicesTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        director_ = &nodeServices();
    }
    void TearDown() override {
        // The test's AskLog was a local and is already destroyed, so it must be replaced before
        // the base tear-down runs.
        setNodeServices(director_);
        // A test's sink may refer to its own local vector, which is gone by now.
        setLogSink(writeLogToStderr);
        EngineTest::TearDown();
    }
    NodeServices* director_ = nullptr;
};

// The release drops the only reference, so the last three entries come from the node's
// destruction.
TEST_F(NodeServicesTest, ANodeThatGoesAwayTakesItsActionsCallbacksAndListenersWithIt) {
    AskLog log;
    setNodeServices(&log);
    Node* node = new Node();
    node->runAction(Hide::create());
    node->scheduleOnce([](float) {}, 1.0f, "later");
    node->release();
    EXPECT_EQ(log.asks, (std::vector<std::string>{"run action", "schedule later", "stop actions", "unschedule all",
                                                  "stop listeners"}));
    EXPECT_EQ(log.lastTarget, node);
}

// The key listener, still held at the release, goes back before the general clean-up requests.
TEST_F(NodeServicesTest, ALayerAsksForItsListenersOnceAndGivesThemBack) {
    AskLog log;
    setNodeServices(&log);
    Layer* layer = new Layer();
    layer->setTouchEnabled(true);
    layer->setTouchEnabled(true);   // already listening: no second listener
    layer->setTouchEnabled(false);
    layer->setKeypadEnabled(true);  // still on when the layer goes
    layer->release();
    EXPECT_EQ(log.asks, (std::vector<std::string>{"listen touches", "stop listener", "listen keys", "stop listener",
                                                  "stop actions", "unschedule all", "stop listeners"}));
}

// Three requests give one line, which names the first of them; the queries then answer as if
// nothing had been asked.
TEST_F(NodeServicesTest, BeforeTheDirectorANodesAsksAreDroppedWithOneLine) {
    std::vector<std::string> lines;
    setLogSink([&](LogPriority, const std::string& tag, const std::string& message) {
        lines.push_back(tag + ": " + message);
    });
    setNodeServices(nullptr);
    Layer* layer = Layer::create();
    layer->scheduleOnce([](float) {}, 0, "soon");
    layer->runAction(Hide::create());
    layer->setTouchEnabled(true);
    EXPECT_FALSE(layer->isScheduled("soon"));
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(layer->isTouchEnabled());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "engine: a node asked for soon before the director was made: dropped");
}

} // namespace
