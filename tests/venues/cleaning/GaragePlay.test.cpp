// The car wash played in the real game through the headless driver, from the
// title screen over the map to the celebration and the next arrow, with the
// host's banner shrinking the scene first: every touch is aimed at what the
// dump shows on the screen, so a finger that misses what it sees fails here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/PlacePlayers.h"

namespace {

using scrubtest::GameProcess;

class GaragePlayTest : public ::testing::Test {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

TEST_F(GaragePlayTest, FromTheMapToTheCelebrationAndTheNextArrow) {
    GameProcess game({"--store", scratch_ + "/store"});
    venuetest::playGarage(game);
}

} // namespace
