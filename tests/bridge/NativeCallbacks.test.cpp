/*
 * Drives the native functions that the Java side of the app calls and checks which process-wide
 * flags each one raises. Calls go in by Java name through an in-process host, or straight through
 * the exported function. Because the flags outlive a test, the fixture registers the callbacks and
 * clears the two confirmation flags beforehand, and clears them again afterwards.
 */
#include "bridge/NativeCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "bridge/HostFlags.h"
#include "engine/jni/HostBridge.h"
#include "host/InProcessHost.h"

namespace {

class NativeCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerNativeCallbacks();
        Is_keyBackClicked = false;
        Is_App_Rated = false;
    }
    void TearDown() override {
        Is_keyBackClicked = false;
        Is_App_Rated = false;
    }
};

TEST_F(NativeCallbacksTest, EachHostCallReachesOnlyItsFlag) {
    struct Case {
        const char* javaName;
        bool keyBack, rated;
    };
    const Case cases[] = {
        {"KeybackCalled", true, false},      {"AppRated", false, true},         {"TimerStart", false, false},
        {"LevelScreenCalled", false, false}, {"NextLevelCalled", false, false}, {"callCppMethod", false, false},
    };
    host::InProcessHost host;
    for (const Case& c : cases) {
        // Without this reset the flag raised by KeybackCalled would still be true in the AppRated
        // case and fail it.
        Is_keyBackClicked = false;
        Is_App_Rated = false;
        is_timer_start = Is_LevelClicked = Is_LevelNextClicked = false;
        EXPECT_TRUE(host.callNative(c.javaName)) << c.javaName;
        EXPECT_EQ(Is_keyBackClicked.load(), c.keyBack) << c.javaName;
        EXPECT_EQ(Is_App_Rated.load(), c.rated) << c.javaName;
        EXPECT_FALSE(is_timer_start || Is_LevelClicked || Is_LevelNextClicked) << c.javaName;
    }
    EXPECT_FALSE(host.callNative("keybackCalled")) << "names are exact";
}

TEST_F(NativeCallbacksTest, AConfirmationStaysUntilSomeoneConsumesIt) {
    // The host may answer from its own thread while no scene polls.
    std::thread hostThread([] { SCRUB_JNI_NATIVE(KeybackCalled)(nullptr, nullptr); });
    hostThread.join();
    EXPECT_TRUE(Is_keyBackClicked.load());
    SCRUB_JNI_NATIVE(KeybackCalled)(nullptr, nullptr);
    // exchange reads and clears in one step, so two confirmations leave one pending flag and not a
    // count.
    EXPECT_TRUE(Is_keyBackClicked.exchange(false)) << "a second confirmation changes nothing";
    EXPECT_FALSE(Is_keyBackClicked.load());
}

// Runs without the fixture, so it depends on TearDown having put both flags back to false.
TEST(HostFlags, StartValues) {
    EXPECT_EQ(scale_view, 1.0f);
    EXPECT_FALSE(Is_keyBackClicked.load());
    EXPECT_FALSE(Is_App_Rated.load());
    EXPECT_STREQ(AppActivityClassName, SCRUB_APP_ACTIVITY_CLASS);
}

} // namespace
