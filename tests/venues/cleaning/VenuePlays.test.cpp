// Every table place played in the real game through the headless driver, from the
// title screen to its celebration (the player is TablePlacePlayer.cpp).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/PlacePlayers.h"

namespace {

using scrubtest::GameProcess;
using venuetest::TablePlace;

class VenuePlayTest : public ::testing::TestWithParam<TablePlace> {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string scratch_;
};

TEST_P(VenuePlayTest, FromTheTitleScreenToTheCelebration) {
    GameProcess game({"--store", scratch_ + "/store"});
    venuetest::playTablePlace(game, GetParam());
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, VenuePlayTest, ::testing::ValuesIn(venuetest::tablePlaces()),
                         [](const auto& place) { return std::string(place.param.name); });

} // namespace
