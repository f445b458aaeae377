/*
 * Checks how a menu turns touches into item callbacks: which item is hit, when it looks pressed,
 * when it fires and which touches go on to listeners below. The fixture writes small button
 * pictures, runs an empty scene with one layer and builds items whose callbacks append their names
 * to fired. Tests add a menu to the layer, send touches straight to the event dispatcher and
 * compare fired with the names they expect. A touch goes through began, any moves, and then ended
 * or cancelled, under the same finger id.
 */
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

namespace {

using eng::Menu;
using eng::MenuItemImage;
using eng::Vec2;

class MenuTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the scene and layer below need the engine. The
        // pictures are written before any test creates an item from them.
        EngineTest::SetUp();
        content.writePng("btn.png", 100, 50);
        content.writePng("btn_on.png", 100, 50);
        content.writePng("btn_off.png", 100, 50);
        scene = runEmptyScene();
        layer = eng::Layer::create();
        scene->addChild(layer);
    }

    // An item centred at `centre` that records its taps under `name`.
    MenuItemImage* item(const std::string& name, Vec2 centre) {
        // The callback keeps this, so an item made here must not fire after the fixture is gone.
        MenuItemImage* made = MenuItemImage::create("btn.png", "btn_on.png", [this, name](eng::Ref* sender) {
            fired.push_back(name);
            senders.push_back(sender);
        });
        made->setPosition(centre);
        return made;
    }

    // A full-window listener under everything, to see which touches get through.
    void listenBelow() {
        auto* below = eng::EventListenerTouchOneByOne::create();
        // Returning false leaves the touch unclaimed, so the listener counts the start of each
        // touch that gets this far and nothing more.
        below->onTouchBegan = [this](eng::Touch*, eng::Event*) {
            ++reachedBelow;
            return false;
        };
        director().getEventDispatcher().addEventListenerWithFixedPriority(below, 10);
    }

    eng::EventDispatcher& input() { return director().getEventDispatcher(); }

    scrubtest::TempContent content;
    scrubtest::LogCatcher logs;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    std::vector<std::string> fired;
    // These are plain pointers that keep nothing alive; they serve for comparing identity.
    std::vector<eng::Ref*> senders;
    int reachedBelow = 0;
};

TEST_F(MenuTest, CoversTheWindowLikeALayer) {
    Menu* menu = Menu::create();
    EXPECT_EQ(menu->getPosition(), Vec2(0, 0));
    EXPECT_EQ(menu->getContentSize(), director().getWinSize());
    EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
    // A one-item menu moved somewhere carries its item along.
    MenuItemImage* button = item("a", Vec2(10, 20));
    Menu* moved = Menu::createWithItem(button);
    moved->setPosition(100, 200);
    layer->addChild(moved);
    // (50, 25) is the middle of the 100 x 50 picture, so it lands on the item's position plus the
    // menu's: 10 + 100 and 20 + 200.
    EXPECT_EQ(button->convertToWorldSpace(Vec2(50, 25)), Vec2(110, 220));
}

// One scripted finger: where it goes down, where it moves, where it comes up.
struct Gesture {
    const char* what;
    Vec2 down;
    std::vector<Vec2> moves;
    Vec2 up;
    // Selects whether the finger at up ends the touch or has it cancelled.
    bool cancelled;
    std::vector<std::string> fired;
};

class MenuGesture : public MenuTest, public ::testing::WithParamInterface<Gesture> {};

// Item a spans (150..250, 275..325); item b spans (350..450, 275..325).
TEST_P(MenuGesture, FiresOnlyTheItemTheFingerLiftsFrom) {
    const Gesture& g = GetParam();
    Menu* menu = Menu::create(item("a", Vec2(200, 300)), item("b", Vec2(400, 300)));
    layer->addChild(menu);
    input().touchBegan(1, g.down);
    // All events use finger id 1, which ties the moves and the end to the touch that began above.
    for (Vec2 p : g.moves) input().touchMoved(1, p);
    if (g.cancelled) input().touchCancelled(1, g.up);
    else input().touchEnded(1, g.up);
    EXPECT_EQ(fired, g.fired);
    // The cast holds because the menu was built from two menu items and has no other children.
    for (eng::Node* child : menu->getChildren())
        EXPECT_FALSE(static_cast<eng::MenuItem*>(child)->isSelected()) << "nothing stays pressed";
}

// The corners (150, 275) and (250, 325) still belong to item a, while x 149 does not. Where the
// finger lifts decides, not where it started or last moved, but the touch has to begin on an item:
// sliding in from outside fires nothing.
INSTANTIATE_TEST_SUITE_P(
    Taps, MenuGesture,
    ::testing::Values(Gesture{"tap", {200, 300}, {}, {200, 300}, false, {"a"}},
                      Gesture{"tap on the very edge", {150, 275}, {}, {250, 325}, false, {"a"}},
                      Gesture{"just outside", {149, 300}, {}, {149, 300}, false, {}},
                      Gesture{"lifted outside", {200, 300}, {{200, 500}}, {200, 500}, false, {}},
                      Gesture{"out and back", {200, 300}, {{200, 500}, {210, 310}}, {210, 310}, false, {"a"}},
                      Gesture{"slid onto the other item", {200, 300}, {{300, 300}, {400, 300}}, {400, 300}, false,
                              {"b"}},
                      Gesture{"lifted elsewhere than the last move", {200, 300}, {{205, 300}}, {600, 600}, false, {}},
                      Gesture{"cancelled", {200, 300}, {}, {200, 300}, true, {}},
                      Gesture{"down outside, lifted on it", {600, 600}, {{200, 300}}, {200, 300}, false, {}}));

TEST_F(MenuTest, ShowsTheItemUnderTheFingerSelected) {
    MenuItemImage* a = item("a", Vec2(200, 300));
    MenuItemImage* b = item("b", Vec2(400, 300));
    layer->addChild(Menu::create(a, b));
    input().touchBegan(1, {200, 300});
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->getSelectedImage()->isVisible());
    EXPECT_FALSE(a->getNormalImage()->isVisible());
    // One move has to do both things, release a and press b, with no new touch in between.
    input().touchMoved(1, {400, 300});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(a->getNormalImage()->isVisible());
    EXPECT_TRUE(b->isSelected());
    // A point off both items leaves neither of them pressed, so the lift that follows has nothing
    // to fire.
    input().touchMoved(1, {300, 600});
    EXPECT_FALSE(b->isSelected());
    input().touchEnded(1, {300, 600});
    EXPECT_TRUE(fired.empty());
}

TEST_F(MenuTest, TheCallbackGetsTheItem) {
    MenuItemImage* a = item("a", Vec2(200, 300));
    layer->addChild(Menu::createWithItem(a));
    input().touchBegan(1, {200, 300});
    input().touchEnded(1, {200, 300});
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], a);
}

TEST_F(MenuTest, SwallowsTapsOnItemsOnly) {
    listenBelow();
    layer->addChild(Menu::createWithItem(item("a", Vec2(200, 300))));
    input().touchBegan(1, {200, 300});
    input().touchEnded(1, {200, 300});
    EXPECT_EQ(reachedBelow, 0);
    // (700, 700) is outside the item, so the menu lets this touch go on to the listener below.
    input().touchBegan(2, {700, 700});
    input().touchEnded(2, {700, 700});
    EXPECT_EQ(reachedBelow, 1);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, ClaimsNothingWhenItCannotBeSeenOrUsed) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and the cases
        // can stand in a simple array.
        void (*spoil)(Menu* menu, eng::Layer* layer, eng::MenuItem* item);
    } cases[] = {
        {"menu disabled", [](Menu* m, eng::Layer*, eng::MenuItem*) { m->setEnabled(false); }},
        {"menu hidden", [](Menu* m, eng::Layer*, eng::MenuItem*) { m->setVisible(false); }},
        {"parent hidden", [](Menu*, eng::Layer* l, eng::MenuItem*) { l->setVisible(false); }},
        {"item disabled", [](Menu*, eng::Layer*, eng::MenuItem* i) { i->setEnabled(false); }},
        {"item hidden", [](Menu*, eng::Layer*, eng::MenuItem* i) { i->setVisible(false); }},
        {"item at scale 0", [](Menu*, eng::Layer*, eng::MenuItem* i) { i->setScale(0); }},
        {"menu out of the scene", [](Menu* m, eng::Layer*, eng::MenuItem*) { m->removeFromParent(); }},
    };
    listenBelow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layer is shared by all cases and the "parent hidden" case leaves it invisible, so it
        // is shown again each time.
        layer->setVisible(true);
        MenuItemImage* a = item("a", Vec2(200, 300));
        Menu* menu = Menu::createWithItem(a);
        layer->addChild(menu);
        // The last case takes the menu out of its parent, which may have been its only owner. This
        // hold keeps the pointer valid until the matching release at the end of the loop.
        menu->retain();
        c.spoil(menu, layer, a);
        // reachedBelow adds up over all the cases, so each one compares against its own starting
        // value.
        int before = reachedBelow;
        input().touchBegan(1, {200, 300});
        input().touchEnded(1, {200, 300});
        EXPECT_EQ(reachedBelow, before + 1) << "the tap passes through";
        EXPECT_TRUE(fired.empty());
        menu->removeFromParent();
        menu->release();
    }
}

TEST_F(MenuTest, DisablingDuringATouchEndsItQuietly) {
    MenuItemImage* a = item("a", Vec2(200, 300));
    Menu* menu = Menu::createWithItem(a);
    layer->addChild(menu);
    input().touchBegan(1, {200, 300});
    EXPECT_TRUE(a->isSelected());
    // The item is pressed at this moment. Disabling the menu must drop the touch, so the lift
    // below neither fires the item nor leaves it selected.
    menu->setEnabled(false);
    input().touchEnded(1, {200, 300});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(fired.empty());
    // The dropped touch must not block later ones: after enabling, the same finger id taps as
    // usual.
    menu->setEnabled(true);
    input().touchBegan(1, {200, 300});
    input().touchEnded(1, {200, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
}

TEST_F(MenuTest, TheTopMostItemWins) {
    MenuItemImage* low = item("low", Vec2(200, 300));
    MenuItemImage* high = item("high", Vec2(220, 300));
    Menu* menu = Menu::create();
    // The item with the higher z is added first, so the result depends on z and not on the order
    // of adding. It spans x 170 to 270 and the lower one 150 to 250.
    menu->addChild(high, 5);
    menu->addChild(low, 1);
    layer->addChild(menu);
    input().touchBegan(1, {210, 300});  // on both
    input().touchEnded(1, {210, 300});
    input().touchBegan(1, {160, 300});  // only on the low one
    input().touchEnded(1, {160, 300});
    EXPECT_EQ(fired, (std::vector<std::string>{"high", "low"}));
}

TEST_F(MenuTest, HitsFollowTheItemsTransform) {
    // A layer scales about its anchor: shrunk by half towards the middle of its top
    // edge (512, 768), the item's 100 x 50 box around (200, 300) ends up as 50 x 25
    // around (356, 534) on the screen, edges included.
    layer->setAnchorPoint({0.5f, 1.0f});
    layer->setScale(0.5f);
    layer->addChild(Menu::createWithItem(item("a", Vec2(200, 300))));
    // The centre follows from 512 + (200 - 512) / 2 = 356 and 768 + (300 - 768) / 2 = 534. The
    // second and third points are opposite corners of the small box. The misses are the item's
    // place without the scale, one unit left of the box and half a unit above it.
    struct Probe {
        Vec2 at;
        bool hits;
    } probes[] = {{{356, 534}, true},  {{331, 521.5f}, true}, {{381, 546.5f}, true},
                  {{200, 300}, false}, {{330, 534}, false},   {{356, 547}, false}};
    for (const Probe& p : probes) {
        fired.clear();
        input().touchBegan(1, p.at);
        input().touchEnded(1, p.at);
        EXPECT_EQ(fired.size(), p.hits ? 1u : 0u) << p.at.x << "," << p.at.y;
    }
    // A rotated item: a 100 x 50 box turned a quarter is 50 wide and 100 high.
    fired.clear();
    MenuItemImage* turned = item("turned", Vec2(600, 300));
    turned->setRotation(90);
    // This menu goes on the scene and not on the shrunken layer, so its touch points need no
    // conversion.
    scene->addChild(Menu::createWithItem(turned));
    // The turned box spans x 575 to 625 and y 250 to 350. Unturned, it would miss this point and
    // contain the next one, (640, 300), so the two taps tell the cases apart.
    input().touchBegan(1, {600, 345});
    input().touchEnded(1, {600, 345});
    input().touchBegan(1, {640, 300});
    input().touchEnded(1, {640, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"turned"});
}

TEST_F(MenuTest, ACallbackMayTearTheMenuDown) {
    Menu* menu = Menu::create();
    MenuItemImage* a = MenuItemImage::create("btn.png", "btn_on.png", [&](eng::Ref*) {
        // The menu is removed while it is still handling the touch, and the lambda goes on to use
        // its captures afterwards. The item and its callback therefore have to last until the call
        // returns.
        menu->removeFromParent();
        fired.push_back("a");
    });
    a->setPosition(200, 300);
    menu->addChild(a);
    layer->addChild(menu);
    frames(1);  // only the layer keeps the menu now
    input().touchBegan(1, {200, 300});
    input().touchEnded(1, {200, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    // One more frame runs after the removal, so that anything still holding on to the menu would
    // be used here.
    frames(1);
}

} // namespace
