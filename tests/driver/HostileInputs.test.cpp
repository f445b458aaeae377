// The real game binary driven headless with the inputs an attacker of its files,
// its store and its host would choose: it starts, says what it refused, and plays on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/GameProcess.h"

namespace {

using scrubtest::GameProcess;
namespace fs = std::filesystem;

class HostileInputsTest : public ::testing::Test {
protected:
    void SetUp() override { scratch = GameProcess::scratchDir(); }
    void TearDown() override { fs::remove_all(scratch); }

    static bool saw(const GameProcess& game, const std::string& part) {
        const auto& lines = game.lines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
    }

    std::string scratch;
};

TEST_F(HostileInputsTest, TheStartCounterStopsAtTheTopOfItsRange) {
    const std::pair<const char*, const char*> cases[] = {
        {"2147483646", "2147483647"},
        {"2147483647", "2147483647"},
        {"99999999999", "2147483647"},
        {"-2147483648", "-2147483647"},
        {"41", "42"},
    };
    for (const auto& [stored, after] : cases) {
        SCOPED_TRACE(stored);
        GameProcess game({"--store", scratch + "/store-" + stored});
        game.send(std::string("store-set gameCounter ") + stored + "\nframes 1\nstore-get gameCounter");
        EXPECT_EQ(game.readLineStartingWith("store-get "), std::string("store-get gameCounter ") + after);
        EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    }
}

TEST_F(HostileInputsTest, AFifoAtTheStorePathIsSetAsideAndTheGameStarts) {
    const std::string store = scratch + "/store";
    ASSERT_EQ(::mkfifo(store.c_str(), 0600), 0);
    GameProcess game({"--store", store});
    game.send("wait 2.5\nstore-get gameCounter");
    EXPECT_EQ(game.readLineStartingWith("store-get ", 20), "store-get gameCounter 1");
    EXPECT_EQ(game.finish(20), 0) << game.errorOutput();
    EXPECT_TRUE(saw(game, "scene MainScreen"));
    EXPECT_TRUE(saw(game, "is damaged (it is not a regular file)"));
    // The next start finds the fresh file the first one wrote.
    GameProcess again({"--store", store});
    again.send("frames 1\nstore-get gameCounter");
    EXPECT_EQ(again.readLineStartingWith("store-get "), "store-get gameCounter 2");
    EXPECT_EQ(again.finish(), 0);
}

TEST_F(HostileInputsTest, ABannerFactorThatWouldHideThePlayButtonIsIgnored) {
    for (const char* factor : {"2", "1e30", "1e-30", "1e300"}) {
        SCOPED_TRACE(factor);
        GameProcess game({"--store", scratch + "/store-" + factor});
        // On the title screen, then play, which a factor above 1 would push off the top.
        game.send(std::string("host-scale ") + factor + "\nwait 4\ndown 612 234\nup 612 234\nframes 2\necho end");
        EXPECT_EQ(game.readLineStartingWith("echo end"), "echo end");
        EXPECT_EQ(game.finish(), 0) << game.errorOutput();
        EXPECT_TRUE(saw(game, "scene LevelScreen"));
        // The bridge already drops an answer that is not a finite number.
        EXPECT_TRUE(saw(game, "ignoring unusable banner factor") || saw(game, "getScaleLevel returned inf; ignored"));
    }
}

TEST_F(HostileInputsTest, TinyCoordinatesAreTouchesAndControlBytesAreNotEchoedRaw) {
    GameProcess game({"--store", scratch + "/store"});
    game.send("down 5e-324 1e-310\nup 5e-324 1e-310\necho still here\nbogus \x1B[2J\x07");
    EXPECT_EQ(game.finish(), 2);
    EXPECT_TRUE(saw(game, "echo still here"));
    ASSERT_FALSE(game.lines().empty());
    EXPECT_EQ(game.lines().back(), "error: line 4 \"bogus \\x1B[2J\\x07\": unknown command bogus");
    EXPECT_EQ(game.errorOutput().find('\x1B'), std::string::npos);
}

} // namespace
