/*
 * Sends touches and keys straight to the dispatcher and checks which listeners hear them and in
 * what order. A helper attaches a recording listener to a node, a tap of three events is sent, and
 * the shared log is compared with the expected lines. The order comes from how nodes are drawn,
 * with the top one first, and a listener hears the later phases of a touch only if it claimed the
 * beginning. Other tests remove a node or reset the engine during a touch and check that its
 * listener is gone.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// The log belongs to the fixture and the listeners hold a pointer to it, so lines from several
// listeners fall into one sequence and their relative order can be compared.
class Dispatch : public scrubtest::EngineTest {
protected:
    EventDispatcher& dispatcher() { return director().getEventDispatcher(); }

    // A listener on `node` that records its events under `name`, claims when asked.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            // This answer decides whether the listener gets the moved, ended and cancelled phases.
            // It also decides whether swallowing applies, since a touch that is not claimed passes
            // on even when the swallow flag is set.
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    void tap() {
        // The three events share finger number 0, which ties the later phases to the claim made at
        // the beginning.
        dispatcher().touchBegan(0, {10, 10});
        dispatcher().touchMoved(0, {12, 10});
        dispatcher().touchEnded(0, {12, 10});
    }

    std::vector<std::string> log;
};

TEST_F(Dispatch, TopMostNodeIsOfferedFirstAndSwallowingHidesTheRest) {
    Scene* scene = runEmptyScene();
    Node* below = Node::create();
    Node* above = Node::create();
    scene->addChild(below, 1);
    scene->addChild(above, 2);
    // Would claim the touch if it were offered, so its absence from the log is due to the
    // swallowing above. It is also registered first, which shows that registration order does not
    // decide.
    listen(below, "below", true, false);
    listen(above, "above", true, true);
    tap();
    std::vector<std::string> expected{"above began", "above moved", "above ended"};
    EXPECT_EQ(log, expected);
}

TEST_F(Dispatch, ATouchNobodySwallowsReachesEveryClaimer) {
    Scene* scene = runEmptyScene();
    Node* below = Node::create();
    Node* above = Node::create();
    // The upper node is added first here, so its z order of 2, not its place in the list, puts it
    // ahead.
    scene->addChild(above, 2);
    scene->addChild(below, 1);
    listen(below, "below", true, false);
    listen(above, "above", false, true);  // looks, does not claim
    tap();
    std::vector<std::string> expected{"above began", "below began", "below moved", "below ended"};
    EXPECT_EQ(log, expected);
}

TEST_F(Dispatch, DrawOrderOfChildrenDecidesNotAdditionOrder) {
    Scene* scene = runEmptyScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    listen(parent, "parent", true, true);
    listen(child, "child", true, true);  // a child draws above its parent
    tap();
    // Both listeners claim and swallow, so whichever is asked first takes the touch; the parent
    // was registered first and must still lose.
    EXPECT_EQ(log.front(), "child began");
}

TEST_F(Dispatch, ListenersOfNodesOutsideTheRunningSceneHearNothing) {
    runEmptyScene();
    Node* loose = Node::create();
    // The node has no parent, so the test keeps it alive itself. Otherwise the silence could come
    // from a destroyed node instead of one outside the scene.
    loose->retain();
    listen(loose, "loose", true, true);
    tap();
    EXPECT_TRUE(log.empty());
    loose->release();
}

TEST_F(Dispatch, AListenerGoesAwayWithItsNode) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    listen(node, "node", true, true);
    dispatcher().touchBegan(0, {1, 1});
    // The listener has already claimed this touch. After the removal it gets neither the later
    // phases nor a cancel, so the log ends with "node began".
    scene->removeChild(node);  // released while the finger is down
    dispatcher().touchMoved(0, {2, 2});
    dispatcher().touchEnded(0, {2, 2});
    std::vector<std::string> expected{"node began"};
    EXPECT_EQ(log, expected);
}

TEST_F(Dispatch, AListenerRemovedMidTouchIsFreedNotKeptByItsClaim) {
    // Whatever the handlers hold (a scene, in the game) goes with the listener.
    struct Case {
        const char* what;
        bool resetInstead;  // the engine is reset with the finger still down
    } cases[] = {{"node removed", false}, {"engine reset", true}};
    for (const Case& c : cases) {
        Scene* scene = runEmptyScene();
        Node* node = Node::create();
        scene->addChild(node);
        // A marker for the handler's lifetime: the lambda holds a copy, the test drops its own
        // below, and the weak pointer then expires exactly when the handler is destroyed.
        auto held = std::make_shared<int>(0);
        std::weak_ptr<int> watch = held;
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [held](Touch*, Event*) { return true; };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        held.reset();
        // Lets a frame pass so that the temporary reference from create() is released. Without it
        // the listener could outlive its removal for a reason unrelated to the claim.
        frames(1);  // only the dispatcher keeps the listener now
        dispatcher().touchBegan(0, {1, 1});
        if (c.resetInstead) {
            director().reset();
        } else {
            scene->removeChild(node);
            // The finger is lifted after its listener has gone, so the dispatcher must finish a
            // touch whose claimer no longer exists.
            dispatcher().touchEnded(0, {1, 1});
        }
        EXPECT_TRUE(watch.expired()) << c.what;
        director().reset();
    }
}

TEST_F(Dispatch, KeysReachEveryListenerAndLayerKeypad) {
    class KeyLayer : public Layer {
    public:
        int releases = 0;
        void onKeyReleased(KeyCode key, Event*) override {
            if (key == KeyCode::Back) ++releases;
        }
    };
    Scene* scene = runEmptyScene();
    // Made with new because the class is local and has no create(); init and autorelease put it
    // under the same ownership as the other nodes.
    auto* layer = new KeyLayer();
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    layer->setKeypadEnabled(true);
    auto* extra = EventListenerKeyboard::create();
    // Calls the same method that the layer's own keypad listener calls, so one key release must
    // count twice. A total of 1 would mean that the first listener had kept the key from the
    // second.
    extra->onKeyReleased = [layer](KeyCode key, Event* e) { layer->onKeyReleased(key, e); };
    dispatcher().addEventListenerWithSceneGraphPriority(extra, layer);
    dispatcher().keyReleased(KeyCode::Back);
    EXPECT_EQ(layer->releases, 2);  // once per listener
    // A different key still reaches the handlers, but the layer counts only Back, so the total
    // stays at 2.
    dispatcher().keyReleased(KeyCode(7));
    EXPECT_EQ(layer->releases, 2);
}

TEST_F(Dispatch, DisabledDispatcherIgnoresInput) {
    Scene* scene = runEmptyScene();
    Node* node = Node::create();
    scene->addChild(node);
    listen(node, "node", true, true);
    // The listener would claim the touch if asked, so an empty log shows that the events are
    // dropped before a listener is reached.
    dispatcher().setEnabled(false);
    tap();
    EXPECT_TRUE(log.empty());
}

} // namespace
