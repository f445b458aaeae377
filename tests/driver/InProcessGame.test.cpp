// The game in this process (the frames benchmark's link) ends a run as the
// binary does: what it says, its exit code, and nothing after quit or a
// malformed line. Each script goes to both and they must agree.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/InProcessGame.h"

namespace {

using scrubtest::GameLink;
using scrubtest::GameProcess;
using scrubtest::InProcessGame;

struct RunCase {
    const char* what;
    const char* script;
    int exitCode;
};

const RunCase kRuns[] = {
    {"to the end of the input", "echo one\nstore-set k some value\nstore-get k\nframes 3\ndump\n", 0},
    {"quit leaves the rest unread", "echo one\nquit\necho two\n", 0},
    {"a malformed line stops the run", "echo one\njump 3\necho two\n", 2},
    {"a host command and its answer", "host-scale 0.9\nwait 2.2\nhost AppRated\nhost Nonesuch\necho after\n", 2},
    {"a scene opened straight away", "open-scene 14\nframes 2\ndump\n", 0},
};

class InProcessGameTest : public ::testing::Test {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

// The script sent line by line, then the run ended; the exit code.
int play(GameLink& game, const std::string& script) {
    size_t start = 0;
    while (start < script.size()) {
        size_t end = script.find('\n', start);
        game.send(script.substr(start, end - start));
        start = end + 1;
    }
    return game.finish();
}

TEST_F(InProcessGameTest, EndsEveryRunAsTheBinaryDoes) {
    int n = 0;
    for (const RunCase& c : kRuns) {
        const std::string store = scratch_ + "/" + std::to_string(++n);
        GameProcess binary({"--store", store + ".binary"});
        InProcessGame game({"--store", store + ".in-process"});
        ASSERT_TRUE(binary.started());
        ASSERT_TRUE(game.started());
        EXPECT_EQ(play(binary, c.script), c.exitCode) << c.what;
        EXPECT_EQ(play(game, c.script), c.exitCode) << c.what;
        EXPECT_EQ(game.lines(), binary.lines()) << c.what;
        EXPECT_EQ(game.errorOutput().empty(), c.exitCode == 0) << c.what << ": " << game.errorOutput();
    }
}

TEST_F(InProcessGameTest, OptionsThatDoNotParseStartNothing) {
    InProcessGame game({"--store"});
    EXPECT_FALSE(game.started());
    game.send("echo one");
    EXPECT_EQ(game.readLineStartingWith("echo"), "");
    EXPECT_EQ(game.finish(), -1);
    EXPECT_NE(game.errorOutput(), "");
}

} // namespace
