// The web page's drawing into memory (PixelRenderer) gives the window's software
// pictures: the game's own scenes drawn by both at the same moment, pixel by pixel.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/sdl/SoftwareShot.h"
#include "engine/backend/web/PixelRenderer.h"
#include "engine/director/Director.h"
#include "engine/render/SceneRenderer.h"
#include "tests/support/InProcessGame.h"
#include "tests/support/PictureCompare.h"

namespace scrubtest {
namespace {

eng::Color4B colourOf(uint32_t p) {
    return eng::Color4B{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255};
}

struct Moment {
    const char* name;
    const char* script;  // from the start of the game
};

TEST(PixelRendererTest, TheGamesScenesComeOutAsTheWindowDrawsThem) {
    // Each moment follows the one before in the same run.
    const std::vector<Moment> moments = {
        {"the splash", "wait 1\n"},
        {"the title", "wait 3.5\n"},
        {"the title's exit dialog", "key 6\nwait 0.5\n"},
        {"the title again", "key 6\nwait 0.5\n"},
        {"the map zooming out", "down 610 238\nup 610 238\nwait 0.4\n"},
        {"the map at rest", "wait 3\n"},
        // Drawn again the same way: see-through pictures stretched or faded now come
        // from copies prepared in that size and look, in both.
        {"the map at rest, drawn again", "frames 1\n"},
    };
    const std::string store = testing::TempDir() + "pixel-renderer.store";
    std::remove(store.c_str());
    InProcessGame game({"--store", store});
    eng::SoftwareCanvas window(1024, 768);
    eng::PixelRenderer page(1024, 768);
    eng::SceneRenderer pageScene(page);
    for (const Moment& m : moments) {
        game.send(m.script);
        eng::Director& director = *eng::Director::getInstance();
        window.drawFrame(director);
        pageScene.renderFrame(director);
        // A frame of the scene, not an empty one: its pixels are of many colours.
        std::set<uint32_t> colours;
        for (int y = 0; y < 768; y += 5)
            for (int x = 0; x < 1024; x += 5) colours.insert(page.pixel(x, y) & 0xFFFFFFu);
        EXPECT_GT(colours.size(), 20u) << m.name;
        int far = 0, largest = 0;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                int d = channelDistance(window.pixel(x, y), colourOf(page.pixel(x, y)));
                largest = std::max(largest, d);
                far += d > 2;
            }
        // Rounding: a stretched or turned picture's edge may fall a pixel apart.
        EXPECT_LE(far, 1024 * 768 / 500) << m.name << ": pixels apart, the largest by " << largest;
    }
    game.finish();
}

} // namespace
} // namespace scrubtest
