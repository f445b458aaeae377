/*
 * Checks how large a label is for its text, whichever way the size is found. Bitmap labels add up
 * the advances in the .fnt and TrueType labels are measured with the font file. When the font
 * cannot be used, the size is estimated as 0.55 of the font size per character of the longest line
 * and 1.2 of it per line. Each test writes or copies the fonts it needs into temporary content,
 * creates labels and reads their content size, often again after setString. Font trouble must be
 * logged once per file, however many labels use it.
 */
#include "engine/scene/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/BitmapFont.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

namespace {

using eng::Label;
using eng::Size;

// Fonts of the fonts-dejavu-core package (tests only).
const char* kSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kMonoPath = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

const char* kDigits =
    "common lineHeight=30 base=24 scaleW=64 scaleH=64 pages=1\n"
    "page id=0 file=\"digits.png\"\n"
    "char id=48 x=0 y=0 width=14 height=20 xoffset=0 yoffset=4 xadvance=16 page=0\n"
    "char id=49 x=16 y=0 width=8 height=20 xoffset=2 yoffset=4 xadvance=10 page=0\n";

// The bitmap font cache is static, so it is cleared on both sides of each test. Otherwise a font
// or a remembered failure could carry over and change both the sizes and the number of log lines.
class LabelTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::BitmapFont::clearCache();
    }
    void TearDown() override {
        eng::BitmapFont::clearCache();
        EngineTest::TearDown();
    }
    scrubtest::TempContent content;
    scrubtest::LogCatcher logs;
};

TEST_F(LabelTest, BitmapLabelIsAsBigAsItsText) {
    content.write("digits.fnt", kDigits);
    Label* label = Label::createWithBMFont("digits.fnt", "10");
    ASSERT_TRUE(label->isBitmapFont());
    EXPECT_EQ(label->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->getContentSize(), Size(26, 30));
    EXPECT_EQ(label->getFontFile(), "digits.fnt");

    // The counter case: the text changes, the size follows, the centre stays put.
    label->setPosition(120, 170);
    // The size shrinks from 26 to 10 around the anchor in the middle: the box ran from 107 to 133
    // and now runs from 115 to 125, so its centre is still 120.
    label->setString("1");
    EXPECT_EQ(label->getString(), "1");
    EXPECT_EQ(label->getContentSize(), Size(10, 30));
    EXPECT_EQ(label->getBoundingBox().getMidX(), 120);
    // The longer line decides the width, 16 + 16 = 32, and two lines give 60. Empty text has no
    // line at all, so its height is 0 and not 30.
    label->setString("0\n00");
    EXPECT_EQ(label->getContentSize(), Size(32, 60));
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(logs.count(), 0) << logs.all();
}

TEST_F(LabelTest, BrokenBitmapFontIsEstimatedAndSaidOnce) {
    content.write("bad-digits.fnt", "this is not a font\n");
    Label* first = Label::createWithBMFont("bad-digits.fnt", "123");
    // The second label asks for the same broken file. It must be estimated like the first, but
    // without another log line.
    Label* second = Label::createWithBMFont("bad-digits.fnt", "4");
    EXPECT_FALSE(first->isBitmapFont());
    EXPECT_EQ(first->getBitmapFont(), nullptr);
    const float size = Label::kFallbackBitmapFontSize;
    EXPECT_FLOAT_EQ(first->getContentSize().width, 0.55f * size * 3);
    EXPECT_FLOAT_EQ(first->getContentSize().height, 1.2f * size);
    EXPECT_FLOAT_EQ(second->getContentSize().width, 0.55f * size);
    EXPECT_EQ(logs.count("bad-digits.fnt"), 1) << logs.all();

    Label* absent = Label::createWithBMFont("absent-digits.fnt", "12");
    EXPECT_FLOAT_EQ(absent->getContentSize().width, 0.55f * size * 2);
    EXPECT_EQ(logs.count("absent-digits.fnt"), 1) << logs.all();
}

// The estimate counts the characters of the longest line: "ab\nabcd" at 20 gives 0.55 * 20 * 4 =
// 44 wide and 1.2 * 20 * 2 = 48 high.
TEST_F(LabelTest, MissingTrueTypeFontIsEstimatedAndSaidOnce) {
    struct Case {
        const char* text;
        float fontSize;
        Size expected;
    } cases[] = {
        {"0:0", 24, Size(0.55f * 24 * 3, 1.2f * 24)},
        {"h\xC3\xA9llo", 10, Size(0.55f * 10 * 5, 1.2f * 10)},  // characters, not bytes
        {"ab\nabcd", 20, Size(0.55f * 20 * 4, 1.2f * 20 * 2)},
        {"", 24, Size(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* label = Label::createWithTTF(c.text, "No Such Font.ttf", c.fontSize);
        EXPECT_FALSE(label->isBitmapFont());
        EXPECT_FLOAT_EQ(label->getContentSize().width, c.expected.width);
        EXPECT_FLOAT_EQ(label->getContentSize().height, c.expected.height);
    }
    // The four labels use three different sizes, so the report is remembered by font file and not
    // by file and size.
    EXPECT_EQ(logs.count("No Such Font.ttf"), 1) << logs.all();
}

TEST_F(LabelTest, TrueTypeTextIsMeasuredWithTheFont) {
    if (!std::filesystem::exists(kSansPath) || !std::filesystem::exists(kMonoPath))
        GTEST_SKIP() << "fonts-dejavu-core is not installed";
    content.copyFrom(kSansPath, "Sans.ttf");
    content.copyFrom(kMonoPath, "Mono.ttf");

    // A real measurement tells narrow letters from wide ones; the estimate cannot.
    Label* narrow = Label::createWithTTF("iiii", "Sans.ttf", 24);
    Label* wide = Label::createWithTTF("WWWW", "Sans.ttf", 24);
    EXPECT_GT(narrow->getContentSize().width, 0);
    // Both texts have four characters and would be estimated equally wide, so this can only hold
    // if the font was really measured.
    EXPECT_LT(narrow->getContentSize().width * 2, wide->getContentSize().width);
    EXPECT_EQ(narrow->getContentSize().height, wide->getContentSize().height);
    EXPECT_GT(narrow->getContentSize().height, 24 * 0.9f);
    EXPECT_LT(narrow->getContentSize().height, 24 * 1.6f);

    // Monospaced: twice the letters, twice the width; a second line adds height; setString re-measures.
    Label* mono = Label::createWithTTF("ab", "Mono.ttf", 30);
    // Kept as a copy, because the setString calls below change the label's own size.
    Size two = mono->getContentSize();
    mono->setString("abcd");
    EXPECT_EQ(mono->getContentSize().width, two.width * 2);
    EXPECT_EQ(mono->getContentSize().height, two.height);
    mono->setString("abcd\nab");
    EXPECT_EQ(mono->getContentSize().width, two.width * 2);
    // The factor is 1.8 and not 2, since a second line may add somewhat less than the height of
    // the first.
    EXPECT_GT(mono->getContentSize().height, two.height * 1.8f);

    // A bigger point size gives a proportionally bigger text.
    Label* big = Label::createWithTTF("ab", "Mono.ttf", 60);
    EXPECT_NEAR(big->getContentSize().width / two.width, 2.0f, 0.1f);
    EXPECT_EQ(logs.count(), 0) << logs.all();
}

TEST_F(LabelTest, ATrueTypeFontCutShortIsNamedOnce) {
    if (!std::filesystem::exists(kSansPath)) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    std::ifstream in(kSansPath, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    content.write("Whole.ttf", whole);
    content.write("Half.ttf", whole.substr(0, whole.size() / 2));
    // 40 bytes hold the 12-byte header of a TrueType file and not quite two of its 16-byte table
    // records, whereas Half.ttf keeps its beginning and loses the data behind it.
    content.write("Header.ttf", whole.substr(0, 40));
    for (const char* file : {"Whole.ttf", "Half.ttf", "Header.ttf"}) {
        SCOPED_TRACE(file);
        logs.clear();
        Label::createWithTTF("Tidy up", file, 24);
        Label::createWithTTF("again", file, 30);
        const bool cut = std::string(file) != "Whole.ttf";
        // Two labels in different sizes were made from each file, so 1 means that the damage is
        // reported once per file. The whole font must give 0, which guards against a check that is
        // too strict.
        EXPECT_EQ(logs.count(std::string("font \"") + file + "\" is damaged"), cut ? 1 : 0) << logs.all();
    }
}

// The four-part colour is split: red, green and blue become the label's colour and alpha its
// opacity. getTextColor puts the two together again.
TEST_F(LabelTest, TextColourSetsColourAndOpacity) {
    Label* label = Label::createWithTTF("x", "Colour Test.ttf", 12);
    label->setTextColor(eng::Color4B{0, 0, 255, 200});
    EXPECT_EQ(label->getColor(), eng::Color3B::blue());
    EXPECT_EQ(label->getOpacity(), 200);
    EXPECT_EQ(label->getTextColor(), (eng::Color4B{0, 0, 255, 200}));
}

} // namespace
