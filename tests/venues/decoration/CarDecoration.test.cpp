// The car's styling in-process: the two toggles and their lists, what a hidden
// list does with a tap, and the toggles under the banner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/HostFlags.h"
#include "core/SceneIds.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/SettingsPanel.h"
#include "tests/venues/decoration/DecorationTest.h"
#include "venues/decoration/CarDecoration.h"

namespace {

// Opens the garage afresh for each test. Tests that open it again must store the new pointer in
// garage, since the helpers tap through it.
class CarDecorationTest : public decotest::DecorationTest {
protected:
    void SetUp() override {
        DecorationTest::SetUp();
        garage = open<CarDecoration>(kSceneCarDecoration);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use garage
        // without checking it again.
        ASSERT_NE(garage, nullptr);
    }
    void TearDown() override {
        // scale_view is a global that the banner test changes. Resetting it here works even when
        // that test stops at a failed ASSERT, and keeps later tests at full size.
        scale_view = 1.0f;
        DecorationTest::TearDown();
    }
    // Any letter but 'c' means the wheels' toggle.
    void tapToggle(char which) { tap(which == 'c' ? garage->carButton : garage->wheelButton); }
    // A look button of an open list, scrolled into view and tapped.
    void choose(eng::ui::ListView* list, eng::ui::Button* button) {
        // When the button cannot be brought into view this returns without tapping, so no tap
        // lands on whatever else is there.
        ASSERT_TRUE(scrollIntoView(list, button)) << button->getNormalImage();
        tap(button);
    }

    CarDecoration* garage = nullptr;
};

TEST_F(CarDecorationTest, StartsWithBodyTwoWheelOneAndBothListsShut) {
    EXPECT_EQ(runningName(), "CarDecoration");
    ASSERT_NE(setting_CarDecoration, nullptr);
    EXPECT_EQ(setting_CarDecoration->getParent(), garage);
    EXPECT_EQ(garage->car->getImageName(), "car_2.png");
    EXPECT_EQ(garage->frontWheel->getImageName(), "tyer_1.png");
    EXPECT_EQ(garage->rearWheel->getImageName(), "tyer_1.png");
    for (const eng::Sprite* toggle : {garage->carButton, garage->wheelButton})
        EXPECT_EQ(toggle->getTag(), CarDecoration::kClosed);
    for (const eng::ui::ListView* list : {garage->bodyList, garage->wheelList}) {
        EXPECT_EQ(list->getScaleX(), 0);
        EXPECT_EQ(list->getScaleY(), 0);
        EXPECT_TRUE(list->isAutoScrolling()) << "the glide runs while the list is hidden";
    }
    for (int k = 0; k < 5; ++k) {
        // The two lists share one run of pictures: index 0 is Car_Decore_1 among the bodies and
        // Car_Decore_6 among the wheels.
        EXPECT_EQ(garage->bodyButtons[size_t(k)]->getNormalImage(), "Car_Decore_" + std::to_string(k + 1) + ".png");
        EXPECT_EQ(garage->wheelButtons[size_t(k)]->getNormalImage(), "Car_Decore_" + std::to_string(k + 6) + ".png");
    }
}

// Taps on the toggles ('c' the car's, 'w' the wheels'), and what shows after them.
TEST_F(CarDecorationTest, TheTogglesOpenOneListAtATime) {
    struct Case {
        const char* taps;
        const char* carPicture;
        const char* wheelPicture;
        bool bodiesShown, wheelsShown;
    };
    // Picture 1 of a toggle is its open look, picture 2 its shut one. In "wcw" the first tap opens
    // the wheels, the second shuts them and opens the bodies, the third swaps back, so the wheels
    // end up shown.
    const Case cases[] = {
        {"c", "car-btn-1.png", "wheel-btn-2.png", true, false},
        {"cc", "car-btn-2.png", "wheel-btn-2.png", false, false},
        {"w", "car-btn-2.png", "wheel-btn-1.png", false, true},
        {"ww", "car-btn-2.png", "wheel-btn-2.png", false, false},
        {"wc", "car-btn-1.png", "wheel-btn-2.png", true, false},
        {"wcw", "car-btn-2.png", "wheel-btn-1.png", false, true},
        {"cwcc", "car-btn-2.png", "wheel-btn-2.png", false, false},
        {"ccw", "car-btn-2.png", "wheel-btn-1.png", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        // A new garage for every row, so each sequence starts with both lists shut and owes
        // nothing to the row before.
        garage = open<CarDecoration>(kSceneCarDecoration);
        ASSERT_NE(garage, nullptr);
        for (const char* t = c.taps; *t; ++t) tapToggle(*t);
        EXPECT_EQ(garage->carButton->getImageName(), c.carPicture);
        EXPECT_EQ(garage->wheelButton->getImageName(), c.wheelPicture);
        EXPECT_EQ(garage->carButton->getTag(), c.bodiesShown ? CarDecoration::kOpen : CarDecoration::kClosed);
        EXPECT_EQ(garage->wheelButton->getTag(), c.wheelsShown ? CarDecoration::kOpen : CarDecoration::kClosed);
        EXPECT_EQ(garage->bodyList->getScaleY(), c.bodiesShown ? 1 : 0);
        EXPECT_EQ(garage->wheelList->getScaleY(), c.wheelsShown ? 1 : 0);
        EXPECT_EQ(garage->car->getImageName(), "car_2.png") << "a toggle changes no look";
    }
}

// The wheel list stands where the body list does and is added after it: hidden,
// it must leave the body list's taps alone, and a hidden list takes none itself.
TEST_F(CarDecorationTest, AHiddenListTakesNoTapsAndLeavesTheOtherOneItsTaps) {
    // 305 frames, a little over the strips' five-second glide. The button's place is noted once
    // below and used again later, so the list must have stopped moving.
    frames(5 * 60 + 5);
    tapToggle('c');
    // Taken while the list is open: a shut list has scale 0, which leaves its buttons no usable
    // place on the screen.
    const eng::Vec2 firstBody = screenCentre(garage->bodyButtons[0]);
    tapToggle('c');
    tap(firstBody);
    EXPECT_EQ(garage->car->getImageName(), "car_2.png") << "a shut list took a tap";

    tapToggle('c');
    // The same point again with the list open. That it works now shows the earlier tap missed
    // because the list was shut, not because the point was wrong.
    tap(firstBody);
    EXPECT_EQ(garage->car->getImageName(), "car_1.png");
    EXPECT_EQ(garage->frontWheel->getImageName(), "tyer_1.png");
    EXPECT_FALSE(garage->toolCompleteBurst->isActive()) << "a body comes without a burst";

    tapToggle('w');
    // Index 3 is the fourth wheel, tyer_4, and both wheels must take it while the body chosen
    // before stays.
    choose(garage->wheelList, garage->wheelButtons[3]);
    EXPECT_EQ(garage->frontWheel->getImageName(), "tyer_4.png");
    EXPECT_EQ(garage->rearWheel->getImageName(), "tyer_4.png");
    EXPECT_EQ(garage->car->getImageName(), "car_1.png");
    EXPECT_TRUE(garage->toolCompleteBurst->isActive());
    EXPECT_EQ(garage->toolCompleteBurst->getPosition(), eng::Vec2(512, 384)) << "at the centre, not at a wheel";
}

// Under the banner the layer hangs shrunk from its top edge; every part of a
// toggle the child sees must answer, its top half too.
TEST_F(CarDecorationTest, TheTogglesAnswerWhereTheyShowUnderTheBanner) {
    // Set before the garage is opened again, so that the new layer is the one that shrinks; the
    // one from SetUp was opened at full size.
    scale_view = 0.9f;
    garage = open<CarDecoration>(kSceneCarDecoration);
    ASSERT_NE(garage, nullptr);
    // 70 frames, a bit over a second, for the shrink to finish; the check that follows stops the
    // test if the layer is not at 0.9 by then.
    frames(70);
    ASSERT_NEAR(garage->getScaleY(), 0.9f, 1e-4);
    for (eng::Sprite* toggle : {garage->carButton, garage->wheelButton}) {
        const eng::Size size = toggle->getContentSize();
        for (float fy : {0.9f, 0.1f}) {
            SCOPED_TRACE(toggle->getImageName() + " at height " + std::to_string(fy));
            // Compares with the tag just before the tap, since each tap flips it: the one near the
            // top opens the list and the one near the bottom shuts it, which leaves both lists
            // shut for the next toggle.
            const int before = toggle->getTag();
            // For a toggle 100 high these are the points at 90 and 10. Converting through the
            // toggle itself takes in the layer's scale, so the tap lands where the toggle shows.
            tap(toggle->convertToWorldSpace({size.width / 2, size.height * fy}));
            EXPECT_NE(toggle->getTag(), before);
        }
    }
}

TEST_F(CarDecorationTest, AFingerLiftedAnywhereLogsItsPlaceForTheArtist) {
    // Drops the lines written while the garage opened, because the whole log is compared below:
    // two lines, in this order and nothing else.
    log.clear();
    down({100.5f, 700});
    // Lifted away from where it went down, so the second line shows it reports the lift. Both
    // fractions are exact in binary and print without rounding, 120.25 as 120.250000.
    up({120.25f, 650});
    const std::vector<std::string> expected = {
        "onTouchBegan touchLoc Vec2= 100.500000, 700.000000",
        "DustPos[]=Vec2(visibleSize.width/1024*120.250000,visibleSize.height/768*650.000000);",
    };
    EXPECT_EQ(log, expected);
}

} // namespace
