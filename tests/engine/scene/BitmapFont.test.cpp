/*
 * Gives font descriptions to BitmapFont as text and checks the numbers read, the measured sizes,
 * the placed glyphs and the messages. Most tests call parse with the text, a file name used for
 * messages and page paths, and an optional place for the error, so no file is needed. Two kinds of
 * trouble are kept apart: text that cannot be understood gives no font and a reason, while a
 * number out of range or a file cut short still gives a font and a log line. The last test goes
 * through load, which remembers its results, and so clears that cache before and after.
 */
#include "engine/scene/BitmapFont.h"

#include <gtest/gtest.h>

#include "tests/support/TempContent.h"

namespace {

using eng::BitmapFont;
using eng::Rect;
using eng::Size;

// A tiny font: lines 20 high; A advances 10, B 12, space 5; "AB" kerns by -2.
const char* kFont =
    "info face=\"Marker Felt\" size=-18 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=1,1\n"
    "common lineHeight=20 base=16 scaleW=128 scaleH=64 pages=2 packed=0\n"
    "page id=0 file=\"tiny_0.png\"\n"
    "page id=1 file=\"tiny_1.png\"\n"
    "chars count=3\n"
    "char id=65   x=0     y=0     width=9     height=14    xoffset=1     yoffset=2     xadvance=10    page=0  chnl=15\n"
    "char id=66   x=10    y=0     width=11    height=16    xoffset=0     yoffset=0     xadvance=12    page=1  chnl=15\n"
    "char id=32   x=0     y=0     width=0     height=0     xoffset=0     yoffset=0     xadvance=5     page=0  chnl=15\n"
    "char id=233  x=30    y=0     width=9     height=18    xoffset=0     yoffset=-2    xadvance=9     page=0  chnl=15\n"
    "kernings count=1\n"
    "kerning first=65  second=66  amount=-2\n";

// Parses a new font on each call. EXPECT does not stop the test and the result may be null, so
// every caller asserts on it before use.
std::shared_ptr<const BitmapFont> tinyFont() {
    std::string error;
    auto font = BitmapFont::parse(kFont, "fonts/tiny.fnt", &error);
    EXPECT_TRUE(font) << error;
    return font;
}

TEST(BitmapFont, ReadsTheDescription) {
    auto font = tinyFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->getFace(), "Marker Felt");
    // The description says size=-18; the sign is dropped.
    EXPECT_EQ(font->getSize(), 18);
    EXPECT_EQ(font->getLineHeight(), 20);
    EXPECT_EQ(font->getBase(), 16);
    // The header announces 3 characters but four char lines follow. The count is of the glyphs
    // really read, not of the number announced.
    EXPECT_EQ(font->getGlyphCount(), 4u);
    // Pages sit beside the .fnt.
    EXPECT_EQ(font->getPageFiles(), (std::vector<std::string>{"fonts/tiny_0.png", "fonts/tiny_1.png"}));
    const eng::BitmapGlyph* b = font->getGlyph('B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rect, Rect(10, 0, 11, 16));
    EXPECT_EQ(b->xadvance, 12);
    EXPECT_EQ(b->page, 1);
    EXPECT_EQ(font->getKerning('A', 'B'), -2);
    // Kerning belongs to an ordered pair: A before B is -2, while B before A has no entry and
    // gives 0.
    EXPECT_EQ(font->getKerning('B', 'A'), 0);
    EXPECT_EQ(font->getGlyph('Z'), nullptr);
}

struct MeasureCase {
    const char* text;
    Size size;
};

class BitmapFontMeasure : public ::testing::TestWithParam<MeasureCase> {};

// The width is that of the widest line and the height is the line height times the number of
// lines. Empty text is the exception: it measures 0 by 0, whereas a lone newline makes two empty
// lines, 40 high.
TEST_P(BitmapFontMeasure, SumsAdvancesAndKerningPerLine) {
    scrubtest::LogCatcher quiet;  // the unknown-character lines are checked elsewhere
    auto font = tinyFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(font->measure(GetParam().text), GetParam().size) << '"' << GetParam().text << '"';
}

// In "AxB" the unknown x is skipped for kerning too: 10 + 12 - 2 = 20, as if A and B were
// neighbours. The bytes C3 A9 are one character, 233, with an advance of 9, so two of them give
// 18. FF is not valid UTF-8 and takes no room; its literal is split from "A" because the hex
// escape would otherwise swallow the letter.
INSTANTIATE_TEST_SUITE_P(Texts, BitmapFontMeasure,
                         ::testing::Values(MeasureCase{"", Size(0, 0)}, MeasureCase{"A", Size(10, 20)},
                                           MeasureCase{"AB", Size(20, 20)},   // 10 + 12 - 2
                                           MeasureCase{"BA", Size(22, 20)},   // no kerning this way round
                                           MeasureCase{"A B", Size(27, 20)},  // kerning only between neighbours
                                           MeasureCase{"AB\nA", Size(20, 40)},
                                           MeasureCase{"A\nBBB", Size(36, 40)},
                                           MeasureCase{"A\n", Size(10, 40)},
                                           MeasureCase{"\n", Size(0, 40)},
                                           MeasureCase{"A\nB", Size(12, 40)},  // no kerning across lines
                                           MeasureCase{"AxB", Size(20, 20)},   // x takes no room
                                           MeasureCase{"\xC3\xA9\xC3\xA9", Size(18, 20)},
                                           MeasureCase{"\xFF" "A", Size(10, 20)}));

// The character x is met three times over two calls, yet is named once. Then y gets a line of its
// own, so the font remembers which characters it has reported, not merely that it has reported
// one.
TEST(BitmapFont, SaysOnceWhichCharacterIsMissing) {
    scrubtest::LogCatcher logs;
    auto font = tinyFont();
    ASSERT_TRUE(font);
    font->measure("AxxA");
    font->measure("x");
    EXPECT_EQ(logs.count("U+0078"), 1) << logs.all();
    font->measure("y");
    EXPECT_EQ(logs.count("U+0079"), 1) << logs.all();
}

TEST(BitmapFont, LaysGlyphsOutTopDown) {
    auto font = tinyFont();
    ASSERT_TRUE(font);
    // Two lines, 40 high. A on line 0: x = 0 + 1, top 2 below the line top, 14 high -> y = 40 - 2 - 14.
    // B follows at pen 10 - 2 = 8. A on line 1: y = 40 - (20 + 2) - 14.
    auto placed = font->layout("AB\nA");
    // The newline moves the pen but places no glyph, so four characters give three entries.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].glyph->id, 'A');
    EXPECT_EQ(placed[0].quad, Rect(1, 24, 9, 14));
    EXPECT_EQ(placed[1].glyph->id, 'B');
    // B has no offsets and is 16 high, so y = 40 - 0 - 16 = 24; x is the pen at 8, already pulled
    // back by the kerning.
    EXPECT_EQ(placed[1].quad, Rect(8, 24, 11, 16));
    EXPECT_EQ(placed[2].quad, Rect(1, 4, 9, 14));
}

struct BadFont {
    const char* text;
    const char* message;
};

class BitmapFontBad : public ::testing::TestWithParam<BadFont> {};

// The message only has to contain the expected words, so a case can check the line number, the
// reason or both.
TEST_P(BitmapFontBad, IsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(BitmapFont::parse(GetParam().text, "bad.fnt", &error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Lines are counted from 1. A value must be a number to its very end: "1x" is refused just like
// "ten". Binary and XML descriptions are recognised by how they begin and get their own reasons.
INSTANTIATE_TEST_SUITE_P(
    Texts, BitmapFontBad,
    ::testing::Values(BadFont{"", "empty"}, BadFont{"info face=\"x\"\nchar id=65 xadvance=3\n", "no common line"},
                      BadFont{"common base=3\n", "line 1: common line without lineHeight"},
                      BadFont{"common lineHeight=tall\n", "lineHeight is not a number"},
                      BadFont{"common lineHeight=20\nchar x=1\n", "line 2: char line without id"},
                      BadFont{"common lineHeight=20\nchar id=65 xadvance=ten\n", "line 2: char line with a value"},
                      BadFont{"common lineHeight=20\npage id=0\n", "page line without a file"},
                      BadFont{"common lineHeight=20\nkerning first=65 amount=1x\n", "kerning line"},
                      BadFont{"BMF\x03\x01\x02", "binary"},
                      BadFont{"<?xml version=\"1.0\"?><font></font>", "XML"}));

// Unlike a value that is no number, one outside its range does not cost the whole font. It is
// reported, and parsing goes on.
TEST(BitmapFont, ANumberOutOfRangeIsNamedAndKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* logged;
        size_t glyphs;
        int advanceOfA;  // -1: no glyph A
    };
    // What is lost depends on the value. A bad width or advance falls back to 0 and the glyph
    // stays. The id 9999999 lies beyond the last Unicode character, 1114111, so that char line
    // adds no glyph and the count remains 1.
    const Case cases[] = {
        {"common lineHeight=20\nchar id=65 width=-3 xadvance=4\n", "char width=-3 is outside 0 to 4096; using 0", 1, 4},
        {"common lineHeight=20\nchar id=65 xadvance=2147483647\n", "xadvance=2147483647", 1, 0},
        {"common lineHeight=20\nchar id=65 xadvance=7\nchar id=9999999 xadvance=3\n", "id=9999999", 1, 7},
        {"common lineHeight=20\npage id=99999 file=\"a.png\"\nchar id=65\n", "page id=99999", 1, 0},
        {"common lineHeight=20\nchar id=65 page=300\n", "page=300", 1, 0},
        {"common lineHeight=99999\nchar id=65 xadvance=1\n", "lineHeight=99999", 1, 1},
        {"common lineHeight=20\nchar id=65 xadvance=1\nkerning first=-7 second=65 amount=3\n", "first=-7", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scrubtest::LogCatcher logs;
        std::string error;
        auto font = BitmapFont::parse(c.text, "wild.fnt", &error);
        ASSERT_TRUE(font) << error;
        EXPECT_EQ(logs.count(), 1) << logs.all();
        // The total is 1 and both this and the next search find 1, so the same line names the file
        // and the value.
        EXPECT_EQ(logs.count(std::string("\"wild.fnt\" line ")), 1) << logs.all();
        EXPECT_EQ(logs.count(c.logged), 1) << logs.all();
        EXPECT_EQ(font->getGlyphCount(), c.glyphs);
        const eng::BitmapGlyph* a = font->getGlyph('A');
        EXPECT_EQ(a ? a->xadvance : -1, c.advanceOfA);
        EXPECT_LE(font->getLineHeight(), 4096);
        EXPECT_EQ(font->getKerning('A', 'A'), 0);
    }
}

TEST(BitmapFont, AFileCutShortLoadsWhatItHoldsAndSaysSo) {
    const std::string whole =
        "common lineHeight=20\nchars count=3\n"
        "char id=65 xadvance=10\nchar id=66 xadvance=12\nchar id=67 xadvance=14\n";
    // Both cuts fall at the start of a char line, leaving whole lines only: one glyph of the
    // announced three, then two. Nothing in the text itself is malformed, so the announced count
    // is the only sign that something is gone.
    for (size_t cut : {whole.find("char id=66"), whole.find("char id=67")}) {
        scrubtest::LogCatcher logs;
        auto font = BitmapFont::parse(whole.substr(0, cut), "cut.fnt", nullptr);
        ASSERT_TRUE(font);
        EXPECT_EQ(logs.count("\"cut.fnt\" announces 3 characters but holds"), 1) << logs.all();
        EXPECT_EQ(font->measure("A").width, 10);
    }
    // The complete text is the counter-check: three announced and three held must log nothing.
    scrubtest::LogCatcher logs;
    ASSERT_TRUE(BitmapFont::parse(whole, "whole.fnt", nullptr));
    EXPECT_EQ(logs.count(), 0) << logs.all();
}

// The advance and line height are both 4096, the largest accepted. 600000 of them come to
// 2457600000, more than the 2147483647 a 32-bit int can hold, so the sums must not be kept in one.
TEST(BitmapFont, AVeryLongTextMeasuresWithoutOverflow) {
    auto font = BitmapFont::parse("common lineHeight=4096\nchar id=65 xadvance=4096\n", "wide.fnt", nullptr);
    ASSERT_TRUE(font);
    const std::string text(600000, 'A');
    EXPECT_FLOAT_EQ(font->measure(text).width, 600000.0f * 4096.0f);
    // 600000 newlines separate 600001 empty lines, and each one counts towards the height.
    EXPECT_FLOAT_EQ(font->measure(std::string(600000, '\n')).height, 600001.0f * 4096.0f);
}

TEST(BitmapFont, LoadsContentFilesOnceAndRemembersFailures) {
    scrubtest::TempContent content;
    scrubtest::LogCatcher logs;
    // The cache is static and outlives a test, so it must be empty here for the first load to read
    // the file just written.
    BitmapFont::clearCache();
    content.write("tiny.fnt", kFont);
    content.write("broken.fnt", "common lineHeight=x\n");
    auto first = BitmapFont::load("tiny.fnt");
    ASSERT_TRUE(first);
    // Comparing the pointers shows that the second load hands back the same font object rather
    // than an equal one parsed again.
    EXPECT_EQ(BitmapFont::load("tiny.fnt"), first);
    EXPECT_EQ(first->getPageFiles()[0], "tiny_0.png");

    EXPECT_FALSE(BitmapFont::load("broken.fnt"));
    // The second failure must stay silent: a failed load is remembered as well, so a broken font
    // is not reported for every label that asks for it.
    EXPECT_FALSE(BitmapFont::load("broken.fnt"));
    EXPECT_EQ(logs.count("broken.fnt"), 1) << logs.all();
    EXPECT_FALSE(BitmapFont::load("absent-font.fnt"));
    EXPECT_FALSE(BitmapFont::load("absent-font.fnt"));
    EXPECT_EQ(logs.count("absent-font.fnt"), 1) << logs.all();
    BitmapFont::clearCache();
}

} // namespace
