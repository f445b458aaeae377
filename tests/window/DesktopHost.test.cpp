// The host's dialogs, banner and toasts as the desktop window shows them,
// driven through the overlay's own input (design coordinates): the phone host
// shows them all, the family host only the back and exit dialogs.

#include <string>
#include <vector>

#include "engine/jni/HostBridge.h"
#include "host/DesktopHost.h"
#include "host/InProcessHost.h"
#include "tests/support/EngineTest.h"

namespace {

using Dialog = host::DesktopHost::Dialog;
using Style = host::DesktopHost::Style;
using Type = eng::InputEvent::Type;

// Each test builds its own DesktopHost on the shared host_, so the dialogs are gone before host_
// is. The two native methods a dialog button can reach are replaced by recorders that append their
// names to natives_, which lets a test check both that a call came and that none did.
class DesktopHostTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::NativeMethods::add("KeybackCalled", [this] { natives_.push_back("KeybackCalled"); });
        eng::NativeMethods::add("AppRated", [this] { natives_.push_back("AppRated"); });
    }
    void TearDown() override {
        // The registered lambdas hold this fixture's pointer, so both entries are emptied here,
        // before the fixture is destroyed and the next test makes a new one.
        eng::NativeMethods::add("KeybackCalled", nullptr);
        eng::NativeMethods::add("AppRated", nullptr);
        EngineTest::TearDown();
    }
    // The game calls the host's method.
    void call(const std::string& method) { host_.recordCall(method); }
    // One press and lift of finger 0. The press must be taken, because every caller taps with a
    // dialog open; the lift's answer is left unchecked. Separate points let a test slide the
    // finger off a button before lifting.
    void tap(host::DesktopHost& dialogs, eng::Vec2 at, eng::Vec2 liftAt) {
        EXPECT_TRUE(dialogs.touch(Type::TouchBegan, 0, at));
        dialogs.touch(Type::TouchEnded, 0, liftAt);
    }
    static eng::Vec2 middle(const eng::Rect& r) { return {r.getMidX(), r.getMidY()}; }

    host::InProcessHost host_;
    std::vector<std::string> natives_;
};

TEST_F(DesktopHostTest, DialogButtonsCallTheGameOrCloseAndTakeEveryTouch) {
    host::DesktopHost dialogs(host_, Style::Phone);
    EXPECT_FALSE(dialogs.touch(Type::TouchBegan, 0, {500, 400})) << "no dialog: the game's touch";

    struct Case {
        const char* method;
        Dialog dialog;
        const char* button;
        std::vector<std::string> natives;
        // What the director's end request should read after the button. Nothing in the loop clears
        // that request, so the one row that sets it has to stay last; placed earlier, it would
        // fail the rows after it.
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
        // The touch points below are worked out from this box, so an empty one stops the test
        // instead of letting it tap in the wrong place.
        ASSERT_GT(box.size.width, 0);
        // A touch beside the buttons is taken but does nothing; one slid off its button neither.
        tap(dialogs, {box.getMinX() - 5, box.getMinY() - 5}, {box.getMinX() - 5, box.getMinY() - 5});
        // The press lands on the button but the lift is 50 units past its right edge, so the
        // dialog must still be open on the next line.
        tap(dialogs, middle(box), {box.getMaxX() + 50, box.getMidY()});
        EXPECT_EQ(dialogs.dialog(), c.dialog);
        tap(dialogs, middle(box), middle(box));
        EXPECT_EQ(dialogs.dialog(), Dialog::None);
        EXPECT_EQ(natives_, c.natives);
        EXPECT_EQ(director().isEndRequested(), c.ends);
    }
}

TEST_F(DesktopHostTest, BackKeyAnswersNo) {
    host::DesktopHost dialogs(host_, Style::Phone);
    EXPECT_FALSE(dialogs.backKey()) << "no dialog: the game's key";
    call("keybackNativeAdDialog");
    EXPECT_TRUE(dialogs.backKey());
    EXPECT_EQ(dialogs.dialog(), Dialog::None);
    // The dialog's Yes would have recorded KeybackCalled, so an empty list shows that the key
    // closed it the way No does.
    EXPECT_TRUE(natives_.empty());
}

TEST_F(DesktopHostTest, BannerFactorIsReportedAMomentAfterStartUnlessItIsOne) {
    for (float factor : {0.9f, 1.0f}) {
        SCOPED_TRACE(factor);
        host_.setScaleLevel(0.5f);  // whatever it said before, nothing is known at start
        host::DesktopHost dialogs(host_, Style::Phone, factor);
        EXPECT_EQ(host_.scaleLevel(), 1.0f);
        // 59 steps of 1/60 s come to about 0.98 s, just short of the one-second delay. The two
        // further steps below reach about 1.02 s; going one step past the mark keeps float
        // rounding at exactly 60 steps from deciding the result.
        for (int i = 0; i < 59; ++i) dialogs.update(1.0f / 60);
        EXPECT_EQ(host_.scaleLevel(), 1.0f);
        for (int i = 0; i < 2; ++i) dialogs.update(1.0f / 60);
        EXPECT_EQ(host_.scaleLevel(), factor);
        // A factor of exactly 1 means there is no banner, so the scale level stays at 1 and
        // nothing is shown even after the delay.
        EXPECT_EQ(dialogs.bannerShown(), factor != 1.0f);
    }
}

TEST_F(DesktopHostTest, StoreAndShareActionsShowAShortToastNamingThem) {
    host::DesktopHost dialogs(host_, Style::Phone);
    const std::pair<const char*, const char*> cases[] = {
        {"moreGames", "More games"}, {"shareApp", "Share"}, {"rateUs", "Rate us"}};
    for (const auto& [method, text] : cases) {
        call(method);
        // No time passes between the calls, so each new toast has to replace the one before it at
        // once rather than wait for it to run out.
        EXPECT_EQ(dialogs.toast(), text);
        EXPECT_FALSE(dialogs.isModal());
    }
    // 121 steps of 1/60 s are about 2.02 s, enough for the last toast to have gone.
    for (int i = 0; i < 121; ++i) dialogs.update(1.0f / 60);
    EXPECT_EQ(dialogs.toast(), "");
}

TEST_F(DesktopHostTest, FamilyHostShowsOnlyTheBackAndExitDialogs) {
    struct Case {
        const char* method;
        Dialog family, phone;
        bool familyToast, phoneToast;
    };
    // The rows that raise a toast come last. The loop never advances time, so a toast from an
    // earlier row would still be up when a later row expects none.
    const Case cases[] = {
        {"keybackNativeAdDialog", Dialog::Back, Dialog::Back, false, false},
        {"extiDialog", Dialog::Exit, Dialog::Exit, false, false},
        {"showFullAd", Dialog::None, Dialog::FullAd, false, false},
        {"RateUS_PopUp", Dialog::None, Dialog::Rate, false, false},
        {"moreGames", Dialog::None, Dialog::None, false, true},
        {"rateUs", Dialog::None, Dialog::None, false, true},
    };
    for (Style style : {Style::Family, Style::Phone}) {
        bool family = style == Style::Family;
        host::DesktopHost dialogs(host_, style, 0.9f);
        std::vector<std::string> logged;
        host_.onEvent = [&logged](const std::string& line) { logged.push_back(line); };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(family ? "family " : "phone ") + c.method);
            call(c.method);
            EXPECT_EQ(dialogs.dialog(), family ? c.family : c.phone);
            EXPECT_EQ(!dialogs.toast().empty(), family ? c.familyToast : c.phoneToast);
            // The call is logged whatever the host shows.
            EXPECT_EQ(logged.back(), std::string("host ") + c.method);
            // Closes whatever dialog the row opened so the next row starts from none. Rows without
            // a dialog make this return false, so the result is not checked.
            dialogs.backKey();
        }
        // The callback refers to this pass's local list, which dies at the end of the pass while
        // host_ lives on.
        host_.onEvent = nullptr;
        // The family host never reports the banner it was given.
        for (int i = 0; i < 120; ++i) dialogs.update(1.0f / 60);
        EXPECT_EQ(dialogs.bannerShown(), !family);
        EXPECT_FLOAT_EQ(host_.scaleLevel(), family ? 1.0f : 0.9f);
    }
}

} // namespace
