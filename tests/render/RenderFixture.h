/*
 * Gives each drawing test a content root of its own in the temp directory, so that pictures and
 * texts written there are found by name through the engine's usual lookups. SetUp remembers the
 * root in use and TearDown puts it back, with cached fonts dropped on both sides so that none
 * outlives its test. A test writes its files first, then builds a scene from their names, draws it
 * and compares pixels with EXPECT_COLOR.
 */
#pragma once
// Scenes drawn into a software canvas: small pictures written into a fresh
// content folder, and helpers that read back the colour of a design point.

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/backend/sdl/SoftwareShot.h"
#include "engine/backend/sdl/TextTexture.h"
#include "engine/render/PngWriter.h"
#include "tests/support/PictureFile.h"
#include "engine/scene/BitmapFont.h"
#include "tests/support/EngineTest.h"

namespace scrubtest {

// Alpha is left out of the comparison. The tolerance holds for each channel alone, so a blend
// worked out as 127.5 matches whether it was rounded up or down.
inline bool sameColor(eng::Color4B a, eng::Color4B b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(eng::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// On a failure `actual` is evaluated a second time for the message, so it must have no side
// effects. A colour written with braces needs parentheses around it, or its commas split it into
// several macro arguments.
#define EXPECT_COLOR(actual, expected) \
    EXPECT_TRUE(::scrubtest::sameColor((actual), (expected))) \
        << "got " << ::scrubtest::describe(actual) << ", want " << ::scrubtest::describe(expected)

inline constexpr eng::Color4B kBlack{0, 0, 0, 255};
inline constexpr eng::Color4B kWhite{255, 255, 255, 255};
inline constexpr eng::Color4B kRed{255, 0, 0, 255};
inline constexpr eng::Color4B kGreen{0, 255, 0, 255};
inline constexpr eng::Color4B kBlue{0, 0, 255, 255};

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and test name keep tests running side by side out of each other's files;
        // a folder left under the same name is emptied first.
        folder_ = std::filesystem::temp_directory_path() /
                  ("scrub-render-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        previousRoot_ = eng::FileUtils::getInstance().getContentRoot();
        eng::FileUtils::getInstance().setContentRoot(folder_.string());
        eng::BitmapFont::clearCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::TextTextureCache::getInstance().clear();
        eng::BitmapFont::clearCache();
        eng::FileUtils::getInstance().setContentRoot(previousRoot_);
        std::filesystem::remove_all(folder_);
    }

    // Writes a width x height PNG whose pixel (x, y) (origin top left) is colour(x, y).
    void writePicture(const std::string& name, int width, int height,
                      const std::function<eng::Color4B(int, int)>& colour) {
        std::vector<uint32_t> pixels(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                eng::Color4B c = colour(x, y);
                // Packed as 0xAARRGGBB, so opaque red is 0xFFFF0000; rows follow one another
                // without padding, hence the stride of width * 4 bytes.
                pixels[size_t(y) * size_t(width) + size_t(x)] =
                    uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
            }
        std::string error;
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(eng::writePng((folder_ / name).string(), pixels.data(), width, height, width * 4, error)) << error;
    }
    void writePicture(const std::string& name, int width, int height, eng::Color4B colour) {
        writePicture(name, width, height, [colour](int, int) { return colour; });
    }
    void writeText(const std::string& name, const std::string& text) {
        // The unnamed stream closes at the end of the statement, so the text is on disk before the
        // engine can look for it.
        std::ofstream(folder_ / name) << text;
    }

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::string previousRoot_;
};

} // namespace scrubtest
