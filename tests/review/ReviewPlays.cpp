// The places played through for the review sheets (content/review_sheet.py): the
// same players as the play tests, on the real binary in a pipe, with a picture
// of the screen taken after every dump that shows the place changed (something
// came, went or was cleaned away), and one more at the end. Each picture is
// written beside its dump and a line of the index naming what changed, so the
// sheet can label it and the checks can read what was on the screen.
//
//   review_plays OUT_DIR [--gtest_filter=Every/Review.Play/Kitchen]

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/review/SceneWalks.h"
#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "tests/venues/cleaning/SceneDumpReader.h"

namespace {

std::string gOut;

using venuetest::DumpedNode;

// What a child sees of a scene, as a count of every picture shown: a node and
// its parents visible, not shrunk to nothing, not faded out.
using Shown = std::map<std::string, int>;

void collectShown(const DumpedNode& n, Shown& shown) {
    if (!n.visible || n.scaleX == 0 || n.scaleY == 0) return;
    if (n.type == "LayerColor") ++shown["(overlay)"];
    if (!n.image.empty() && n.opacity > 0) ++shown[n.image];
    for (const DumpedNode& c : n.children) collectShown(c, shown);
}

// "+came -went", the first few, for the picture's label.
std::string changes(const Shown& before, const Shown& after) {
    std::string text;
    int listed = 0;
    auto add = [&](char sign, const std::string& image) {
        if (listed++ < 4) text += std::string(text.empty() ? "" : " ") + sign + image;
    };
    for (const auto& [image, count] : after)
        if (auto it = before.find(image); it == before.end() || it->second < count) add('+', image);
    for (const auto& [image, count] : before)
        if (auto it = after.find(image); it == after.end() || it->second > count) add('-', image);
    if (listed > 4) text += " (" + std::to_string(listed - 4) + " more)";
    return text;
}

// Takes the pictures of one place's play as the game's lines go by.
class Photographer {
public:
    Photographer(scrubtest::GameLink& game, std::string scene, std::string folder)
        : game_(game), scene_(std::move(scene)), folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        index_.open(folder_ + "/shots.tsv");
        game_.watchLines([this](const std::string& line) { seen(line); });
    }
    ~Photographer() { game_.watchLines({}); }

    // A picture whatever changed, with its own label.
    void takeAnyway(const std::string& label) {
        forced_ = label;
        game_.send("dump");
        game_.readLineStartingWith("dump ");
    }
    int taken() const { return count_; }
    // Pictures at the stops asked for only, not after every change.
    void onlyWhenAsked() { onlyAsked_ = true; }

private:
    void seen(const std::string& line) {
        if (line.rfind("dump ", 0) != 0) return;
        venuetest::SceneDump d = venuetest::readSceneDump(line);
        if (!d.ok || (!scene_.empty() && d.scene != scene_)) return;
        if (onlyAsked_ && forced_.empty()) return;
        Shown shown;
        collectShown(d.tree, shown);
        if (forced_.empty() && count_ > 0 && shown == last_) return;
        std::string label = !forced_.empty() ? forced_ : count_ == 0 ? "as built" : changes(last_, shown);
        if (scene_.empty()) label = d.scene + ": " + label;
        forced_.clear();
        char name[32];
        std::snprintf(name, sizeof name, "%03d", count_++);
        game_.send("shot " + folder_ + "/" + name + ".png");
        std::ofstream(folder_ + "/" + name + ".json") << line.substr(5) << "\n";
        index_ << name << ".png\t" << double(d.frame) / 60 << "\t" << label << "\n" << std::flush;
        last_ = shown;
    }

    scrubtest::GameLink& game_;
    std::string scene_, folder_, forced_;
    std::ofstream index_;
    Shown last_;
    int count_ = 0;
    bool onlyAsked_ = false;
};

// A place and how to play it; the scenes that have nothing to clean are walked,
// with a picture at each stop only (`scene` "" takes pictures of any scene).
struct Place {
    std::string name;
    std::function<void(scrubtest::GameLink&, const venuetest::PlayHooks&)> play;
    std::function<void(scrubtest::GameLink&, const reviewwalks::Moment&)> walk = {};
    std::string scene = name;
};
void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

std::vector<Place> places() {
    std::vector<Place> all = {
        {"AiroPlane", venuetest::playAiroPlane},
        {"BathRoom", venuetest::playBathRoom},
        {"Kitchen", venuetest::playKitchen},
        {"Garage", venuetest::playGarage},
    };
    all.push_back({"Menus", {}, reviewwalks::walkMenus, ""});
    all.push_back({"BathRoomDecoration", {}, reviewwalks::walkBathRoomDecoration});
    all.push_back({"CarDecoration", {}, reviewwalks::walkCarDecoration});
    for (const venuetest::TablePlace& t : venuetest::tablePlaces())
        all.push_back({t.name, [&t](scrubtest::GameLink& game, const venuetest::PlayHooks& hooks) {
                           venuetest::playTablePlace(game, t, hooks);
                       }});
    return all;
}

class Review : public ::testing::TestWithParam<Place> {};

TEST_P(Review, Play) {
    const Place& place = GetParam();
    const std::string scratch = scrubtest::GameProcess::scratchDir();
    {
        scrubtest::GameProcess game({"--store", scratch + "/store"});
        Photographer camera(game, place.scene, gOut + "/" + place.name);
        if (place.walk) {
            camera.onlyWhenAsked();
            place.walk(game, [&](const std::string& label) { camera.takeAnyway(label); });
            // The last picture is written before the game is told to end.
            game.send("echo walked");
            game.readLineStartingWith("echo walked");
        } else {
            venuetest::PlayHooks hooks;
            hooks.beforeLeaving = [&] { camera.takeAnyway("at the end"); };
            place.play(game, hooks);
        }
        EXPECT_GT(camera.taken(), 2) << "hardly any pictures of " << place.name;
    }
    std::filesystem::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(Every, Review, ::testing::ValuesIn(places()),
                         [](const auto& place) { return place.param.name; });

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: review_plays OUT_DIR [--gtest_filter=Every/Review.Play/PLACE]\n");
        return 2;
    }
    gOut = argv[1];
    return RUN_ALL_TESTS();
}
