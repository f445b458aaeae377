// The built content pack loads through the engine's own readers: every particle
// description and the bitmap font parse, their pictures are in the pack, and the
// descriptions have the looks their scenes rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/BitmapFont.h"
#include "tests/support/ReadFile.h"

namespace {

namespace fs = std::filesystem;
using scrubtest::readFile;

const fs::path kPack = SCRUB_CONTENT_DIR;

// Looks at the top level of the pack only, and the extension includes its dot and is
// case-sensitive. Directory order is unspecified, so the sort keeps test output the same from run
// to run.
std::vector<fs::path> packFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kPack))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// A failed parse is recorded as a test failure but still returns null, so callers must check the
// pointer before using it.
std::unique_ptr<eng::ParticleConfig> loadDescription(const std::string& name) {
    std::string error;
    auto config = eng::parseParticleConfig(readFile(kPack / name), &error);
    EXPECT_TRUE(config) << name << ": " << error;
    return config;
}

TEST(PackLoads, EveryParticleDescriptionParsesAndItsPictureIsInThePack) {
    const std::vector<fs::path> descriptions = packFiles(".plist");
    // With no files the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(descriptions.empty()) << "no descriptions in " << kPack;
    for (const fs::path& path : descriptions) {
        SCOPED_TRACE(path.filename().string());
        std::string error;
        auto config = eng::parseParticleConfig(readFile(path), &error);
        ASSERT_TRUE(config) << error;
        EXPECT_GT(config->maxParticles, 0);
        EXPECT_LE(config->maxParticles, eng::kMaxParticlesLimit);
        EXPECT_GT(config->life, 0);
        // An empty name would join to the pack directory itself, so it is ruled out before the
        // path is tested.
        ASSERT_FALSE(config->textureFileName.empty());
        EXPECT_TRUE(fs::is_regular_file(kPack / config->textureFileName)) << config->textureFileName;
    }
}

TEST(PackLoads, BurstsEndAndTheCelebrationOutdoesTheToolSparkle) {
    auto sparkle = loadDescription("toolComplete.plist");
    auto celebration = loadDescription("PhaseCompleteParticle.plist");
    ASSERT_TRUE(sparkle && celebration);
    EXPECT_GT(sparkle->duration, 0);
    EXPECT_LE(sparkle->duration, 1.0f);  // a short twinkle, over before the next patch
    // A burst needs a positive duration to end; the balloons below use -1 instead.
    EXPECT_GT(celebration->duration, 0);
    EXPECT_GT(celebration->maxParticles, sparkle->maxParticles);
    EXPECT_GT(celebration->speed, sparkle->speed);
}

TEST(PackLoads, BalloonsRiseForever) {
    for (const char* name : {"ballon_Red.plist", "ballon_Green.plist", "ballon_Purple.plist", "ballon_Blue.plist"}) {
        SCOPED_TRACE(name);
        auto balloons = loadDescription(name);
        ASSERT_TRUE(balloons);
        EXPECT_EQ(balloons->duration, -1);
        // The tolerance is the description's own spread plus 10 degrees: with a variance of 15,
        // base angles from 65 to 115 pass.
        EXPECT_NEAR(balloons->angle, 90, balloons->angleVariance + 10);  // upwards
        EXPECT_GT(balloons->speed, 0);
        EXPECT_GE(balloons->gravity.y, 0);  // nothing pulls them back down
    }
}

TEST(PackLoads, TheCounterFontHasDigitsAndLettersInsideItsPage) {
    std::string error;
    const fs::path fnt = kPack / "game_level_text.fnt";
    auto font = eng::BitmapFont::parse(readFile(fnt), fnt.string(), &error);
    ASSERT_TRUE(font) << error;
    // The bounds checks below measure every glyph against page 0 alone, which is right only while
    // the font has a single page.
    ASSERT_EQ(font->getPageFiles().size(), 1u);
    const fs::path page = kPack / font->getPageFiles()[0];
    const auto pageSize = eng::readImageSize(page.string());
    ASSERT_TRUE(pageSize) << page;
    std::string wanted;
    // Builds 62 characters: 10 digits, then 26 capitals and 26 small letters, each run contiguous
    // in ASCII.
    for (char c = '0'; c <= '9'; ++c) wanted += c;
    for (char c = 'A'; c <= 'Z'; ++c) wanted += c;
    for (char c = 'a'; c <= 'z'; ++c) wanted += c;
    for (char c : wanted) {
        SCOPED_TRACE(std::string(1, c));
        const eng::BitmapGlyph* glyph = font->getGlyph(uint32_t(c));
        ASSERT_NE(glyph, nullptr);
        EXPECT_GT(glyph->rect.size.width, 0);
        EXPECT_GT(glyph->xadvance, 0);
        EXPECT_GE(glyph->rect.origin.x, 0);
        EXPECT_GE(glyph->rect.origin.y, 0);
        // The far edge is exclusive, so it may equal the page size: a glyph at x 500 with width 12
        // just fits a page 512 wide.
        EXPECT_LE(glyph->rect.origin.x + glyph->rect.size.width, pageSize->width);
        EXPECT_LE(glyph->rect.origin.y + glyph->rect.size.height, pageSize->height);
    }
    // Holds only if the second digit adds to the width, so a measure that ignored all but one
    // character would fail here.
    EXPECT_GT(font->measure("42").width, font->measure("4").width);
}

TEST(PackLoads, EveryPictureHeaderGivesAPixelSize) {
    // Counts over both extensions, so a pack with just one kind of picture passes while an empty
    // one fails.
    size_t pictures = 0;
    for (const char* extension : {".png", ".jpg"}) {
        for (const fs::path& path : packFiles(extension)) {
            SCOPED_TRACE(path.filename().string());
            const auto size = eng::readImageSize(path.string());
            ASSERT_TRUE(size);
            EXPECT_GT(size->width, 0);
            EXPECT_GT(size->height, 0);
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0u);
}

} // namespace
