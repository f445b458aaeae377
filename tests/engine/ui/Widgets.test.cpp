// The UI widgets the decoration scenes and the garage use: picture buttons with
// touch events, scrolling lists and the bar progress timer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

namespace {

using eng::Vec2;
using eng::ui::Button;
using eng::ui::ListView;
using eng::ui::TouchEventType;

// One letter per phase, so a whole touch can be compared as a short string. A value outside the
// four cases gives "?", which would show up in the compared string.
const char* letter(TouchEventType type) {
    switch (type) {
    case TouchEventType::BEGAN: return "B";
    case TouchEventType::MOVED: return "M";
    case TouchEventType::ENDED: return "E";
    case TouchEventType::CANCELED: return "C";
    }
    return "?";
}

// Fixture for the button and bar tests. Each test gets its own pictures, an empty running scene
// and one layer to put widgets on. What the buttons report is gathered in the one string `events`.
class WidgetTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The picture sizes are what the touch points below are worked out from: a 100 x 50 button
        // centred at (200, 300) covers x 150 to 250 and y 275 to 325.
        content.writePng("btn.png", 100, 50);
        content.writePng("btn_on.png", 100, 50);
        content.writePng("big.png", 160, 80);
        content.writePng("bar.png", 40, 200);
        scene = runEmptyScene();
        layer = eng::Layer::create();
        scene->addChild(layer);
    }

    // A button that writes its events into `events` ("B", "M", "E", "C", "click")
    // under its name when there is more than one.
    Button* button(const std::string& name, Vec2 at) {
        // The button is returned without a parent, so the caller has to add it to the layer or a
        // list before it can be touched. A click is written as "!" after the name; with an empty
        // name a plain tap reads "BE!".
        Button* made = Button::create("btn.png", "btn_on.png");
        made->setPosition(at);
        // The name is captured by value because the listener runs long after this function has
        // returned.
        made->addTouchEventListener([this, name](eng::Ref*, TouchEventType type) { events += name + letter(type); });
        made->addClickEventListener([this, name](eng::Ref*) { events += name + "!"; });
        return made;
    }

    eng::EventDispatcher& input() { return director().getEventDispatcher(); }

    scrubtest::TempContent content;
    scrubtest::LogCatcher logs;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
    std::string events;
};

// One button serves all the cases, so each case must leave it released; the highlight check after
// each touch makes sure of that. Lifting outside gives C and no click, while sliding off and back
// before lifting still gives E and then the click. The edge case starts on the lower left corner
// (150, 275) and ends on the upper right one (250, 325), so the bounds are inclusive.
TEST_F(WidgetTest, ButtonReportsEachPhaseAndClicksOnlyWhenLiftedInside) {
    struct Case {
        const char* what;
        std::vector<std::pair<char, Vec2>> touch;  // d(own) m(ove) u(p) c(ancel)
        const char* events;
    } cases[] = {
        {"tap", {{'d', {200, 300}}, {'u', {200, 300}}}, "BE!"},
        {"tap on the edge", {{'d', {150, 275}}, {'u', {250, 325}}}, "BE!"},
        {"down outside", {{'d', {149, 300}}, {'u', {200, 300}}}, ""},
        {"slid off", {{'d', {200, 300}}, {'m', {200, 400}}, {'u', {200, 400}}}, "BMC"},
        {"off and back", {{'d', {200, 300}}, {'m', {200, 400}}, {'m', {210, 310}}, {'u', {210, 310}}}, "BMME!"},
        {"cancelled", {{'d', {200, 300}}, {'c', {200, 300}}}, "BC"},
    };
    Button* b = button("", {200, 300});
    layer->addChild(b);
    for (const Case& c : cases) {
        // Cleared for each case, since the listeners only append.
        events.clear();
        for (const auto& [phase, at] : c.touch) {
            if (phase == 'd') input().touchBegan(1, at);
            if (phase == 'm') input().touchMoved(1, at);
            if (phase == 'u') input().touchEnded(1, at);
            if (phase == 'c') input().touchCancelled(1, at);
        }
        EXPECT_EQ(events, c.events) << c.what;
        EXPECT_FALSE(b->isHighlighted()) << c.what;
    }
}

TEST_F(WidgetTest, ButtonShowsItsPressedPictureOnlyWhileTheFingerIsOnIt) {
    Button* b = button("", {200, 300});
    layer->addChild(b);
    ASSERT_NE(b->getCurrentImage(), nullptr);
    EXPECT_EQ(b->getCurrentImage()->getImageName(), "btn.png");
    input().touchBegan(1, {200, 300});
    EXPECT_EQ(b->getCurrentImage()->getImageName(), "btn_on.png");
    // y = 500 is far above the button's top edge at 325. The touch still belongs to the button,
    // which is why moving back without a new touch down brings the pressed picture back.
    input().touchMoved(1, {200, 500});
    EXPECT_EQ(b->getCurrentImage()->getImageName(), "btn.png");
    input().touchMoved(1, {200, 300});
    EXPECT_EQ(b->getCurrentImage()->getImageName(), "btn_on.png");
    input().touchEnded(1, {200, 300});
    EXPECT_EQ(b->getCurrentImage()->getImageName(), "btn.png");
}

TEST_F(WidgetTest, ButtonTexturesCanBeLoadedAgainAndTheSizeFollows) {
    Button* b = button("", {200, 300});
    layer->addChild(b);
    EXPECT_EQ(b->getContentSize(), eng::Size(100, 50));
    // The same button now spans x 120 to 280; with the first picture it ended at 250, so the touch
    // below would have missed it.
    b->loadTextures("big.png", "big.png");
    EXPECT_EQ(b->getNormalImage(), "big.png");
    EXPECT_EQ(b->getContentSize(), eng::Size(160, 80));
    // The larger picture is the larger target: 200 + 80 is on its edge now.
    input().touchBegan(1, {280, 300});
    input().touchEnded(1, {280, 300});
    EXPECT_EQ(events, "BE!");
}

TEST_F(WidgetTest, ButtonsClaimNothingWhenDisabledHiddenOrCoveredByAnother) {
    Button* below = button("a", {200, 300});
    // The two overlap: "a" covers x 150 to 250 and "b" 170 to 270, so 210 lies on both. "b" is
    // added last and therefore lies on top.
    Button* above = button("b", {220, 300});
    layer->addChild(below);
    layer->addChild(above);
    input().touchBegan(1, {210, 300});
    input().touchEnded(1, {210, 300});
    EXPECT_EQ(events, "bBbEb!") << "the top-most button swallows the touch";

    events.clear();
    // A disabled button lets the touch through to the one beneath it instead of swallowing it.
    above->setEnabled(false);
    input().touchBegan(1, {210, 300});
    input().touchEnded(1, {210, 300});
    EXPECT_EQ(events, "aBaEa!");

    events.clear();
    // "b" is still disabled here, so with "a" hidden no button is left to take the touch.
    below->setVisible(false);
    input().touchBegan(1, {210, 300});
    input().touchEnded(1, {210, 300});
    EXPECT_EQ(events, "");

    // Disabled while pressed: nothing more for that touch.
    events.clear();
    // "a" stays hidden, so only "b" can answer. Disabling it in mid-touch reports neither E nor C,
    // which leaves the string at "bB".
    above->setEnabled(true);
    input().touchBegan(1, {220, 300});
    above->setEnabled(false);
    input().touchEnded(1, {220, 300});
    EXPECT_EQ(events, "bB");
}

// Adds a filled list to the widget fixture; its items are the same recording buttons, so list
// tests can read `events` too.
class ListTest : public WidgetTest {
protected:
    // A vertical list of 170 x 380 centred at (500, 400) with five 100 x 50 buttons
    // 40 apart: 5 x 50 + 4 x 40 = 410 of content, so 30 to scroll.
    ListView* makeList(ListView::Direction direction = ListView::Direction::Vertical) {
        ListView* list = ListView::create();
        list->setDirection(direction);
        list->setContentSize(direction == ListView::Direction::Vertical ? eng::Size(170, 380) : eng::Size(380, 170));
        list->setPosition(500, 400);
        list->setBounceEnabled(true);
        list->setScrollBarEnabled(false);
        list->setItemsMargin(40);
        // The index is the button's name, so "0B" in `events` means the first item was pressed.
        // The position given here does not matter, as the list lines the items up itself.
        for (int i = 0; i < 5; ++i) list->pushBackCustomItem(button(std::to_string(i), {0, 0}));
        layer->addChild(list);
        return list;
    }
};

TEST_F(ListTest, ItemsLineUpFromTheStartWithTheirMargin) {
    ListView* list = makeList();
    EXPECT_FLOAT_EQ(list->getMaxScroll(), 30);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    // The first item's top is the list's top edge (400 + 190), centred across it.
    const eng::Rect first = list->getItems()[0]->getBoundingBox();
    // A bounding box is in the coordinates of the item's parent, so the conversion has to start
    // from that parent and not from the item or the list.
    eng::Vec2 top = list->getItems()[0]->getParent()->convertToWorldSpace({first.getMidX(), first.getMaxY()});
    EXPECT_FLOAT_EQ(top.x, 500);
    EXPECT_FLOAT_EQ(top.y, 590);
    const eng::Rect second = list->getItems()[1]->getBoundingBox();
    // y grows upwards, so the gap runs from the first item's bottom down to the second one's top.
    EXPECT_FLOAT_EQ(first.getMinY() - second.getMaxY(), 40);

    ListView* across = makeList(ListView::Direction::Horizontal);
    // Lying down, the width counts: 500 of buttons and 160 of margins less the 380 in view leaves
    // 280 to scroll.
    EXPECT_FLOAT_EQ(across->getMaxScroll(), 5 * 100 + 4 * 40 - 380);
    const eng::Rect left = across->getItems()[0]->getBoundingBox();
    const eng::Rect next = across->getItems()[1]->getBoundingBox();
    EXPECT_FLOAT_EQ(next.getMinX() - left.getMaxX(), 40);
}

TEST_F(ListTest, JumpsAndTimedScrollsReachTheirEndOnTime) {
    ListView* list = makeList();
    list->jumpToBottom();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 30);
    list->jumpToTop();
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);

    // 5 s with slow-down: more than half the way after a quarter of the time,
    // there on frame 300 and not before.
    list->scrollToBottom(5, true);
    // 75 frames are 1.25 s of the 5 s. At an even speed the offset would be 7.5 of 30 by now, so
    // passing 15 proves the slow-down.
    frames(75);
    EXPECT_GT(list->getScrollOffset(), 15);
    // This makes 299 frames, one short of the end.
    frames(224);
    EXPECT_TRUE(list->isAutoScrolling());
    EXPECT_LT(list->getScrollOffset(), 30);
    frames(1);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 30);

    // A finger on the list stops a timed scroll where it is.
    list->scrollToTop(5, true);
    frames(30);
    input().touchBegan(1, {500, 400});
    // Read after the touch down, so it is the offset at which the finger caught the list; half a
    // second more must not change it.
    const float held = list->getScrollOffset();
    frames(30);
    EXPECT_FALSE(list->isAutoScrolling());
    EXPECT_FLOAT_EQ(list->getScrollOffset(), held);
    input().touchEnded(1, {500, 400});
}

TEST_F(ListTest, ADragScrollsAndCancelsTheItemWhileATapReachesIt) {
    ListView* list = makeList();
    // The first item sits around y = 565.
    input().touchBegan(1, {500, 565});
    input().touchEnded(1, {500, 565});
    EXPECT_EQ(events, "0B0E0!");

    // Up by 9 is still a tap; by 20 it is a drag: the item lets go, the list follows.
    events.clear();
    input().touchBegan(1, {500, 565});
    // 9 is below the distance at which a tap turns into a drag, so the list must not move yet.
    input().touchMoved(1, {500, 574});
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    input().touchMoved(1, {500, 585});
    // The offset counts from where the finger went down, 585 - 565 = 20, and not just from the
    // last move, which would give 11.
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 20);
    input().touchEnded(1, {500, 585});
    // The item may report B, M and finally C, but no click. 20 lies within 0 to 30, so lifting the
    // finger leaves the list where it is.
    EXPECT_EQ(events.find("0!"), std::string::npos) << events;
    EXPECT_EQ(events.back(), 'C') << events;
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 20);
}

TEST_F(ListTest, ABouncingListSpringsBackFromPastItsEnd) {
    ListView* list = makeList();
    // This point is on the third item, which spans y 360 to 410, so the drag has to work from on
    // top of a button as well.
    input().touchBegan(1, {500, 400});
    input().touchMoved(1, {500, 300});  // 100 down from the top: past the start
    EXPECT_LT(list->getScrollOffset(), 0);
    EXPECT_GT(list->getScrollOffset(), -100) << "past the end the content follows at half speed";
    input().touchEnded(1, {500, 300});
    // The conversion to int rounds down, so one more frame makes sure the spring-back has ended.
    frames(int(ListView::kBounceBackSeconds * 60) + 1);
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);

    // Without bounce the offset is held at 0 while the finger is still down, with nothing to
    // spring back from.
    list->setBounceEnabled(false);
    input().touchBegan(1, {500, 400});
    input().touchMoved(1, {500, 300});
    EXPECT_FLOAT_EQ(list->getScrollOffset(), 0);
    input().touchEnded(1, {500, 300});
}

// The rate picks the axes that shrink: an axis with rate 0 keeps its full size. The midpoint
// shares out the hidden part, so origin = midpoint * (full - visible). At 50 with midpoint and
// rate both halved and full, the picture shows 20 x 100, and its origin is 0.5 * (40 - 20) = 10
// and 0.5 * (200 - 100) = 50.
TEST_F(WidgetTest, BarTimerFillsFromTheMidpointAlongItsRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        eng::Rect visible;  // in the 40 x 200 picture, origin bottom left
    } cases[] = {
        // The garage's steam bar: fills from the bottom up.
        {{1, 0}, {0, 1}, 0, {0, 0, 40, 0}},
        {{1, 0}, {0, 1}, 25, {0, 0, 40, 50}},
        {{1, 0}, {0, 1}, 100, {0, 0, 40, 200}},
        {{1, 0}, {0, 1}, 150, {0, 0, 40, 200}},  // clamped to 100
        {{1, 0}, {0, 1}, -5, {0, 0, 40, 0}},
        // From the left, from the top, and out of the middle both ways.
        {{0, 0.5f}, {1, 0}, 50, {0, 0, 20, 200}},
        {{0, 1}, {0, 1}, 50, {0, 100, 40, 100}},
        {{0.5f, 0.5f}, {1, 1}, 50, {10, 50, 20, 100}},
    };
    for (const Case& c : cases) {
        auto* timer = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
        timer->setType(eng::ProgressTimer::Type::Bar);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percentage);
        layer->addChild(timer);
        const eng::Rect r = timer->getVisibleRect();
        // Names the row in each failure below, as the expectations themselves do not say which
        // case they belong to.
        SCOPED_TRACE(testing::Message() << "midpoint " << c.midpoint.x << "," << c.midpoint.y << " rate " << c.rate.x
                                        << "," << c.rate.y << " at " << c.percentage);
        // The getter gives back the clamped value, so 150 reads as 100 and -5 as 0.
        EXPECT_FLOAT_EQ(timer->getPercentage(), std::clamp(c.percentage, 0.0f, 100.0f));
        EXPECT_NEAR(r.origin.x, c.visible.origin.x, 1e-3);
        EXPECT_NEAR(r.origin.y, c.visible.origin.y, 1e-3);
        EXPECT_NEAR(r.size.width, c.visible.size.width, 1e-3);
        EXPECT_NEAR(r.size.height, c.visible.size.height, 1e-3);
        // The size stays that of the whole picture even at 0 percent; only the visible part
        // changes.
        EXPECT_EQ(timer->getContentSize(), eng::Size(40, 200));
    }
}

} // namespace
