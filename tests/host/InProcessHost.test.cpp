/*
 * Checks the in-process host from both sides. Going out, a test looks a static method up through
 * the bridge, which fills a StaticMethodInfo, and then passes that info back to the bridge to make
 * the call. What the host notices arrives as text lines through onEvent, which the fixture
 * collects in events. Coming in, the host calls native functions by name from the NativeMethods
 * registry, which is reached through static functions and not through the fixture.
 */
#include "host/InProcessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/jni/HostBridge.h"

namespace {

class InProcessHostTest : public ::testing::Test {
protected:
    // A test may put its own recorder in place of this one, after which events stays empty.
    void SetUp() override { host.onEvent = [this](const std::string& line) { events.push_back(line); }; }

    bool lookUp(const char* name, const char* signature, eng::StaticMethodInfo& info) {
        return bridge->getStaticMethodInfo(info, "org/scrubbleton/app/AppActivity", name, signature);
    }

    host::InProcessHost host;
    // Built from host, so it must be declared after it; members are destroyed in reverse order, so
    // the bridge also goes first.
    std::unique_ptr<eng::HostBridge> bridge = host.makeBridge();
    std::vector<std::string> events;
};

TEST_F(InProcessHostTest, MethodsAreFoundByNameAndSignatureTogether) {
    struct Case {
        const char* name;
        const char* signature;
        bool found;
    };
    // The misses are near ones: a known name with another signature, or a name that differs in
    // case or in a swapped letter. Both extiDialog and the two spellings of showLeaderBoard have
    // to be found exactly as written here.
    const Case cases[] = {
        {"showFullAd", "()V", true},          {"getScaleLevel", "()F", true},
        {"getScaleLevel", "()V", false},      {"Submit_Score", "(J)V", true},
        {"Submit_Score", "()V", false},       {"extiDialog", "()V", true},
        {"exitDialog", "()V", false},         {"showLeaderBoard", "()V", true},
        {"showLeaderboard", "()V", true},     {"showleaderboard", "()V", false},
        {"HideAdFullScreen", "()V", false},
    };
    for (const Case& c : cases) {
        events.clear();
        eng::StaticMethodInfo info;
        EXPECT_EQ(lookUp(c.name, c.signature, info), c.found) << c.name << c.signature;
        EXPECT_EQ(host.hasMethod(c.name, c.signature), c.found) << c.name << c.signature;
        if (c.found) {
            EXPECT_TRUE(events.empty()) << "a lookup alone is no call";
            EXPECT_EQ(info.methodName, c.name);
        } else {
            // Exactly one line is expected after both queries, so the lookup reports a miss and
            // hasMethod stays silent.
            EXPECT_EQ(events, std::vector<std::string>{std::string("host-miss ") + c.name});
        }
    }
}

TEST_F(InProcessHostTest, CallsAreRecordedThenHandledAndTheScaleIsAnswered) {
    std::vector<std::string> order;
    // One list takes the host's lines and the handler's mark, so their order can be compared. The
    // lookup must add nothing to it.
    host.onEvent = [&](const std::string& line) { order.push_back(line); };
    host.setHandler("keybackNativeAdDialog", [&] { order.push_back("handler"); });

    eng::StaticMethodInfo info;
    ASSERT_TRUE(lookUp("keybackNativeAdDialog", "()V", info));
    bridge->callStaticVoidMethod(info);
    bridge->releaseClass(info);
    EXPECT_EQ(order, (std::vector<std::string>{"host keybackNativeAdDialog", "handler"}));
    EXPECT_EQ(info.classRef, nullptr);

    ASSERT_TRUE(lookUp("getScaleLevel", "()F", info));
    EXPECT_EQ(bridge->callStaticFloatMethod(info), 1.0f) << "no factor reported yet";
    // The same info is used before and after the change, so the factor is read at the call and not
    // at the lookup.
    host.setScaleLevel(0.85f);
    EXPECT_EQ(bridge->callStaticFloatMethod(info), 0.85f);

    ASSERT_TRUE(lookUp("Submit_Score", "(J)V", info));
    // Below the 32-bit minimum of -2147483648: an argument cut to 32 bits would come back as
    // -705032704.
    bridge->callStaticVoidMethodLong(info, -5000000000LL);
    EXPECT_EQ(host.lastLongArgument(), -5000000000LL);
}

TEST_F(InProcessHostTest, ARemovedMethodIsMissingUnderEverySignature) {
    host.removeMethod("getScaleLevel");
    // Removing an unknown name must do nothing; the single line expected below shows that neither
    // removal is reported.
    host.removeMethod("noSuchMethod");
    eng::StaticMethodInfo info;
    EXPECT_FALSE(lookUp("getScaleLevel", "()F", info));
    EXPECT_EQ(events, std::vector<std::string>{"host-miss getScaleLevel"});
    EXPECT_TRUE(lookUp("showAd", "()V", info)) << "the others stay";
}

TEST_F(InProcessHostTest, TheHostCallsNativesByTheirJavaNames) {
    int calls = 0;
    eng::NativeMethods::add("scrubTestNative", [&] { ++calls; });
    EXPECT_TRUE(host.callNative("scrubTestNative"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.callNative("scrubTestMissing"));
    // Adding a null function takes the entry out. The stored lambda refers to the local calls, so
    // it must not stay in the registry after the test returns.
    eng::NativeMethods::add("scrubTestNative", nullptr);
    EXPECT_FALSE(eng::NativeMethods::has("scrubTestNative"));
    EXPECT_FALSE(host.callNative("scrubTestNative"));
    EXPECT_EQ(calls, 1);
}

} // namespace
