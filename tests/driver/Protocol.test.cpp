// The driver protocol end to end: the real game binary, driven through pipes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/support/GameProcess.h"

namespace {

using scrubtest::GameProcess;
namespace fs = std::filesystem;

// The scratch directory is taken before each test and deleted after it, so a store lasts no longer
// than its test. Games started with storeArgs() within one test share the same store path, which
// the test of values kept across runs relies on.
class ProtocolTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = GameProcess::scratchDir(); }
    void TearDown() override { fs::remove_all(scratch); }

    std::vector<std::string> storeArgs() const { return {"--store", scratch + "/store"}; }
    // Compares whole lines, so "echo ok" is not found inside a longer line. An answer of false
    // means something only once finish() has returned, since until then the line could still come.
    bool saw(const GameProcess& game, const std::string& line) const {
        const auto& lines = game.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::string scratch;
};

TEST_F(ProtocolTest, EachAnswerArrivesBeforeTheNextLineIsWritten) {
    GameProcess game(storeArgs());
    ASSERT_TRUE(game.started());
    // The input is still open and holds nothing more when the answer is read. An answer left in an
    // output buffer would not come until the process ended, and the read would time out.
    game.send("echo one");
    EXPECT_EQ(game.readLine(10), "echo one");
    ASSERT_FALSE(game.timedOut()) << "the answer to the first line was not flushed";
    // Setting a value prints nothing: the very next line read is the answer to store-get. The
    // value is the rest of the line, so "sky blue" keeps its blank.
    game.send("store-set colour sky blue");
    game.send("store-get colour");
    EXPECT_EQ(game.readLine(), "store-get colour sky blue");
    game.send("quit");
    EXPECT_EQ(game.finish(), 0);
}

// The clock runs at 60 frames a second: 0.5 s is 30 frames, and 3 more make 33 / 60 = 0.55 s.
TEST_F(ProtocolTest, WaitHalfASecondIsThirtyFrames) {
    GameProcess game(storeArgs());
    game.send("wait 0.5");
    game.send("dump");
    std::string dump = game.readLineStartingWith("dump ");
    // rfind(text, 0) == 0 tests for a prefix. The prefix ends with the comma after the time, so
    // 0.51 would not pass for 0.5.
    EXPECT_EQ(dump.rfind("dump {\"frame\":30,\"time\":0.5,", 0), 0u) << dump;
    game.send("frames 3\ndump");
    dump = game.readLineStartingWith("dump ");
    EXPECT_EQ(dump.rfind("dump {\"frame\":33,\"time\":0.55,", 0), 0u) << dump;
    EXPECT_EQ(game.finish(), 0) << game.errorOutput();
}

// A malformed line stops the run before the line after it is read, while the answers already given
// stand. The message goes both to the last line of the output and to the error output.
TEST_F(ProtocolTest, MalformedLineEndsTheRunWithCodeTwoNamingIt) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"bogus 1 2", "unknown command"},
        {"frames", "expected: frames N"},
        {"wait soon", "not a time"},
        {"down 10", "expected: down X Y"},
        {"host Nonsense", "unknown host callback"},
        {"host-scale big", "not a number"},
    };
    for (const Case& c : cases) {
        // Each case needs a process of its own, because the bad line ends it.
        GameProcess game(storeArgs());
        game.send(std::string("echo ok\n# comment\n") + c.line + "\necho never");
        EXPECT_EQ(game.finish(), 2) << c.line;
        std::string expected = std::string("error: line 3 \"") + c.line + "\": " + c.problem;
        EXPECT_TRUE(saw(game, "echo ok")) << c.line;
        EXPECT_FALSE(saw(game, "echo never")) << c.line;
        ASSERT_FALSE(game.lines().empty());
        EXPECT_EQ(game.lines().back().rfind(expected, 0), 0u) << game.lines().back();
        EXPECT_NE(game.errorOutput().find(expected), std::string::npos) << game.errorOutput();
    }
}

TEST_F(ProtocolTest, TheHostIsSetUpBeforeLaunchAndAnswersAsTold) {
    GameProcess game(storeArgs());
    // None of these needs the game: it is launched only by the frames after them.
    game.send("host-scale 0.75\nhost-remove extiDialog\necho before\nframes 1");
    EXPECT_EQ(game.readLine(), "echo before");
    // A plain readLine() skips nothing, so the launch log must come directly after "echo before":
    // nothing was launched by the three lines ahead of the frame.
    EXPECT_EQ(game.readLine(), "log D/main: eng_android_app_init");
    EXPECT_EQ(game.readLineStartingWith("scene "), "scene SplashScreen");
    // On to the title screen: the music starts, the frame asks for the banner
    // factor and gets 0.75; the back key asks for the exit dialog, which is gone.
    game.send("wait 2\nframes 2\nwait 1.5\nkey 6\nframes 1\ndump\nhost AppRated\necho end");
    // Kept for the box check at the end. Read as two corners, the box runs from 192 up to 768, a
    // height of 576, which is 0.75 * 768.
    std::string dump = game.readLineStartingWith("dump ");
    // Again the very next line, so host AppRated must not print an answer between the dump and the
    // echo.
    EXPECT_EQ(game.readLine(), "echo end");
    EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    // lines() also holds what the reads above passed over on their way to the dump, so these lines
    // can still be found after the run.
    EXPECT_TRUE(saw(game, "scene MainScreen"));
    EXPECT_TRUE(saw(game, "audio music kids_game_bgm.mp3 loop"));
    EXPECT_TRUE(saw(game, "host getScaleLevel"));
    EXPECT_TRUE(saw(game, "host-miss extiDialog"));
    // A call to a removed host method is written as host-miss in place of the host line, so only
    // one of the two may appear.
    EXPECT_FALSE(saw(game, "host extiDialog"));
    // The title layer has shrunk to three quarters of its height, about its top edge.
    EXPECT_NE(dump.find("\"name\":\"MainScreen\",\"x\":0,\"y\":0,\"box\":[0,192,1024,768]"), std::string::npos)
        << dump;
}

TEST_F(ProtocolTest, WithoutAnyContentEveryMissingFileIsNamedOnceAndThePlayGoesOn) {
    // The menus' walk with an empty content folder: every picture and sound is a
    // placeholder, and the taps (aimed at centres) still find their targets.
    const std::string empty = scratch + "/no-content";
    fs::create_directories(empty);
    GameProcess game({"--headless", "--script", std::string(SCRUB_SOURCE_DIR) + "/tests/plays/menus_tour.play",
                      "--content", empty, "--store", scratch + "/store"},
                     false);
    EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    // The scene names are kept in the order they were opened and compared as a whole list, so an
    // extra, skipped or repeated scene fails the test.
    std::vector<std::string> scenes, missing;
    for (const std::string& line : game.lines()) {
        if (line.rfind("scene ", 0) == 0) scenes.push_back(line.substr(6));
        if (line.find(" missing: \"") != std::string::npos) missing.push_back(line);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScreen", "MainScreen", "LevelScreen", "House", "LevelScreen",
                                                "ClubHouse", "LevelScreen", "MainScreen"}));
    EXPECT_FALSE(missing.empty());
    // Sorting puts equal lines side by side, where adjacent_find sees any repeat. It compares
    // whole lines, so a file reported twice in different words would slip through; the count by
    // file name below catches that for two files.
    std::vector<std::string> sorted = missing;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a missing file was named twice";
    for (const char* file : {"\"main-scrn-BG.jpg\"", "\"kids_game_bgm.mp3\""}) {
        EXPECT_EQ(std::count_if(missing.begin(), missing.end(),
                                [file](const std::string& line) { return line.find(file) != std::string::npos; }),
                  1)
            << file;
    }
}

TEST_F(ProtocolTest, StoreValuesSetBeforeLaunchAreKeptAcrossRuns) {
    {
        // The inner block ends the first process before the second opens the same store, so the
        // second run can know the value only from what was saved.
        GameProcess game(storeArgs());
        // The frame launches the game after the value is set, so the launch must not drop it. The
        // two blanks inside the value must survive both the line's parsing and the saving.
        game.send("store-set greeting hello  world\nframes 1\nstore-get greeting");
        EXPECT_EQ(game.readLineStartingWith("store-get "), "store-get greeting hello  world");
        EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    }
    GameProcess again(storeArgs());
    again.send("store-get greeting\nstore-get never-set");
    EXPECT_EQ(again.finish(), 0);
    EXPECT_TRUE(saw(again, "store-get greeting hello  world"));
    EXPECT_TRUE(saw(again, "store-get never-set <unset>"));
}

// No quit is sent; finish() ends the input and the exit code is still 0. A comment after a command
// is cut off along with the blank before it, leaving "echo a". No frame is asked for, so no launch
// log joins the output.
TEST_F(ProtocolTest, EndOfInputIsQuitAndCommentsAreSkipped) {
    GameProcess game(storeArgs());
    game.send("# nothing but notes\n\n   \necho a # after the text\n");
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.lines(), (std::vector<std::string>{"echo a"}));
}

TEST_F(ProtocolTest, AStoreThatCannotBeWrittenIsNotFatal) {
    // On Linux no directory can be made under /proc, so saving fails whatever rights the test runs
    // with. The value must still be answered within the run.
    GameProcess game({"--store", "/proc/scrubbleton-none/store"});
    game.send("store-set sound on\nstore-get sound");
    EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    EXPECT_TRUE(saw(game, "store-get sound on"));
}

TEST_F(ProtocolTest, ScriptFromAFile) {
    std::string script = scratch + "/play.txt";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // game opens the file.
    std::ofstream(script) << "echo from the file\nquit\necho not this\n";
    std::vector<std::string> args = {"--headless", "--script", script, "--content", GameProcess::contentDir()};
    args.insert(args.end(), {"--store", scratch + "/store"});
    GameProcess game(args, false);
    EXPECT_EQ(game.finish(), 0);
    EXPECT_EQ(game.lines(), (std::vector<std::string>{"echo from the file"}));

    // A script that cannot be opened gives exit code 1, apart from the 2 of a malformed line or a
    // wrong option, and the message names the file.
    GameProcess missing({"--headless", "--script", scratch + "/none.txt"}, false);
    EXPECT_EQ(missing.finish(), 1);
    EXPECT_NE(missing.errorOutput().find("none.txt"), std::string::npos);
}

TEST_F(ProtocolTest, CommandLineHelpAndMistakes) {
    GameProcess help({"--help"}, false);
    EXPECT_EQ(help.finish(), 0);
    std::string helpText;
    for (const std::string& line : help.lines()) helpText += line + "\n";
    // The codes are looked for with a blank on both sides, so a digit inside a longer number or at
    // the end of a line does not count.
    for (const char* mention : {"--headless", "--version", "exit codes: 0", " 1 ", " 2 "})
        EXPECT_NE(helpText.find(mention), std::string::npos) << mention << " not in\n" << helpText;

    GameProcess version({"--version"}, false);
    EXPECT_EQ(version.finish(), 0);
    // The two literals are joined by the compiler, so SCRUB_VERSION must be defined as a quoted
    // string.
    EXPECT_EQ(version.lines(), (std::vector<std::string>{"scrubbleton " SCRUB_VERSION}));

    GameProcess wrong({"--no-such-option"}, false);
    EXPECT_EQ(wrong.finish(), 2);
    EXPECT_NE(wrong.errorOutput().find("--no-such-option"), std::string::npos);
}

} // namespace
