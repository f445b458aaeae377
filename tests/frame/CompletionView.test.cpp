/*
 * Checks what a venue does when `ComleteView` runs: it may show an ad, asks for a rating, lays an
 * overlay over the scene and toggles the settings panel. The tests build a venue through the
 * shared fixture, let a frame pass and make the call. The results are then read from the calls the
 * fake host and audio recorded, and from the venue's direct children, found by type. The last test
 * taps the screen to check which layer gets the touch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/HostFlags.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/SceneFrame.h"
#include "frame/SettingsPanel.h"
#include "tests/frame/FrameTest.h"

namespace frametest {
namespace {

class CompletionViewTest : public FrameTest {
protected:
    // Looks at direct children only and keeps their order, which the balloon check relies on. The
    // cast also accepts classes derived from T.
    template <class T>
    static std::vector<T*> childrenOf(const eng::Node* node) {
        std::vector<T*> found;
        for (eng::Node* child : node->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) found.push_back(t);
        return found;
    }
    // The menus that hold the dimming button (the frame's own two menus hold other pictures).
    static std::vector<eng::Menu*> dimmingMenus(const eng::Node* venue) {
        std::vector<eng::Menu*> found;
        for (eng::Menu* menu : childrenOf<eng::Menu>(venue)) {
            for (eng::Node* item : menu->getChildren()) {
                auto* image = dynamic_cast<eng::MenuItemSprite*>(item);
                // The cast gives null for other kinds of item, so it is tested first. A menu is
                // listed once for each matching item, so the sizes checked below count dimming
                // buttons as well as menus.
                if (image && image->getNormalImageName() == "black_bg.png") found.push_back(menu);
            }
        }
        return found;
    }
};

struct DrawCase {
    uint32_t draw;
    bool ad;
};

class AdDrawTest : public CompletionViewTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(AdDrawTest, LowTwoBitsZeroMeansNoAd) {
    // The draw has to be in place before `ComleteView` asks for it. Only the lowest two bits
    // decide: 0xFFFFFFFC ends in 00 and shows no ad, 0x80000001 ends in 01 and shows one.
    eng::setSystemServices(std::make_unique<ForcedDraw>(GetParam().draw));
    TestVenue* venue = runVenue();
    frames(1);
    venue->ComleteView(0);
    EXPECT_EQ(host->count("showFullAd"), GetParam().ad ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(LowBits, AdDrawTest,
                         ::testing::Values(DrawCase{0, false}, DrawCase{1, true}, DrawCase{2, true}, DrawCase{3, true},
                                           DrawCase{0xFFFFFFFCu, false}, DrawCase{0x80000001u, true}));

TEST_F(CompletionViewTest, RatingPromptOnlyUntilTheAppIsRated) {
    TestVenue* venue = runVenue();
    frames(1);
    venue->ComleteView(0);
    EXPECT_EQ(host->count("RateUS_PopUp"), 1);
    // The flag is set between two calls on the same venue, so a count that stays at 1 shows that
    // the second call did not ask.
    Is_App_Rated = true;
    venue->ComleteView(0);
    EXPECT_EQ(host->count("RateUS_PopUp"), 1);
}

TEST_F(CompletionViewTest, BuildsTheOverlayAndOpensThePanel) {
    TestVenue* venue = runVenue();
    frames(1);
    venue->ComleteView(0);

    EXPECT_TRUE(venue->panel->isOpen);
    EXPECT_EQ(audio->count("Tap.mp3"), 1);
    EXPECT_EQ(audio->count("cheering.mp3"), 1);

    auto colours = childrenOf<eng::LayerColor>(venue);
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0]->getLocalZOrder(), 999);
    // Read straight after the call, with no frame run in between, so this is the layer's starting
    // opacity.
    EXPECT_EQ(colours[0]->getOpacity(), 0);
    EXPECT_EQ(colours[0]->getContentSize(), eng::Size(768, 1024));

    struct Expected {
        const char* file;
        eng::Color3B colour;
        float x;
    };
    const Expected balloons[] = {{"ballon_Red.plist", eng::Color3B::red(), 100},
                                 {"ballon_Green.plist", eng::Color3B::green(), 200},
                                 {"ballon_Purple.plist", eng::Color3B::magenta(), 300},
                                 {"ballon_Blue.plist", eng::Color3B::blue(), 400}};
    auto emitters = childrenOf<eng::ParticleSystem>(venue);
    // An assertion that stops the test, because the loop below indexes four emitters.
    ASSERT_EQ(emitters.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(emitters[i]->getFileName(), balloons[i].file);
        EXPECT_EQ(emitters[i]->getColor(), balloons[i].colour) << balloons[i].file;
        EXPECT_EQ(emitters[i]->getPosition(), eng::Vec2(balloons[i].x, 0)) << balloons[i].file;
        EXPECT_EQ(emitters[i]->getLocalZOrder(), 100);
    }

    auto dimming = dimmingMenus(venue);
    ASSERT_EQ(dimming.size(), 1u);
    EXPECT_EQ(dimming[0]->getLocalZOrder(), 100);
    EXPECT_EQ(dimming[0]->getPosition(), eng::Vec2(0, 0));
    auto* button = static_cast<eng::Node*>(dimming[0]->getChildren().front());
    EXPECT_FLOAT_EQ(button->getScale(), 2.0f);
    EXPECT_EQ(button->getOpacity(), 150);
}

TEST_F(CompletionViewTest, RunningTwiceStacksASecondOverlayAndFoldsThePanelBack) {
    TestVenue* venue = runVenue();
    frames(1);
    venue->ComleteView(0);
    // Lets the panel's lock run out; the second call then finds the panel open and folds it back.
    seconds(1.5f);
    venue->ComleteView(0);

    EXPECT_FALSE(venue->panel->isOpen);
    // Nothing from the first call is removed, so everything doubles: two colour layers, 2 x 4
    // emitters and two dimming menus.
    EXPECT_EQ(childrenOf<eng::LayerColor>(venue).size(), 2u);
    EXPECT_EQ(childrenOf<eng::ParticleSystem>(venue).size(), 8u);
    EXPECT_EQ(dimmingMenus(venue).size(), 2u);
    EXPECT_EQ(audio->count("cheering.mp3"), 2);
}

TEST_F(CompletionViewTest, TapsStopAtTheDimmingButtonButThePanelStaysReachable) {
    TestVenue* venue = runVenue();
    frames(1);
    // Near the bottom-left corner, where the dimming picture is centred.
    const eng::Vec2 corner{5, 5};
    // Shows that the corner reaches the venue before the overlay is there; otherwise an unchanged
    // count later would prove nothing.
    tap(corner);
    ASSERT_EQ(venue->touchesReceived, 1);

    venue->ComleteView(0);
    seconds(1.1f);  // the panel's lock is over
    tap(corner);
    EXPECT_EQ(venue->touchesReceived, 1) << "the scene below no longer gets taps";

    ASSERT_TRUE(venue->panel->isOpen);
    // The tap has to close the panel and still not reach the venue, so the count stays at 1.
    tap(venue->panel->settingsButton());
    EXPECT_FALSE(venue->panel->isOpen) << "the panel lies above the dimming button";
    EXPECT_EQ(venue->touchesReceived, 1);
}

} // namespace
} // namespace frametest
