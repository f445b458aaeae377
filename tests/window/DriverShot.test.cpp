// The driver's `shot` through the game binary: the PNG shows the frame a player
// would see in the window, at the frame size the run was given.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "tests/support/GameProcess.h"

namespace {

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    SDL_Color at(int x, int y) const {
        Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
        return SDL_Color{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
};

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
        Picture shot(shootTitleScreen(size));
        ASSERT_NE(shot.surface, nullptr) << IMG_GetError();
        EXPECT_EQ(shot.surface->w, w);
        EXPECT_EQ(shot.surface->h, h);
        // The design space is stretched onto the picture: design (x, y) is pixel (x * w / 1024, (768 - y) * h / 768).
        auto pixel = [&](float x, float y) { return shot.at(int(x * float(w) / 1024), int((768 - y) * float(h) / 768)); };
        // The play button (design 497..727 x 169..299) is green on its left side, away from its white arrow.
        SDL_Color play = pixel(530, 234);
        EXPECT_GT(play.g, play.r + 40);
        EXPECT_GT(play.g, play.b + 40);
        // The sky above the rainbow is blue.
        SDL_Color sky = pixel(512, 760);
        EXPECT_GT(sky.b, sky.r + 60);
    }
}

} // namespace
