// The aeroplane, the bathroom, the kitchen and the garage played in the real
// game, the binary driven through its pipe, from the start of the game to each
// place's end (the players in *Player.cpp make every touch and every check).
// Then each play once more in this process, as the frames benchmark runs it: it
// must say, line for line, what the binary said, and say it again on a second
// run in the same process, so that what the benchmark times is the play the
// tests check.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/support/InProcessGame.h"
#include "tests/venues/cleaning/PlacePlayers.h"

namespace {

using scrubtest::GameLink;
using scrubtest::GameProcess;
using scrubtest::InProcessGame;

struct PlayCase {
    const char* name;
    void (*play)(GameLink&, const venuetest::PlayHooks&);
};

class SpecialPlayTest : public ::testing::TestWithParam<PlayCase> {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

// What a run said, less the full-screen ad requests: the completion view asks
// for one on a draw from the system's non-deterministic source.
std::vector<std::string> saidBy(const GameLink& game) {
    std::vector<std::string> said;
    for (const std::string& line : game.lines())
        if (line != "host showFullAd") said.push_back(line);
    return said;
}

// The first line where two runs differ, or "" when they agree throughout.
std::string firstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "<end>", right = i < b.size() ? b[i] : "<end>";
        if (left != right)
            return "line " + std::to_string(i + 1) + ": \"" + left.substr(0, 300) + "\" against \"" +
                   right.substr(0, 300) + "\"";
    }
    return "";
}

TEST_P(SpecialPlayTest, FromTheStartOfTheGameToTheEndThroughThePipe) {
    GameProcess game({"--store", scratch_ + "/store"});
    GetParam().play(game, {});
}

TEST_P(SpecialPlayTest, InProcessSaysWhatTheBinarySaysRunAfterRun) {
    const PlayCase& c = GetParam();
    GameProcess binary({"--store", scratch_ + "/binary.store"});
    c.play(binary, {});
    ASSERT_FALSE(HasFailure()) << "the play through the pipe failed already";
    for (int run = 1; run <= 2; ++run) {
        InProcessGame game({"--store", scratch_ + "/in-process-" + std::to_string(run) + ".store"});
        int endsMarked = 0, leavesMarked = 0;
        c.play(game, {[&] { ++endsMarked; }, [&] { ++leavesMarked; }});
        EXPECT_EQ(endsMarked, 1) << "run " << run;
        EXPECT_EQ(leavesMarked, 1) << "run " << run;
        EXPECT_EQ(firstDifference(saidBy(binary), saidBy(game)), "") << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(SpecialPlaces, SpecialPlayTest,
                         ::testing::Values(PlayCase{"AiroPlane", venuetest::playAiroPlane},
                                           PlayCase{"BathRoom", venuetest::playBathRoom},
                                           PlayCase{"Kitchen", venuetest::playKitchen},
                                           PlayCase{"Garage", venuetest::playGarage}),
                         [](const ::testing::TestParamInfo<PlayCase>& place) { return place.param.name; });

} // namespace
