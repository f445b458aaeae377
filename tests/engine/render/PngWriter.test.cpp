// The PNG writer behind the driver's shots: what it writes, the game's own
// decoder reads back pixel for pixel, at any size and row pitch; a file that
// cannot be written is refused with the path and the reason.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/render/PngWriter.h"

namespace scrubtest {
namespace {

namespace fs = std::filesystem;

class PngWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("scrub-pngwriter-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// Every pixel different from its neighbours in every channel; see-through ones
// (alpha from 0 up) on every fifth pixel unless the picture is opaque.
uint32_t pixelAt(int x, int y, bool opaque) {
    uint32_t alpha = opaque || (x + 2 * y) % 5 != 0 ? 0xFF : uint32_t(x * 11 + y * 3) & 0xFF;
    uint32_t r = uint32_t(x * 13 + y * 29) & 0xFF, g = uint32_t(x * 7 + y * 71 + 5) & 0xFF,
             b = uint32_t(x * y + 101) & 0xFF;
    return alpha << 24 | r << 16 | g << 8 | b;
}

TEST_F(PngWriterTest, WhatIsWrittenDecodesToTheSamePixels) {
    struct Case {
        int width, height;
        int pitchPixels;  // row length in memory, at least width
        bool opaque;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, true},       {1, 1, 1, false},     {3, 7, 3, true},     {7, 3, 9, false},
        {257, 5, 257, true},   {5, 257, 8, false},   {1, 300, 1, false},  {300, 1, 301, true},
        {1024, 768, 1024, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " pitch " +
                     std::to_string(c.pitchPixels) + (c.opaque ? " opaque" : " see-through"));
        // Pixels past the width of a row are garbage that must not reach the file.
        std::vector<uint32_t> pixels(size_t(c.pitchPixels) * size_t(c.height), 0x12345678u);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) pixels[size_t(y) * size_t(c.pitchPixels) + size_t(x)] = pixelAt(x, y, c.opaque);
        const std::string file = path("picture.png");
        std::string error;
        ASSERT_TRUE(eng::writePng(file, pixels.data(), c.width, c.height, c.pitchPixels * 4, error)) << error;

        eng::PictureDecoder decoder(file);
        ASSERT_TRUE(decoder.isOpen()) << decoder.error();
        EXPECT_EQ(decoder.width(), c.width);
        EXPECT_EQ(decoder.height(), c.height);
        // An opaque picture is stored without an alpha channel at all.
        EXPECT_EQ(decoder.maySeeThrough(), !c.opaque);
        std::vector<uint32_t> back(size_t(c.width) * size_t(c.height));
        ASSERT_TRUE(decoder.decodeInto(back.data(), c.width * 4)) << decoder.error();
        int wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                if (back[size_t(y) * size_t(c.width) + size_t(x)] != pixelAt(x, y, c.opaque) && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                                  << back[size_t(y) * size_t(c.width) + size_t(x)] << ", not " << pixelAt(x, y, c.opaque);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(PngWriterTest, AFileThatCannotBeWrittenIsRefusedWithThePathAndTheReason) {
    std::vector<uint32_t> pixels(64 * 64, 0xFF336699u);
    fs::create_directories(folder_ / "a-folder");
    struct Case {
        const char* name;
        std::string path;
        int width, height;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"no such folder", path("no-such-folder/shot.png"), 64, 64, "No such file or directory"},
        {"a folder in the way", path("a-folder"), 64, 64, "Is a directory"},
        // Opens, then every write fails: the disk is full.
        {"a full disk", "/dev/full", 64, 64, "No space left on device"},
        {"no pixels at all", path("empty.png"), 0, 64, "0x64 pixels is not a picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == "/dev/full" && !fs::exists(c.path)) continue;  // not every system has one
        std::string error;
        EXPECT_FALSE(eng::writePng(c.path, pixels.data(), c.width, c.height, 64 * 4, error));
        EXPECT_NE(error.find("cannot write the picture " + c.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::exists("/dev/full") == fs::is_character_file("/dev/full")) << "a failed write removed a device";
    EXPECT_FALSE(fs::exists(path("empty.png")));
}

TEST_F(PngWriterTest, AHalfWrittenFileIsNotLeftBehind) {
    // Files of this process may grow to 200 bytes only, for the length of the write:
    // the header goes out, the rows are refused ("File too large").
    std::vector<uint32_t> pixels(256 * 256);
    for (int i = 0; i < 256 * 256; ++i) pixels[size_t(i)] = pixelAt(i % 256, i / 256, true);
    const std::string file = path("half.png");
    std::string error;
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 200;
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = eng::writePng(file, pixels.data(), 256, 256, 256 * 4, error);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace scrubtest
