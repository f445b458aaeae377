/*
 * Drives the app delegate by hand and reads the results back from the director, the view, the log
 * and the table of native methods. These are process-wide, so the fixture resets the director
 * around each test and installs a fresh store. Where a launch or set-up call must change a
 * setting, the test first gives it a different value, so that a leftover or a default cannot pass
 * for the result.
 */
#include "app/AppDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/jni/HostBridge.h"
#include "engine/store/KeyValueStore.h"

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Replaces whatever store an earlier test left in place.
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        eng::Director::getInstance()->reset();
    }
    // Resetting here as well keeps a view or frame rate set by these tests from reaching other
    // suites in the same program.
    void TearDown() override { eng::Director::getInstance()->reset(); }
};

TEST_F(AppDelegateTest, TheEntryHookLogsItsNameAndReplacesTheDelegate) {
    std::vector<std::string> lines;
    // The sink writes into a local vector by reference, so it has to be replaced before this test
    // returns.
    eng::setLogSink([&](eng::LogPriority p, const std::string& tag, const std::string& message) {
        lines.push_back(std::string(1, eng::logPriorityLetter(p)) + "/" + tag + ": " + message);
    });
    eng_android_app_init(nullptr);
    eng::Application* first = eng::Application::getInstance();
    ASSERT_NE(dynamic_cast<AppDelegate*>(first), nullptr);
    // The second call stands for the hook being run again in the same process: it must log once
    // more and still leave a working delegate.
    eng_android_app_init(nullptr);
    // Puts a sink without captures in place, printing to stderr, before the vector that the first
    // one refers to goes away.
    eng::setLogSink([](eng::LogPriority p, const std::string& tag, const std::string& message) {
        std::fprintf(stderr, "%c/%s: %s\n", eng::logPriorityLetter(p), tag.c_str(), message.c_str());
    });

    EXPECT_EQ(lines, (std::vector<std::string>{"D/main: eng_android_app_init", "D/main: eng_android_app_init"}));
    ASSERT_NE(dynamic_cast<AppDelegate*>(eng::Application::getInstance()), nullptr) << "always one delegate";
    EXPECT_TRUE(eng::NativeMethods::has("KeybackCalled")) << "the host can reach the game";
    EXPECT_TRUE(eng::NativeMethods::has("AppRated"));
}

TEST_F(AppDelegateTest, ContextAttributesAreRequestedBeforeTheView) {
    // Each value here differs from the one expected below, such as depth 16 against 24 and
    // multisampling 4 against 0, so all seven must really be written.
    eng::GLContextAttrs other;
    other.red = other.green = other.blue = other.alpha = 5;
    other.depth = 16;
    other.stencil = 0;
    other.multisampling = 4;
    eng::GLView::setGLContextAttrs(other);
    AppDelegate().initGLContextAttrs();
    const eng::GLContextAttrs a = eng::GLView::getGLContextAttrs();
    // Comparing the attributes as one vector shows all of them in a single failure message.
    EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.multisampling}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

TEST_F(AppDelegateTest, LaunchMakesTheViewFrameRateAndDesignSize) {
    eng::Director* director = eng::Director::getInstance();
    // Statistics on and half a second per frame are the opposite of what a launch should leave
    // behind.
    director->setDisplayStats(true);
    director->setAnimationInterval(0.5f);
    AppDelegate app;
    EXPECT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "Scrubbleton");
    EXPECT_FALSE(director->isDisplayStats());
    // This is the float nearest to 1/60, compared exactly, so the interval must come out as this
    // very value.
    EXPECT_EQ(director->getAnimationInterval(), 0.016666668f);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().width, 1024);
    EXPECT_EQ(director->getOpenGLView()->getDesignResolutionSize().height, 768);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), eng::ResolutionPolicy::ExactFit);
}

TEST_F(AppDelegateTest, LaunchKeepsAViewThePlatformAlreadyMade) {
    eng::Director* director = eng::Director::getInstance();
    auto* view = new eng::GLView("platform view", eng::Size(800, 480));
    // Gives up the reference from new to the autorelease pool, so the test must not delete the
    // view itself.
    view->autorelease();
    director->setOpenGLView(view);
    AppDelegate app;
    app.applicationDidFinishLaunching();
    // The pointer is compared, since a new view with the same settings would also be wrong.
    EXPECT_EQ(director->getOpenGLView(), view);
    // The view was made at 800 by 480; the design size is set on it all the same.
    EXPECT_EQ(view->getDesignResolutionSize().width, 1024);
    EXPECT_EQ(view->getDesignResolutionSize().height, 768);
}

TEST_F(AppDelegateTest, BackgroundStopsTheFrameAnimationAndForegroundRestartsIt) {
    eng::Director* director = eng::Director::getInstance();
    AppDelegate app;
    // No launch comes before this, so both callbacks have to work without a view.
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());
}

} // namespace
