// The aeroplane played in the real game through the headless driver, from the
// venue map to the last crack, with the banner shrinking the layer first: every
// button out of turn is tried and refused, each phase is cleared by aiming at
// what the last dump shows, and the wet and dry boundaries, the stopwatch and
// the quiet end are read off the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/PlacePlayers.h"

namespace {

using scrubtest::GameProcess;

class AiroPlanePlayTest : public ::testing::Test {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

TEST_F(AiroPlanePlayTest, FromTheMapToTheLastCrack) {
    GameProcess game({"--store", scratch_ + "/store"});
    venuetest::playAiroPlane(game);
}

} // namespace
