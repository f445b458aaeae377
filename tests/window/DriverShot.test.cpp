// The driver's `shot` through the game binary: the PNG shows the frame a player
// would see in the window, at the frame size the run was given.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "tests/support/GameProcess.h"
#include "tests/support/PictureFile.h"

namespace {

// The title screen a few seconds in, shot at the given frame size.
std::string shootTitleScreen(const std::string& windowSize) {
    std::string dir = scrubtest::GameProcess::scratchDir();
    std::string path = dir + "/title-" + windowSize + ".png";
    scrubtest::GameProcess game({"--store", dir + "/store", "--window", windowSize});
    game.send("wait 5");
    game.send("shot " + path);
    game.send("echo shot");
    EXPECT_EQ(game.readLineStartingWith("echo shot"), "echo shot");
    EXPECT_EQ(game.finish(), 0) << game.errorOutput();
    return path;
}

TEST(DriverShotTest, TitleScreenShowsItsPlayButtonAndSkyWhereTheyAre) {
    for (auto [size, w, h] : {std::tuple{"1024x768", 1024, 768}, std::tuple{"512x384", 512, 384}}) {
        SCOPED_TRACE(size);
        scrubtest::PictureFile shot(shootTitleScreen(size));
        ASSERT_TRUE(shot.isRead()) << shot.error;
        EXPECT_EQ(shot.width, w);
        EXPECT_EQ(shot.height, h);
        // The design space is stretched onto the picture: design (x, y) is pixel (x * w / 1024, (768 - y) * h / 768).
        auto place = [&](float x, float y) {
            return std::pair{int(x * float(w) / 1024), int((768 - y) * float(h) / 768)};
        };
        // The play button (design 497..727 x 169..299) is green on its left side, away from its white arrow.
        auto [px, py] = place(530, 234);
        EXPECT_GT(shot.green(px, py), shot.red(px, py) + 40);
        EXPECT_GT(shot.green(px, py), shot.blue(px, py) + 40);
        // The sky above the rainbow is blue.
        auto [sx, sy] = place(512, 760);
        EXPECT_GT(shot.blue(sx, sy), shot.red(sx, sy) + 60);
    }
}

} // namespace
