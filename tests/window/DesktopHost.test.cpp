// The host's dialogs, banner and toasts as the desktop window shows them,
// driven through the overlay's own input (design coordinates).

#include <string>
#include <vector>

#include "engine/jni/HostBridge.h"
#include "host/DesktopHost.h"
#include "host/InProcessHost.h"
#include "tests/support/EngineTest.h"

namespace {

using Dialog = host::DesktopHost::Dialog;
using Type = eng::InputEvent::Type;

class DesktopHostTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::NativeMethods::add("KeybackCalled", [this] { natives_.push_back("KeybackCalled"); });
        eng::NativeMethods::add("AppRated", [this] { natives_.push_back("AppRated"); });
    }
    void TearDown() override {
        eng::NativeMethods::add("KeybackCalled", nullptr);
        eng::NativeMethods::add("AppRated", nullptr);
        EngineTest::TearDown();
    }
    // The game calls the host's method.
    void call(const std::string& method) { host_.recordCall(method); }
    void tap(host::DesktopHost& dialogs, eng::Vec2 at, eng::Vec2 liftAt) {
        EXPECT_TRUE(dialogs.touch(Type::TouchBegan, 0, at));
        dialogs.touch(Type::TouchEnded, 0, liftAt);
    }
    static eng::Vec2 middle(const eng::Rect& r) { return {r.getMidX(), r.getMidY()}; }

    host::InProcessHost host_;
    std::vector<std::string> natives_;
};

TEST_F(DesktopHostTest, DialogButtonsCallTheGameOrCloseAndTakeEveryTouch) {
    host::DesktopHost dialogs(host_, 1.0f);
    EXPECT_FALSE(dialogs.touch(Type::TouchBegan, 0, {500, 400})) << "no dialog: the game's touch";

    struct Case {
        const char* method;
        Dialog dialog;
        const char* button;
        std::vector<std::string> natives;
        bool ends;
    };
    const Case cases[] = {
        {"keybackNativeAdDialog", Dialog::Back, "Yes", {"KeybackCalled"}, false},
        {"keybackNativeAdDialog", Dialog::Back, "No", {}, false},
        {"RateUS_PopUp", Dialog::Rate, "Rate", {"AppRated"}, false},
        {"RateUS_PopUp", Dialog::Rate, "Later", {}, false},
        {"showFullAd", Dialog::FullAd, "Close", {}, false},
        {"extiDialog", Dialog::Exit, "No", {}, false},
        {"extiDialog", Dialog::Exit, "Yes", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.button);
        natives_.clear();
        call(c.method);
        ASSERT_EQ(dialogs.dialog(), c.dialog);
        EXPECT_TRUE(dialogs.isModal());
        eng::Rect box = dialogs.buttonBox(c.button);
        ASSERT_GT(box.size.width, 0);
        // A touch beside the buttons is taken but does nothing; one slid off its button neither.
        tap(dialogs, {box.getMinX() - 5, box.getMinY() - 5}, {box.getMinX() - 5, box.getMinY() - 5});
        tap(dialogs, middle(box), {box.getMaxX() + 50, box.getMidY()});
        EXPECT_EQ(dialogs.dialog(), c.dialog);
        tap(dialogs, middle(box), middle(box));
        EXPECT_EQ(dialogs.dialog(), Dialog::None);
        EXPECT_EQ(natives_, c.natives);
        EXPECT_EQ(director().isEndRequested(), c.ends);
    }
}

TEST_F(DesktopHostTest, BackKeyAnswersNo) {
    host::DesktopHost dialogs(host_, 1.0f);
    EXPECT_FALSE(dialogs.backKey()) << "no dialog: the game's key";
    call("keybackNativeAdDialog");
    EXPECT_TRUE(dialogs.backKey());
    EXPECT_EQ(dialogs.dialog(), Dialog::None);
    EXPECT_TRUE(natives_.empty());
}

TEST_F(DesktopHostTest, BannerFactorIsReportedAMomentAfterStartUnlessItIsOne) {
    for (float factor : {0.9f, 1.0f}) {
        SCOPED_TRACE(factor);
        host_.setScaleLevel(0.5f);  // whatever it said before, nothing is known at start
        host::DesktopHost dialogs(host_, factor);
        EXPECT_EQ(host_.scaleLevel(), 1.0f);
        for (int i = 0; i < 59; ++i) dialogs.update(1.0f / 60);
        EXPECT_EQ(host_.scaleLevel(), 1.0f);
        for (int i = 0; i < 2; ++i) dialogs.update(1.0f / 60);
        EXPECT_EQ(host_.scaleLevel(), factor);
        EXPECT_EQ(dialogs.bannerShown(), factor != 1.0f);
    }
}

TEST_F(DesktopHostTest, StoreAndShareActionsShowAShortToastNamingThem) {
    host::DesktopHost dialogs(host_, 1.0f);
    const std::pair<const char*, const char*> cases[] = {
        {"moreGames", "More games"}, {"shareApp", "Share"}, {"rateUs", "Rate us"}};
    for (const auto& [method, text] : cases) {
        call(method);
        EXPECT_EQ(dialogs.toast(), text);
        EXPECT_FALSE(dialogs.isModal());
    }
    for (int i = 0; i < 121; ++i) dialogs.update(1.0f / 60);
    EXPECT_EQ(dialogs.toast(), "");
}

} // namespace
