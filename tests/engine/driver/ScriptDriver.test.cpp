/*
 * Feeds short text scripts to a script driver and checks what it prints, what it returns and what
 * reaches the game. The fixture gathers printed lines in one vector, counts launches, and by
 * default launches a probe scene that records touches and keys with their frame number. A script
 * read to its end, or to quit, returns 0, and a malformed line returns 2. The tests mostly compare
 * the collected lines or events exactly, so wording and order matter. The driver is attached to
 * the engine before a test and detached before the engine is torn down.
 */
#include "engine/driver/ScriptDriver.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::ScriptDriver;

// A scene whose layer writes down every touch and key it gets, with the frame it came in.
struct Probe {
    // The scene's handlers append here through a captured pointer to this object, so the Probe
    // must stay in place for as long as its scene can receive input.
    std::vector<std::string> events;

    eng::Scene* build(const std::string& name) {
        eng::Scene* scene = eng::Scene::create();
        eng::Layer* layer = eng::Layer::create();
        layer->setName(name);
        scene->addChild(layer);
        auto* touches = eng::EventListenerTouchOneByOne::create();
        auto note = [this](const char* phase, eng::Touch* touch) {
            char text[96];
            // The frame after the @ is the count of completed frames, so input delivered before
            // the first step shows @0. Coordinates print with %g, which writes 10 rather than
            // 10.000000.
            std::snprintf(text, sizeof text, "%s %d %g %g @%lu", phase, touch->getID(),
                          double(touch->getLocation().x), double(touch->getLocation().y),
                          eng::Director::getInstance()->getTotalFrames());
            events.push_back(text);
        };
        // Returning true claims the touch; without the claim the later phases would not be
        // delivered to this listener.
        touches->onTouchBegan = [note](eng::Touch* t, eng::Event*) { note("began", t); return true; };
        touches->onTouchMoved = [note](eng::Touch* t, eng::Event*) { note("moved", t); };
        touches->onTouchEnded = [note](eng::Touch* t, eng::Event*) { note("ended", t); };
        touches->onTouchCancelled = [note](eng::Touch* t, eng::Event*) { note("cancelled", t); };
        auto& dispatcher = eng::Director::getInstance()->getEventDispatcher();
        dispatcher.addEventListenerWithSceneGraphPriority(touches, layer);
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode key, eng::Event*) {
            events.push_back("key " + std::to_string(int(key)));
        };
        dispatcher.addEventListenerWithSceneGraphPriority(keys, layer);
        return scene;
    }
};

// Joins a driver to the engine fixture. The driver is declared last, so it is destroyed first,
// while the vector, counter and probe that its callbacks use still exist.
class ScriptDriverTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fresh store for each test, so values set by one script cannot leak into the next test.
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        driver.attachToEngine();
    }
    void TearDown() override {
        // Detached before the base class tears the engine down, in the reverse order of SetUp.
        driver.detachFromEngine();
        EngineTest::TearDown();
    }

    int run(const std::string& script) {
        std::istringstream in(script);
        return driver.run(in);
    }
    bool has(const std::string& line) const { return std::find(out.begin(), out.end(), line) != out.end(); }

    std::vector<std::string> out;
    int launches = 0;
    // By default the launch runs the probe scene; a test may replace what it does.
    std::function<void()> onLaunch = [this] { director().runWithScene(probe.build("Probe")); };
    Probe probe;
    ScriptDriver driver{[this](const std::string& line) { out.push_back(line); },
                        [this] {
                            // Counted here and not in onLaunch, so a test that replaces onLaunch
                            // keeps the count.
                            ++launches;
                            onLaunch();
                        }};
};

TEST_F(ScriptDriverTest, LaunchesOnceAtTheFirstCommandThatNeedsTheGame) {
    struct Case {
        const char* script;
        int launches;
    };
    // Echo, store commands and comments must leave the game unlaunched. "frames 0" does launch
    // although it steps nothing, so the trigger is the command and not the frames it runs. The
    // last row needs the game three times and still launches it once.
    const Case cases[] = {
        {"echo hi\nstore-set a b\nstore-get a\n# note\n\n", 0},
        {"frames 0\n", 1},
        {"wait 0.1\n", 1},
        {"down 1 2\n", 1},
        {"move 1 2\n", 1},
        {"up 1 2\n", 1},
        {"cancel 1 2\n", 1},
        {"key 6\n", 1},
        {"dump\n", 1},
        {"shot a.png\n", 1},
        {"frames 2\ndump\nframes 1\n", 1},
    };
    for (const Case& c : cases) {
        director().reset();
        driver.attachToEngine();
        launches = 0;
        // Each case needs a driver that has not launched yet. This one's launch only counts and
        // starts no scene, so the commands also have to work with nothing running.
        ScriptDriver fresh([this](const std::string& line) { out.push_back(line); }, [this] { ++launches; });
        std::istringstream in(c.script);
        EXPECT_EQ(fresh.run(in), 0) << c.script;
        EXPECT_EQ(launches, c.launches) << c.script;
    }
}

TEST_F(ScriptDriverTest, CommandsBeforeLaunchActBeforeIt) {
    std::string seen;
    onLaunch = [&] { seen = eng::store().getString("volume", "<none>"); };
    EXPECT_EQ(run("store-set volume 0.3\nframes 1\n"), 0);
    EXPECT_EQ(seen, "0.3");
}

TEST_F(ScriptDriverTest, WaitRunsWholeFramesRoundedUp) {
    struct Case {
        const char* seconds;
        unsigned long frames;
    };
    // Time is multiplied by 60 and rounded up, so 0.01 seconds, or 0.6 of a frame, takes 1.
    // Rounding error must not add a frame: 4.15 * 60 comes out in doubles as slightly more than
    // 249, and a plain ceiling would give 250. Yet 1e-9 must still give 1, so the allowance for
    // error has to be smaller than that.
    const Case cases[] = {{"0.5", 30}, {"0.1", 6},  {"1", 60},    {"0.35", 21}, {"1.5", 90},
                          {"0", 0},    {"0.01", 1}, {"0.0251", 2}, {"2.7", 162}, {"1e-9", 1},
                          {"4.15", 249}, {"8.3", 498}, {"16.1", 966}};
    for (const Case& c : cases) {
        director().reset();
        driver.attachToEngine();
        EXPECT_EQ(run(std::string("wait ") + c.seconds + "\n"), 0);
        EXPECT_EQ(director().getTotalFrames(), c.frames) << "wait " << c.seconds;
    }
    EXPECT_EQ(ScriptDriver::framesForSeconds(0.5), 30u);
}

TEST_F(ScriptDriverTest, FramesAdvanceVirtualTimeAtSixtyPerSecond) {
    EXPECT_EQ(run("frames 90\n"), 0);
    EXPECT_EQ(director().getTotalFrames(), 90u);
    EXPECT_NEAR(director().getTotalTime(), 1.5, 1e-5);
}

// A benchmark steps (and draws) each frame itself: the hook takes the place of
// the director's step, for every frame of frames and wait, and only while the
// game runs its frames at all.
TEST_F(ScriptDriverTest, AFrameStepRunsEveryFrameInPlaceOfTheDirectorsStep) {
    int steps = 0;
    driver.setFrameStep([&] {
        ++steps;
        // Steps the director on odd calls only, which separates the two counts. Three frames and
        // half a second make 33 calls, of which 17 are odd, so 17 director frames prove that the
        // driver did not step it as well.
        if (steps % 2) director().mainLoop(ScriptDriver::kFrameTime);
    });
    EXPECT_EQ(run("frames 3\nwait 0.5\n"), 0);
    EXPECT_EQ(steps, 33);
    EXPECT_EQ(director().getTotalFrames(), 17u) << "the director stepped on its own";
    // With the animation stopped, the frames command is still accepted and returns 0, but the hook
    // is not called.
    director().stopAnimation();
    EXPECT_EQ(run("frames 5\n"), 0);
    EXPECT_EQ(steps, 33) << "a frame was stepped in the background";
    director().startAnimation();
    // An empty hook restores the director's own step, so the two frames that follow raise its
    // count from 17 to 19.
    driver.setFrameStep(nullptr);
    EXPECT_EQ(run("frames 2\n"), 0);
    EXPECT_EQ(steps, 33);
    EXPECT_EQ(director().getTotalFrames(), 19u) << "the plain step came back";
}

TEST_F(ScriptDriverTest, MalformedLineStopsTheRunNamingIt) {
    // Besides unknown commands and wrong argument counts, this covers numbers in the wrong form,
    // such as a fraction or exponent for a frame count or hexadecimal for seconds, and numbers out
    // of range, such as 1e400, which no double can hold.
    const char* bad[] = {
        "jump 1",        "frames",      "frames x",  "frames -1", "frames 1.5", "frames 1e3",
        "frames 1 2",    "wait",        "wait abc",  "wait -1",   "wait nan",   "wait inf",
        "wait 0x10",     "down 1",      "down 1 2 3", "move a 2", "up 1 b",     "cancel",
        "key",           "key back",    "key 99999999999", "store-get", "store-get a b", "store-set",
        "dump now",      "quit now",    "shot",      "frames 999999999999",
        "down 1e400 2",  "up 1 -1e309",
    };
    for (const char* line : bad) {
        out.clear();
        // The bad line is the third because the blank line before it counts too. Exactly two
        // output lines show that the echo after it did not run.
        EXPECT_EQ(run(std::string("echo first\n\n") + line + "\necho after\n"), 2) << line;
        ASSERT_EQ(out.size(), 2u) << line;
        EXPECT_EQ(out[0], "echo first");
        EXPECT_NE(out[1].find("line 3"), std::string::npos) << out[1];
        EXPECT_NE(out[1].find(std::string("\"") + line + "\""), std::string::npos) << out[1];
    }
    // A malformed line does not launch the game, even one of a launching command.
    EXPECT_EQ(launches, 0);
}

TEST_F(ScriptDriverTest, TheMessageOfAMalformedLineShowsItsControlBytesEscaped) {
    // The explicit length of 12 covers the text up to the x. The zero byte is added on its own
    // because a C string would end there, and the final backslash checks that the escape character
    // itself is doubled, which keeps the message unambiguous.
    const std::string line = std::string("jump \x1B[2J\x07 x", 12) + '\0' + "\x7F\\";
    EXPECT_EQ(run("echo first\n" + line + "\n"), 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1], "error: line 2 \"jump \\x1B[2J\\x07 x\\x00\\x7F\\\\\": unknown command jump");
    EXPECT_TRUE(std::none_of(out[1].begin(), out[1].end(),
                             [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
}

TEST_F(ScriptDriverTest, TinyCoordinatesAreNumbersAndTheFrameCountOfAnyTimeIsDefined) {
    // These values are at or near the smallest a double can hold, where a parser may report
    // underflow; they must not be refused as overflow is. Stored as floats they shrink to zero,
    // and the sign of -1e-320 survives as -0.
    EXPECT_EQ(run("down 5e-324 1e-310\nup -1e-320 2.5e-308\n"), 0);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"began 0 0 0 @0", "ended 0 -0 0 @0"}));

    struct Case {
        double seconds;
        unsigned long frames;
    };
    const unsigned long most = std::numeric_limits<unsigned long>::max();
    // Converting a double that does not fit into an integer is undefined in C++, so the limits
    // have to be handled first. 1e15 seconds gives 6e16 frames, which fits; 3.1e17 would give
    // 1.86e19, above the 64-bit maximum of about 1.84e19, and is held at that maximum. NaN and
    // negative times give 0.
    const Case cases[] = {
        {1e15, 60000000000000000ul}, {3.1e17, most}, {1e300, most},
        {std::numeric_limits<double>::infinity(), most}, {std::numeric_limits<double>::quiet_NaN(), 0},
        {-1e300, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ScriptDriver::framesForSeconds(c.seconds), c.frames) << c.seconds;
}

TEST_F(ScriptDriverTest, CommentsAndBlankLinesAreSkipped) {
    // A # opens a comment at the start of a line or after white space, so "b#c" stays whole. The
    // space before the comment goes too, which leaves "v" as the stored value, and the carriage
    // return of a Windows line ending is not taken as part of the key.
    EXPECT_EQ(run("# a script\n\n   \n\t\necho a # the first\necho b#c\n  # indented\nstore-set k v # note\n"
                  "store-get k\r\n"),
              0);
    EXPECT_EQ(out, (std::vector<std::string>{"echo a", "echo b#c", "store-get k v"}));
}

TEST_F(ScriptDriverTest, StoreSetTakesTheRestOfTheLineRaw) {
    struct Case {
        const char* line;
        const char* value;
    };
    // Exactly one space or tab separates key and value, and what follows is kept as it is: with
    // two spaces before "two", the second belongs to the value. A missing value stores an empty
    // string, and a trailing carriage return is dropped.
    const Case cases[] = {
        {"store-set k a b  c", "a b  c"}, {"store-set k ", ""}, {"store-set k", ""},
        {"store-set k  two", " two"},     {"store-set k\tx", "x"}, {"store-set k v\r", "v"},
    };
    for (const Case& c : cases) {
        // A new store for each row, so a value left by an earlier row cannot satisfy this one.
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        EXPECT_EQ(run(std::string(c.line) + "\n"), 0) << c.line;
        EXPECT_EQ(eng::store().get("k"), std::optional<std::string>(c.value)) << c.line;
    }
    out.clear();
    // The stored line break must come out as a backslash and an n, which keeps the answer on one
    // output line.
    eng::store().set("multi", "a\nb");
    EXPECT_EQ(run("store-get nothing\nstore-get multi\n"), 0);
    EXPECT_EQ(out, (std::vector<std::string>{"store-get nothing <unset>", "store-get multi a\\nb"}));
}

TEST_F(ScriptDriverTest, QuitEndsTheRunAndTheRestIsNotRead) {
    // The unknown command after quit would make the result 2 if it were read.
    EXPECT_EQ(run("echo a\nquit\nno such command\necho b\n"), 0);
    EXPECT_EQ(out, (std::vector<std::string>{"echo a"}));
}

TEST_F(ScriptDriverTest, TouchesAndKeysArriveAtOnceWithoutTime) {
    // Has no frames or wait line, so each event must be delivered while its own command runs, with
    // the frame count still at 0.
    EXPECT_EQ(run("down 10 20\nmove 30.5 40\nup 50 60\ndown 1 1\ncancel 2 2\nkey 6\n"), 0);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"began 0 10 20 @0", "moved 0 30.5 40 @0",
                                                      "ended 0 50 60 @0", "began 0 1 1 @0",
                                                      "cancelled 0 2 2 @0", "key 6"}));
    EXPECT_EQ(director().getTotalFrames(), 0u);
}

TEST_F(ScriptDriverTest, LogLinesAndSceneStartsReachTheOutput) {
    EXPECT_EQ(run("frames 1\n"), 0);
    // A message is split at its line breaks and each part gets the full prefix. The final break
    // adds no empty line, while a message that is empty from the start still produces one.
    eng::logPrint(eng::LogPriority::Warn, "venue", "two\nlines\n");
    eng::logPrint(eng::LogPriority::Debug, "main", "%s", "");
    EXPECT_EQ(out, (std::vector<std::string>{"scene Probe", "log W/venue: two", "log W/venue: lines",
                                             "log D/main: "}));
    out.clear();
    driver.detachFromEngine();
    eng::logPrint(eng::LogPriority::Info, "venue", "after");
    EXPECT_TRUE(out.empty());
}

TEST_F(ScriptDriverTest, DumpShowsTheIncomingSceneDuringAFade) {
    // Launches without starting a scene, so the first dump shows the null form.
    onLaunch = [] {};
    EXPECT_EQ(run("dump\n"), 0);
    EXPECT_EQ(out.back(), "dump {\"frame\":0,\"time\":0,\"scene\":null,\"tree\":null}");

    director().runWithScene(probe.build("Old"));
    director().replaceScene(eng::TransitionFade::create(1.0f, probe.build("New")));
    // Half of the fade's 60 frames, so both scenes are still involved when the dump is taken. It
    // has to name the incoming scene rather than the transition.
    EXPECT_EQ(run("frames 30\ndump\n"), 0);
    ASSERT_TRUE(director().isInTransition());
    EXPECT_EQ(out.back().rfind("dump {\"frame\":30,\"time\":0.5,\"scene\":\"New\",\"tree\":{\"type\":\"Scene\"", 0),
              0u)
        << out.back();
}

TEST_F(ScriptDriverTest, ShotGoesThroughTheHookOrSaysItIsNotAvailable) {
    // With no hook set the command is not an error: the run returns 0 and a warning appears in the
    // output.
    EXPECT_EQ(run("shot out/a.png\n"), 0);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().rfind("log W/engine: shot out/a.png", 0), 0u) << out.back();

    std::vector<std::string> paths;
    driver.setShotHook([&](const std::string& path) {
        paths.push_back(path);
        return true;
    });
    out.clear();
    // The path is the rest of the line, so the space within it does not split it into two
    // arguments.
    EXPECT_EQ(run("shot my shots/b.png\n"), 0);
    EXPECT_EQ(paths, (std::vector<std::string>{"my shots/b.png"}));
    EXPECT_TRUE(out.empty());
}

TEST_F(ScriptDriverTest, AddedCommandsLaunchWhenAskedAndCanRejectTheirLine) {
    int launchesSeen = -1;
    driver.addCommand("poke", [&](const eng::ScriptLine& line) {
        // Reads the launch count inside the handler, which proves that the launch came before the
        // handler and not after it.
        launchesSeen = launches;
        // A handler accepts its line by returning an empty string. Other text rejects it: the run
        // returns 2 and the text becomes part of the error line.
        if (line.argCount() != 1) return std::string("expected: poke WHAT");
        driver.emit("poked " + line.arg(0));
        return std::string();
    }, true);
    driver.addCommand("peek", [&](const eng::ScriptLine&) { return std::string(); }, false);

    EXPECT_EQ(run("peek\n"), 0);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(run("poke nose\n"), 0);
    EXPECT_EQ(launchesSeen, 1);
    EXPECT_TRUE(has("poked nose"));
    EXPECT_EQ(run("poke\n"), 2);
    EXPECT_NE(out.back().find("expected: poke WHAT"), std::string::npos);
}

TEST_F(ScriptDriverTest, OutputIsFlushedAfterEveryCommand) {
    std::vector<size_t> linesAtFlush;
    driver.setFlush([&] { linesAtFlush.push_back(out.size()); });
    EXPECT_EQ(run("echo 1\necho 2\nstore-get x\n"), 0);
    // Only the first three flushes are compared, so further ones, such as at the end of the run,
    // are allowed. Sizes 1, 2, 3 show that a command's output is flushed before the next command
    // adds to it.
    ASSERT_GE(linesAtFlush.size(), 3u);
    EXPECT_EQ(std::vector<size_t>(linesAtFlush.begin(), linesAtFlush.begin() + 3), (std::vector<size_t>{1, 2, 3}));
}

TEST_F(ScriptDriverTest, TheGameEndingItselfEndsTheRun) {
    onLaunch = [this] {
        eng::Scene* scene = probe.build("Quitter");
        // The callback is due after 0.05 seconds, in the third frame. The frames command must then
        // stop well short of its 60, and the rest of the script is dropped, yet the run still
        // counts as a success.
        scene->scheduleOnce([](float) { eng::Director::getInstance()->end(); }, 0.05f, "leave");
        director().runWithScene(scene);
    };
    EXPECT_EQ(run("frames 60\necho still here\n"), 0);
    EXPECT_LT(director().getTotalFrames(), 10u);
    EXPECT_FALSE(has("echo still here"));
    EXPECT_TRUE(has("log I/engine: the game ended the run"));
}

} // namespace
