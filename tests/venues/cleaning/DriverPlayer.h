#pragma once
// The game seen through its dumps: a player that decides each touch from the
// last dump, for the plays of the places through the headless driver (the
// binary in a pipe for the tests, the same wiring in process for a benchmark).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/GameLink.h"
#include "tests/venues/cleaning/SceneDumpReader.h"

namespace venuetest {

// The place's own layer in a dump (its name is the class name).
inline const DumpedNode* placeLayer(const SceneDump& d, const std::string& name) {
    return d.tree.find([&](const DumpedNode& n) { return n.type == "Layer" && n.name == name; });
}

inline const DumpedNode* childWithImage(const DumpedNode& layer, const std::string& image) {
    auto found = layer.childrenWhere([&](const DumpedNode& n) { return n.image == image; });
    return found.empty() ? nullptr : found.front();
}

// A menu item of the running scene (the map's places, a hub's doors), found by
// picture and, when not -1, by tag.
inline const DumpedNode* menuItem(const SceneDump& d, const std::string& image, int tag = -1) {
    return d.tree.find([&](const DumpedNode& n) {
        return n.type == "MenuItem" && n.image == image && (tag < 0 || n.tag == tag);
    });
}

inline bool near(float a, float b) { return std::fabs(a - b) < 0.05f; }

class DriverPlayer {
public:
    explicit DriverPlayer(scrubtest::GameLink& game) : game_(game) {}
    scrubtest::GameLink& game() { return game_; }

    SceneDump dump() {
        game_.send("dump");
        SceneDump d = readSceneDump(game_.readLineStartingWith("dump "));
        EXPECT_TRUE(d.ok) << d.error;
        return d;
    }
    // A fresh dump, kept as the last one; the place's own layer `layer` in it
    // (nullptr when another scene runs).
    const DumpedNode* lookAt(const std::string& layer) {
        last_ = dump();
        return placeLayer(last_, layer);
    }
    const SceneDump& lastDump() const { return last_; }

    void send(const std::string& lines) { game_.send(lines); }
    void down(float x, float y) { send(touch("down", x, y)); }
    void move(float x, float y) { send(touch("move", x, y)); }
    void up(float x, float y) { send(touch("up", x, y)); }
    // `count` moves to (x, y), sent as one block.
    void moves(int count, float x, float y) {
        std::string block;
        for (int i = 0; i < count; ++i) block += touch("move", x, y) + (i + 1 < count ? "\n" : "");
        send(block);
    }
    void tapAt(float x, float y) {
        down(x, y);
        up(x, y);
        send("frames 1");
    }
    void tap(const DumpedNode& n) { tapAt(n.midX(), n.midY()); }
    // Reads on until the game reports this scene; false when it never comes.
    bool reach(const std::string& scene) { return game_.reachScene(scene); }
    int linesSaying(const std::string& line) const { return game_.linesSaying(line); }
    // From the start of the game through the title screen's play button to the
    // venue map, zoomed out and ready for a tap (a fatal failure when not).
    void walkToMap() {
        send("wait 2.1");
        ASSERT_TRUE(reach("MainScreen"));
        send("wait 0.6");
        SceneDump d = dump();
        const DumpedNode* play = d.tree.find([](const DumpedNode& n) { return n.image == "play-btn.png"; });
        ASSERT_NE(play, nullptr);
        tap(*play);
        ASSERT_TRUE(reach("LevelScreen"));
        send("wait 2.5");  // the map has zoomed out
    }

    static std::string touch(const char* what, float x, float y) {
        return std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
    }

private:
    scrubtest::GameLink& game_;
    SceneDump last_;
};

} // namespace venuetest
