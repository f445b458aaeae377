// The kitchen's rules that a whole play does not pin down: what waits unseen
// at scale 0 is never picked, the tray can be taken again once it is in, and a
// spot's arrow that went out stays out when the others are armed again. Gates that the play would open after minutes of
// rubbing are opened here by setting the tag that stands for them.

#include "venues/kitchen/Kitchen.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

namespace {

using venuetest::near;

class KitchenTest : public venuetest::VenueTest {
protected:
    Kitchen* kitchen = nullptr;

    void SetUp() override {
        VenueTest::SetUp();
        director().runWithScene(Kitchen::createScene());
        frames(1);
        kitchen = dynamic_cast<Kitchen*>(director().getRunningScene()->getChildren().front());
        ASSERT_NE(kitchen, nullptr);
    }

    // One finger, in the kitchen layer's own coordinates.
    void down(eng::Vec2 at) { dispatcher().touchBegan(finger_, kitchen->convertToWorldSpace(at)); }
    void move(eng::Vec2 at) { dispatcher().touchMoved(finger_, kitchen->convertToWorldSpace(at)); }
    void up(eng::Vec2 at) {
        dispatcher().touchEnded(finger_, kitchen->convertToWorldSpace(at));
        ++finger_;
    }
    void tap(eng::Vec2 at) {
        down(at);
        up(at);
    }
    static eng::Vec2 mid(const eng::Node* n) {
        eng::Rect box = n->getBoundingBox();
        return {box.getMidX(), box.getMidY()};
    }

    // The bottle onto the marker and the 20 s until the sponge is out.
    void sprayAndWait() {
        const Kitchen::Room& room = kitchen->room();
        down(mid(room.spray));
        move(mid(room.marker));
        up(mid(room.marker));
        ASSERT_GT(room.spray->getNumberOfRunningActions(), 0u) << "the tour did not start";
        frames(20 * 60 + 2);
        ASSERT_EQ(room.sponge->getScale(), 1);
    }

private:
    static eng::EventDispatcher& dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
    int finger_ = 1;
};

// The sponge, the cloth and the brush all wait at the rack at scale 0, their
// boxes shrunk to the rack point itself: a tap there takes the bottle, and once
// the bottle is touring, nothing.
TEST_F(KitchenTest, ToolsWaitingAtTheRackAreNotPicked) {
    const Kitchen::Room& room = kitchen->room();
    const eng::Vec2 rack = kitchen->rack();
    down(rack);
    EXPECT_EQ(kitchen->touchState(), Kitchen::kSpray);
    up(rack);

    down(mid(room.spray));
    move(mid(room.marker));
    up(mid(room.marker));
    ASSERT_GT(room.spray->getNumberOfRunningActions(), 0u);
    down(rack);
    EXPECT_EQ(kitchen->touchState(), Kitchen::kIdle);
    move(rack + eng::Vec2(-300, 0));
    up(rack + eng::Vec2(-300, 0));
    for (const eng::Sprite* tool : {room.sponge, room.cloth, room.brush})
        EXPECT_TRUE(near(tool->getPosition(), rack)) << tool->getImageName() << " left the rack";
    EXPECT_EQ(room.brushBox->getScale(), 0) << "the brush's scrub box came out";
}

// The tray and the steamer wait at scale 0 under the pot: tapping the pot sends
// it away and picks neither (a tray picked there would show its socket).
TEST_F(KitchenTest, ToolsWaitingUnderThePotAreNotPicked) {
    const Kitchen::Oven& oven = kitchen->oven();
    kitchen->chimney().wires[3]->setTag(1);  // the hood is done
    tap(mid(oven.zone));
    ASSERT_EQ(oven.body->getScale(), 1) << "the oven did not open";
    const eng::Vec2 pot = oven.pot->getPosition();
    ASSERT_TRUE(near(oven.tray->getPosition(), pot));
    ASSERT_TRUE(near(oven.steamer->getPosition(), pot));
    down(pot);
    EXPECT_EQ(kitchen->touchState(), Kitchen::kIdle);
    EXPECT_EQ(oven.traySocket->getScale(), 0);
    EXPECT_EQ(oven.steamBox->getScale(), 0);
    up(pot);
    EXPECT_GT(oven.pot->getNumberOfRunningActions(), 0u) << "the tap on the pot sent it nowhere";
}

// The tray keeps no tag once it is in: taken again, its socket blinks again
// and, let go, the tray goes back where it waited. Its socket keeps blinking
// after a finger-up, so a second take must not start a second blink on top.
TEST_F(KitchenTest, TheTrayCanBeTakenAgainAfterItIsIn) {
    const Kitchen::Oven& oven = kitchen->oven();
    kitchen->chimney().wires[3]->setTag(1);
    tap(mid(oven.zone));
    const eng::Vec2 waitsAt = oven.pot->getPosition();
    tap(waitsAt);
    frames(5 * 60 + 2);
    ASSERT_EQ(oven.tray->getScale(), 1);
    for (int take = 0; take < 2; ++take) {
        down(mid(oven.tray));
        ASSERT_EQ(kitchen->touchState(), Kitchen::kTray);
        EXPECT_EQ(oven.traySocket->getScale(), 1);
        EXPECT_EQ(oven.traySocket->getNumberOfRunningActions(), 1u) << "take " << take;
        up(mid(oven.tray));
    }
    down(mid(oven.tray));
    move(oven.traySocket->getPosition());
    up(oven.traySocket->getPosition());
    ASSERT_TRUE(near(oven.tray->getPosition(), oven.traySocket->getPosition()));
    ASSERT_EQ(oven.traySocket->getScale(), 0);
    ASSERT_EQ(oven.steamer->getScale(), 1);

    down(mid(oven.tray));
    EXPECT_EQ(kitchen->touchState(), Kitchen::kTray);
    EXPECT_EQ(oven.traySocket->getScale(), 1);
    up(mid(oven.tray));
    EXPECT_TRUE(near(oven.tray->getPosition(), waitsAt));
}

// A foamed spot's arrow goes out for good; letting the sponge go arms the other
// nine again, 2 s later, without bringing that one back.
TEST_F(KitchenTest, AFoamedSpotsArrowStaysOutWhenTheOthersComeBack) {
    sprayAndWait();
    const Kitchen::Room& room = kitchen->room();
    eng::Sprite* foam = room.foam[2];
    down(mid(room.sponge));
    // From 0 in steps of 2: the 126th move with contact brings it to 252 and finishes it.
    int moves = 0;
    while (foam->getTag() != 1 && moves < 200) {
        move(foam->getPosition());
        ++moves;
    }
    EXPECT_EQ(moves, 126);
    EXPECT_EQ(foam->getOpacity(), 255);
    EXPECT_FALSE(room.arrows[2]->isVisible());
    for (size_t i = 0; i < room.arrows.size(); ++i) EXPECT_EQ(room.arrows[i]->getScale(), 0) << "arrow " << i;
    up(foam->getPosition());
    EXPECT_TRUE(near(room.sponge->getPosition(), kitchen->rack()));
    frames(2 * 60 + 2);
    for (size_t i = 0; i < room.arrows.size(); ++i) {
        if (room.foam[i]->getTag() == 1) {
            EXPECT_FALSE(room.arrows[i]->isVisible()) << "arrow " << i << " came back over a foamed spot";
        } else {
            EXPECT_TRUE(room.arrows[i]->isVisible()) << "arrow " << i;
            EXPECT_FLOAT_EQ(room.arrows[i]->getScale(), 0.5f) << "arrow " << i;
        }
    }
}

} // namespace
