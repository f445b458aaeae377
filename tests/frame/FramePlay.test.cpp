// The frame in the real game, played through the headless driver: the main
// screen's panel turns sound off, the venue map keeps it off and shrinks for the
// banner, and the back key leaves the map through the host's dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/Recording.h"

namespace {

std::vector<std::string> play(const std::string& script) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("scrub-frame-play-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    std::string command = std::string("'") + SCRUB_GAME_BINARY + "' --headless --script '" +
                          (dir / "script.txt").string() + "' --store '" + (dir / "store").string() +
                          "' --content '" + SCRUB_CONTENT_DIR + "' 2>/dev/null";
    std::vector<std::string> lines;
    if (FILE* out = popen(command.c_str(), "r")) {
        scrubtest::Recording recording;
        char buffer[1 << 16];
        while (fgets(buffer, sizeof buffer, out)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            recording.line(line);
            lines.push_back(line);
        }
        pclose(out);
    }
    fs::remove_all(dir);
    return lines;
}

// The lines after `echo from` and before `echo to`.
std::vector<std::string> between(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& to) {
    auto begin = std::find(lines.begin(), lines.end(), "echo " + from);
    auto end = std::find(lines.begin(), lines.end(), "echo " + to);
    if (begin == lines.end() || end == lines.end() || end < begin) return {};
    return {begin + 1, end};
}

int count(const std::vector<std::string>& lines, const std::string& line) {
    return int(std::count(lines.begin(), lines.end(), line));
}

TEST(FramePlay, SoundOffCarriesOverBannerShrinksAndBackLeavesTheMap) {
    const std::vector<std::string> lines = play(
        "wait 2.5\n"
        "echo main\n"
        "wait 1.2\n"          // the main screen's panel has fanned out downwards, its lock is over
        "down 50 500\n"       // the sound button, two steps below the settings button
        "up 50 500\n"
        "frames 2\n"
        "echo map\n"
        "down 612 234\n"      // play
        "up 612 234\n"
        "host-scale 0.9\n"
        "wait 1.5\n"
        "dump\n"
        "echo back\n"
        "key 6\n"
        "frames 1\n"
        "host KeybackCalled\n"
        "frames 3\n"
        "echo done\n");
    ASSERT_FALSE(lines.empty()) << "the game did not run";

    auto atMain = between(lines, "main", "map");
    EXPECT_EQ(count(atMain, "audio effects-volume 0"), 1);
    EXPECT_EQ(count(atMain, "audio music-volume 0"), 1);

    auto atMap = between(lines, "map", "back");
    EXPECT_EQ(count(atMap, "scene LevelScreen"), 1);
    EXPECT_EQ(count(atMap, "audio effects-volume 0"), 1) << "the map's panel keeps sound off";
    EXPECT_EQ(count(atMap, "audio music-resume"), 0);
    auto dump = std::find_if(atMap.begin(), atMap.end(), [](const std::string& l) { return l.rfind("dump ", 0) == 0; });
    ASSERT_NE(dump, atMap.end());
    size_t layer = dump->find("\"name\":\"LevelScreen\"");
    ASSERT_NE(layer, std::string::npos);
    size_t scaleY = dump->find("\"scaleY\":", layer);
    ASSERT_NE(scaleY, std::string::npos);
    EXPECT_EQ(dump->substr(scaleY, 13), "\"scaleY\":0.9,");

    auto leaving = between(lines, "back", "done");
    EXPECT_EQ(count(leaving, "host keybackNativeAdDialog"), 2);
    EXPECT_EQ(count(leaving, "scene MainScreen"), 1);
}

} // namespace
