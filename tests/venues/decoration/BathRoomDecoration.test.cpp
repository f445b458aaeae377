// The bathroom's fittings in-process: what the room starts with, which touches
// count as a choice, and how the two strips glide and stop at their ends.

#include <gtest/gtest.h>

#include <string>

#include "core/SceneIds.h"
#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/SettingsPanel.h"
#include "tests/venues/decoration/DecorationTest.h"
#include "venues/decoration/BathRoomDecoration.h"

namespace {

using eng::ui::TouchEventType;

class BathRoomDecorationTest : public decotest::DecorationTest {
protected:
    void SetUp() override {
        DecorationTest::SetUp();
        room = open<BathRoomDecoration>(kSceneBathRoomDecoration);
        ASSERT_NE(room, nullptr);
        frames(5 * 60 + 5);  // the strips' glide is over
    }
    // Scrolls the button into its strip's window and taps it.
    void choose(eng::ui::ListView* strip, eng::ui::Button* button) {
        ASSERT_TRUE(scrollIntoView(strip, button)) << button->getNormalImage();
        tap(button);
    }
    std::string fittingImage(int i) const { return room->fittings[size_t(i)]->getImageName(); }

    BathRoomDecoration* room = nullptr;
};

TEST_F(BathRoomDecorationTest, EveryFittingStartsInLookOneWhereTheRoomDrawsIt) {
    EXPECT_EQ(runningName(), "BathRoomDecoration");
    ASSERT_NE(setting_BathRoomDecoration, nullptr);
    EXPECT_EQ(setting_BathRoomDecoration->getParent(), room);
    // Points of the 1024 x 768 room, which fills the window here.
    const struct {
        const char* picture;
        float x, y;
        const char* categoryButton;
    } expected[] = {
        {"BathTub1.png", 840, 229, "Bath_Btn_11.png"}, {"Carpet1.png", 542, 131, "Bath_Btn_12.png"},
        {"Mirror1.png", 542, 447, "Bath_Btn_13.png"},  {"Shower1.png", 268, 360, "Bath_Btn_14.png"},
        {"Sink1.png", 542, 310, "Bath_Btn_15.png"},    {"Toilet1.png", 194, 292, "Bath_Btn_16.png"},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].picture);
        EXPECT_EQ(fittingImage(i), expected[i].picture);
        EXPECT_EQ(room->fittings[size_t(i)]->getPosition(), eng::Vec2(expected[i].x, expected[i].y));
        EXPECT_EQ(room->categoryButtons[size_t(i)]->getNormalImage(), expected[i].categoryButton);
        EXPECT_EQ(room->categoryButtons[size_t(i)]->getTag(), i);
    }
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(room->variantButtons[size_t(j)]->getNormalImage(), "BathTub-" + std::to_string(j + 1) + ".png");
        EXPECT_EQ(room->variantButtons[size_t(j)]->getTag(), j);
    }
    EXPECT_FALSE(room->toolCompleteBurst->isActive());

    // The layer itself only notes where a finger went down.
    log.clear();
    tap(eng::Vec2(400, 700));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "onTouchBegan touchLoc Vec2= 400.000000, 700.000000");
}

TEST_F(BathRoomDecorationTest, BeforeAnyCategoryTheVariantsDressTheBathtub) {
    choose(room->variantStrip, room->variantButtons[2]);
    EXPECT_EQ(fittingImage(0), "BathTub3.png");
    EXPECT_TRUE(room->toolCompleteBurst->isActive());
    EXPECT_EQ(room->toolCompleteBurst->getPosition(), room->fittingPositions[0]);
}

TEST_F(BathRoomDecorationTest, ACategoryReskinsTheVariantsAndTheRoomWaitsForALook) {
    choose(room->categoryStrip, room->categoryButtons[4]);  // the sink, beyond the strip's first window
    EXPECT_EQ(room->selectedCategory, 4);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(room->variantButtons[size_t(j)]->getNormalImage(), "Sink-" + std::to_string(j + 1) + ".png");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fittingImage(i), BathRoomDecoration::fittingPicture(i, 1)) << "the room waits for a look";
    EXPECT_FALSE(room->toolCompleteBurst->isActive());

    choose(room->variantStrip, room->variantButtons[4]);
    EXPECT_EQ(fittingImage(4), "Sink5.png");
    EXPECT_EQ(fittingImage(0), "BathTub1.png") << "only the chosen fitting changes";
    EXPECT_EQ(room->toolCompleteBurst->getPosition(), room->fittingPositions[4]);
    EXPECT_TRUE(room->toolCompleteBurst->isActive());
}

TEST_F(BathRoomDecorationTest, TheSameLookTwiceBurstsAgainAndKeepsThePicture) {
    choose(room->variantStrip, room->variantButtons[1]);
    frames(60);
    ASSERT_FALSE(room->toolCompleteBurst->isActive()) << "the burst is short";
    tap(room->variantButtons[1]);
    EXPECT_TRUE(room->toolCompleteBurst->isActive());
    EXPECT_EQ(fittingImage(0), "BathTub2.png");
}

// A finger that leaves a button before it is lifted chooses nothing, whether it
// slides off across the strip or drags the strip along.
TEST_F(BathRoomDecorationTest, APressThatSlidesOffBeforeLiftingChangesNothing) {
    struct Case {
        const char* name;
        bool category;
        eng::Vec2 slide;
    };
    const Case cases[] = {
        {"off a category button, across", true, {0, -150}},
        {"a category button dragging the strip", true, {-120, 0}},
        {"off a variant button, across", false, {-150, 0}},
        {"a variant button dragging the strip", false, {0, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::ui::Button* button = c.category ? room->categoryButtons[1] : room->variantButtons[3];
        ASSERT_TRUE(scrollIntoView(c.category ? room->categoryStrip : room->variantStrip, button));
        const eng::Vec2 from = screenCentre(button);
        drag(from, from + c.slide);
        frames(30);
        EXPECT_EQ(room->selectedCategory, 0);
        EXPECT_EQ(room->variantButtons[0]->getNormalImage(), "BathTub-1.png");
        EXPECT_EQ(fittingImage(0), "BathTub1.png");
        EXPECT_FALSE(room->toolCompleteBurst->isActive());
    }
}

TEST_F(BathRoomDecorationTest, OnlyAFingerLiftedOnAStillButtonChooses) {
    eng::ui::Button* sink = room->categoryButtons[4];
    eng::ui::Button* look3 = room->variantButtons[2];
    for (TouchEventType type : {TouchEventType::BEGAN, TouchEventType::MOVED, TouchEventType::CANCELED}) {
        room->ItemUse(sink, type);
        room->SideItemUse(look3, type);
    }
    EXPECT_EQ(room->selectedCategory, 0);
    EXPECT_EQ(fittingImage(0), "BathTub1.png");

    // A button in the middle of an action of its own ignores the lift.
    sink->runAction(eng::DelayTime::create(1));
    room->ItemUse(sink, TouchEventType::ENDED);
    EXPECT_EQ(room->selectedCategory, 0);
    frames(65);
    room->ItemUse(sink, TouchEventType::ENDED);
    EXPECT_EQ(room->selectedCategory, 4);
    room->SideItemUse(look3, TouchEventType::ENDED);
    EXPECT_EQ(fittingImage(4), "Sink3.png");
}

// Fresh strips: the category strip from its right end to its left, the variant
// strip from its bottom to its top, slowing down as they arrive.
using BathRoomStripsTest = decotest::DecorationTest;

TEST_F(BathRoomStripsTest, GlideToTheirStartInFiveSecondsAndStayWithinTheirEnds) {
    auto* room = open<BathRoomDecoration>(kSceneBathRoomDecoration);
    ASSERT_NE(room, nullptr);
    const eng::ui::ListView* strips[] = {room->categoryStrip, room->variantStrip};
    for (const eng::ui::ListView* strip : strips) {
        ASSERT_GT(strip->getMaxScroll(), 0) << "more buttons than the window shows";
        // One frame after the build: just leaving the far end.
        EXPECT_GT(strip->getScrollOffset(), strip->getMaxScroll() * 0.95f);
        EXPECT_TRUE(strip->isAutoScrolling());
    }
    frames(150);
    for (const eng::ui::ListView* strip : strips)
        EXPECT_LT(strip->getScrollOffset(), strip->getMaxScroll() / 2) << "more than half way at half time";
    frames(160);
    for (const eng::ui::ListView* strip : strips) {
        EXPECT_FALSE(strip->isAutoScrolling());
        EXPECT_EQ(strip->getScrollOffset(), 0);
    }

    // Dragged past either end, a strip springs back to that end.
    const struct {
        eng::ui::ListView* strip;
        eng::Vec2 towardsEnd;  // the way a finger moves to bring the far end into view
    } pulls[] = {{room->categoryStrip, {-1, 0}}, {room->variantStrip, {0, 1}}};
    for (const auto& p : pulls) {
        const eng::Rect window = p.strip->getClippingRect();
        const eng::Vec2 middle(window.getMidX(), window.getMidY());
        drag(middle, middle - p.towardsEnd * 180);
        frames(30);
        EXPECT_EQ(p.strip->getScrollOffset(), 0) << "past the start";
        // Well past the far end, whatever the strip holds.
        drag(middle, middle + p.towardsEnd * (p.strip->getMaxScroll() + 400));
        frames(30);
        EXPECT_NEAR(p.strip->getScrollOffset(), p.strip->getMaxScroll(), 0.01) << "past the end";
    }
}

} // namespace
