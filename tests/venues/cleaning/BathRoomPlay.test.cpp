// The bathroom played in the real game through the headless driver, from the
// House hub to the celebration and on through the next arrow, with the banner
// shrinking the layer to 0.9 first. Every touch is aimed at what the last dump
// shows, so each also checks that the finger meets what the child sees.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/PlacePlayers.h"

namespace {

using scrubtest::GameProcess;

class BathRoomPlayTest : public ::testing::Test {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

TEST_F(BathRoomPlayTest, FromTheHouseThroughEveryCloseUpToTheNextArrow) {
    GameProcess game({"--store", scratch_ + "/store"});
    venuetest::playBathRoom(game);
}

} // namespace
