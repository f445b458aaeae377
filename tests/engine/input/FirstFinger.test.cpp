// The page's touches and mouse as the game's one finger.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/FirstFinger.h"

namespace scrubtest {
namespace {

using eng::FirstFinger;
using eng::InputEvent;
using Type = InputEvent::Type;

// One page event: a touch phase of a finger (by the browser's identifier) or the mouse ("m").
struct PageEvent {
    char what;  // s(tart), m(ove), e(nd), c(ancel); S, M, E for the mouse's press, move, release
    long finger;
};

std::string run(const std::vector<PageEvent>& events) {
    FirstFinger f;
    std::vector<InputEvent> out;
    for (const PageEvent& e : events) {
        eng::Vec2 at(float(e.finger), 0);
        switch (e.what) {
        case 's': f.touchStarted(e.finger, at, out); break;
        case 'm': f.touchMoved(e.finger, at, out); break;
        case 'e': f.touchEnded(e.finger, at, false, out); break;
        case 'c': f.touchEnded(e.finger, at, true, out); break;
        case 'S': f.mousePressed(at, out); break;
        case 'M': f.mouseMoved(at, out); break;
        case 'E': f.mouseReleased(at, out); break;
        default: break;
        }
    }
    // What the game got: each phase of finger 0 and the identifier it came from.
    std::string seen;
    for (const InputEvent& e : out) {
        EXPECT_EQ(e.id, 0);
        const char* phase = e.type == Type::TouchBegan   ? "began"
                            : e.type == Type::TouchMoved ? "moved"
                            : e.type == Type::TouchEnded ? "ended"
                                                         : "cancelled";
        seen += std::string(seen.empty() ? "" : " ") + phase + ":" + std::to_string(int(e.pixel.x));
    }
    return seen;
}

TEST(FirstFingerTest, OnlyTheFirstFingerDownIsTheGames) {
    struct Case {
        const char* what;
        std::vector<PageEvent> events;
        const char* game;
    };
    const std::vector<Case> cases = {
        {"a plain drag", {{'s', 7}, {'m', 7}, {'e', 7}}, "began:7 moved:7 ended:7"},
        {"a second finger during a drag changes nothing",
         {{'s', 7}, {'s', 8}, {'m', 8}, {'m', 7}, {'e', 8}, {'e', 7}},
         "began:7 moved:7 ended:7"},
        {"the first lifted while the second stays: the second never takes over",
         {{'s', 7}, {'s', 8}, {'e', 7}, {'m', 8}, {'e', 8}},
         "began:7 ended:7"},
        {"a new finger after the first lifted is the game's again, the old second still ignored",
         {{'s', 7}, {'s', 8}, {'e', 7}, {'s', 9}, {'m', 8}, {'m', 9}, {'e', 8}, {'e', 9}},
         "began:7 ended:7 began:9 moved:9 ended:9"},
        {"a cancelled touch ends as cancelled", {{'s', 7}, {'c', 7}, {'m', 7}}, "began:7 cancelled:7"},
        {"the mouse is the finger too", {{'S', 0}, {'M', 3}, {'E', 4}, {'M', 5}}, "began:0 moved:3 ended:4"},
        {"a touch while the mouse is down is ignored, and the reverse",
         {{'S', 1}, {'s', 7}, {'e', 7}, {'E', 1}, {'s', 7}, {'S', 2}, {'E', 2}, {'e', 7}},
         "began:1 ended:1 began:7 ended:7"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.events), c.game) << c.what;
}

TEST(FirstFingerTest, CancellingEndsTheHeldFingerWhereItWasOnce) {
    FirstFinger f;
    std::vector<InputEvent> out;
    f.touchStarted(4, {10, 20}, out);
    f.touchMoved(4, {30, 40}, out);
    f.cancel(out);
    f.cancel(out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out.back().type, Type::TouchCancelled);
    EXPECT_EQ(out.back().pixel, eng::Vec2(30, 40));
    EXPECT_FALSE(f.isHeld());
    // The finger's own end, coming later, is not the game's any more.
    EXPECT_FALSE(f.touchEnded(4, {30, 40}, false, out));
}

} // namespace
} // namespace scrubtest
