// The kitchen played in the real game through the headless driver: from the
// title screen through the map and the house to the kitchen, the four tools of
// the room, the sink, the cooker hood and the oven, to one celebration. The
// banner shrinks the layer to 0.9 of its height first, so every touch also
// shows that the finger meets what it sees. Each touch is aimed at what the
// last dump shows; the waits of the place are checked in virtual time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/PlacePlayers.h"

namespace {

using scrubtest::GameProcess;

class KitchenPlayTest : public ::testing::Test {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

TEST_F(KitchenPlayTest, FromTheHouseToTheCelebration) {
    GameProcess game({"--store", scratch_ + "/store"});
    venuetest::playKitchen(game);
}

} // namespace
