/*
 * Writes packer sheets as plist text into temporary content, has the sprite frame cache read them,
 * and checks which frames can then be found and what was logged. The usual path is to build the
 * text with sheet() and meta(), write it, call addSpriteFramesWithFile, compare the number it
 * returns and look the frames up by name. The cache is a single shared instance, so a lookup alone
 * does not tell which sheet a frame came from; the returned count ties the result to the sheet
 * just read. The last test carries on from a cached frame to a sprite made from it.
 */
#include "engine/render/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

namespace {

using eng::Rect;
using eng::Size;
using eng::SpriteFrameCache;

// The metadata goes in after the frames dictionary has closed, so it must be a complete key and
// value for the root dictionary, or empty. Nothing is escaped: both arguments have to be valid
// plist markup already.
std::string sheet(const std::string& frames, const std::string& metadata) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict>" + metadata + "</dict></plist>";
}

// Passing "" to sheet() instead of calling this leaves the metadata key out altogether, which is
// how the tests make a sheet that names no picture.
std::string meta(const std::string& entries) { return "<key>metadata</key><dict>" + entries + "</dict>"; }

class SpriteFrameCacheTest : public scrubtest::EngineTest {
protected:
    scrubtest::TempContent content;
    scrubtest::LogCatcher logs;
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
};

// One sheet mixes three ways of writing a frame, although its metadata declares format 3. All of
// them must load without a log line, so the declared number alone cannot decide how a frame is
// read.
TEST_F(SpriteFrameCacheTest, ReadsEachPackerFormat) {
    // The picture has to exist, or the placeholder check further down would fail. At 512 by 256 it
    // also holds every rectangle: the furthest reach is 100 + 64 = 164 across and 20 + 60 = 80
    // down.
    content.writePng("sheet.png", 512, 256);
    std::string frames =
        // format 0
        "<key>zero.png</key><dict><key>x</key><integer>1</integer><key>y</key><integer>2</integer>"
        "<key>width</key><integer>30</integer><key>height</key><integer>40</integer>"
        "<key>offsetX</key><real>1.5</real><key>offsetY</key><real>-2</real>"
        "<key>originalWidth</key><integer>-32</integer><key>originalHeight</key><integer>44</integer></dict>"
        // formats 1 and 2
        "<key>two.png</key><dict><key>frame</key><string>{{10,20},{50,60}}</string>"
        "<key>offset</key><string>{3,-4}</string><key>rotated</key><true/>"
        "<key>sourceColorRect</key><string>{{0,0},{50,60}}</string><key>sourceSize</key><string>{56,70}</string></dict>"
        // format 3, with an alias
        "<key>three.png</key><dict><key>textureRect</key><string>{{100, 0}, {64, 32}}</string>"
        "<key>textureRotated</key><false/><key>spriteOffset</key><string>{0,0}</string>"
        "<key>spriteSourceSize</key><string>{64,36}</string><key>spriteSize</key><string>{64,32}</string>"
        "<key>aliases</key><array><string>three-again.png</string></array></dict>";
    content.write("sheet.plist",
                  sheet(frames, meta("<key>format</key><integer>3</integer>"
                                     "<key>textureFileName</key><string>sheet.png</string>")));

    // The count is of frame entries, not of names: three-again.png is an alias of three.png, so
    // four names can be looked up but only 3 is returned.
    EXPECT_EQ(cache.addSpriteFramesWithFile("sheet.plist"), 3);
    EXPECT_EQ(logs.count(), 0) << logs.all();

    // The originalWidth of -32 in the sheet is expected back as 32, so the sign is dropped. The
    // rotated frame keeps its rectangle as written, 50 by 60, with width and height not swapped.
    struct Expected {
        const char* name;
        Rect rect;
        bool rotated;
        Size original;
    } expected[] = {
        {"zero.png", Rect(1, 2, 30, 40), false, Size(32, 44)},
        {"two.png", Rect(10, 20, 50, 60), true, Size(56, 70)},
        {"three.png", Rect(100, 0, 64, 32), false, Size(64, 36)},
        {"three-again.png", Rect(100, 0, 64, 32), false, Size(64, 36)},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const eng::SpriteFrame* frame = cache.getSpriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->rect, e.rect);
        EXPECT_EQ(frame->rotated, e.rotated);
        EXPECT_EQ(frame->originalSize, e.original);
        ASSERT_NE(frame->texture, nullptr);
        EXPECT_EQ(frame->texture->getFileName(), "sheet.png");
        EXPECT_FALSE(frame->texture->isPlaceholder());
    }
    EXPECT_EQ(cache.getSpriteFrameByName("two.png")->offset, eng::Vec2(3, -4));
    EXPECT_EQ(cache.getSpriteFrameByName("zero.png")->offset, eng::Vec2(1.5f, -2));
    EXPECT_EQ(cache.getSpriteFrameByName("four.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, FindsTheSheetPicture) {
    struct Case {
        const char* plist;
        std::string metadata;
        const char* picture;
    } cases[] = {
        {"a.plist", meta("<key>realTextureFileName</key><string>real.png</string>"
                         "<key>textureFileName</key><string>smart.png</string>"),
         "real.png"},
        {"b.plist", meta("<key>textureFileName</key><string>plain.png</string>"), "plain.png"},
        {"c.plist", "", "c.png"},
        {"sheets/d.sheet.plist", meta("<key>textureFileName</key><string>d.png</string>"), "sheets/d.png"},
        {"sheets/e.plist", "", "sheets/e.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plist);
        // Every sheet defines the same frame name, f.png, and the cache is not emptied between
        // rounds. The check below therefore also needs a later sheet to replace the frame of an
        // earlier one.
        content.write(c.plist, sheet("<key>f.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>",
                                     c.metadata));
        ASSERT_EQ(cache.addSpriteFramesWithFile(c.plist), 1);
        EXPECT_EQ(cache.getSpriteFrameByName("f.png")->texture->getFileName(), c.picture);
    }
}

// A sheet that is absent, malformed or without a frames dictionary returns 0 and logs one line. An
// array under the frames key counts as having no frames.
TEST_F(SpriteFrameCacheTest, BadSheetsAddNothingAndSaySo) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        const char* logged;
    } cases[] = {
        {"missing-sheet.plist", nullptr, "missing-sheet.plist"},
        {"broken.plist", "<plist><dict><key>frames</key>", "malformed"},
        {"noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>", "no \"frames\""},
        {"framesarray.plist", "<plist><dict><key>frames</key><array/></dict></plist>", "no \"frames\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of earlier cases would add up and the count of exactly 1 would
        // fail from the second case on.
        logs.clear();
        if (c.text) content.write(c.name, c.text);
        EXPECT_EQ(cache.addSpriteFramesWithFile(c.name), 0);
        EXPECT_EQ(logs.count(), 1) << logs.all();
        // Together with the total of 1 above, this shows that the single line logged is the one
        // giving the expected reason.
        EXPECT_EQ(logs.count(c.logged), 1) << logs.all();
    }
}

TEST_F(SpriteFrameCacheTest, SkipsOnlyTheFramesWithoutARectangle) {
    content.writePng("s.png", 64, 64);
    // The four bad entries fail in different ways: a size with one number, a negative width, a
    // dictionary without any keys, and a string where a dictionary belongs. Each costs only
    // itself, so good.png still loads.
    content.write("s.plist",
                  sheet("<key>good.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
                        "<key>short.png</key><dict><key>frame</key><string>{{0,0},{8}}</string></dict>"
                        "<key>negative.png</key><dict><key>frame</key><string>{{0,0},{-8,8}}</string></dict>"
                        "<key>empty.png</key><dict/>"
                        "<key>notadict.png</key><string>x</string>",
                        meta("<key>textureFileName</key><string>s.png</string>")));
    EXPECT_EQ(cache.addSpriteFramesWithFile("s.plist"), 1);
    EXPECT_NE(cache.getSpriteFrameByName("good.png"), nullptr);
    for (const char* bad : {"short.png", "negative.png", "empty.png", "notadict.png"}) {
        EXPECT_EQ(cache.getSpriteFrameByName(bad), nullptr) << bad;
        EXPECT_EQ(logs.count(bad), 1) << logs.all();
    }
}

TEST_F(SpriteFrameCacheTest, SkipsFramesWhoseNumbersReachFarBeyondAnyPictureNamingThem) {
    content.writePng("w.png", 64, 64);
    // Each wild frame breaks one number. 3e38 still fits a float but is far too large, -1e300 does
    // not fit and shows up as -inf in the message, and shifted.png has a sound rectangle with only
    // its offset of 70000 out of reach.
    content.write("w.plist",
                  sheet("<key>good.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string></dict>"
                        "<key>wide.png</key><dict><key>frame</key><string>{{0,0},{3e38,8}}</string></dict>"
                        "<key>far.png</key><dict><key>x</key><real>-1e300</real><key>y</key><real>0</real>"
                        "<key>width</key><real>4</real><key>height</key><real>4</real></dict>"
                        "<key>shifted.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string>"
                        "<key>offset</key><string>{70000,0}</string></dict>",
                        meta("<key>textureFileName</key><string>w.png</string>")));
    EXPECT_EQ(cache.addSpriteFramesWithFile("w.plist"), 1);
    EXPECT_NE(cache.getSpriteFrameByName("good.png"), nullptr);
    const std::pair<const char*, const char*> wild[] = {
        {"wide.png", "its width 3e+38"}, {"far.png", "its x -inf"}, {"shifted.png", "its offset x 70000"}};
    // The message must name the sheet, the frame and the offending number, so that a bad entry can
    // be found in a large sheet.
    for (const auto& [frame, what] : wild) {
        EXPECT_EQ(cache.getSpriteFrameByName(frame), nullptr) << frame;
        EXPECT_EQ(logs.count(std::string("\"w.plist\": frame \"") + frame + "\" has " + what), 1) << logs.all();
    }
}

TEST_F(SpriteFrameCacheTest, SpritesShowTheirFrame) {
    content.writePng("atlas.png", 256, 256);
    // The frame has no source size and is not rotated, so the sprite's content size is expected to
    // be the rectangle's own 40 by 24.
    content.write("atlas.plist", sheet("<key>star.png</key><dict><key>frame</key><string>{{16,32},{40,24}}</string>"
                                       "</dict>",
                                       meta("<key>textureFileName</key><string>atlas.png</string>")));
    ASSERT_EQ(cache.addSpriteFramesWithFile("atlas.plist"), 1);
    eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName("star.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 24));
    EXPECT_EQ(sprite->getTextureRect(), Rect(16, 32, 40, 24));
    EXPECT_EQ(sprite->getTexture()->getFileName(), "atlas.png");
    EXPECT_EQ(sprite->getImageName(), "star.png");

    // Emptying the cache must make the name unknown again, even though a sprite has been made from
    // that frame.
    cache.removeAll();
    EXPECT_EQ(cache.getSpriteFrameByName("star.png"), nullptr);
}

} // namespace
