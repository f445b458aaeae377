/*
 * Keeps a label's content size in step with its text and font. Both init methods store their
 * values and then call updateContentSize, and setString calls it again when the text changes. The
 * size comes from the bitmap font or from measureTextLines, with an estimate when neither can give
 * one. bitmapLabel_ picks the branch, so it and bitmap_ must be set before that call.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Utf8.h"
#include "engine/render/FontFile.h"
#include "engine/render/TextRasterizer.h"
#include "engine/scene/BitmapFont.h"

namespace eng {

namespace {

// Gives at least one line: "" yields one empty line, and "a\n" yields "a" and an empty one.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

// Counts decoded characters, not bytes. "Hello\nHi" at size 20 gives 0.55 * 20 * 5 = 55 wide and
// 1.2 * 20 * 2 = 48 high.
Size estimateSize(const std::string& text, float fontSize) {
    if (text.empty()) return Size();
    std::vector<std::string> lines = splitLines(text);
    size_t longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, decodeUtf8(line).size());
    return Size(0.55f * fontSize * float(longest), 1.2f * fontSize * float(lines.size()));
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = new Label();
    label->initWithTTF(text, fontFile, fontSize);
    label->autorelease();
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text) {
    auto* label = new Label();
    label->initWithBMFont(fntFile, text);
    label->autorelease();
    return label;
}

Label::~Label() = default;

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fontFile;
    // NaN, infinity, zero and negative sizes become 12, so the rounding in updateContentSize gets
    // a finite number.
    fontSize_ = std::isfinite(fontSize) && fontSize > 0 ? fontSize : 12.0f;
    bitmapLabel_ = false;
    bitmap_.reset();
    updateContentSize();
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fntFile;
    bitmapLabel_ = true;
    // May be null; the label then keeps its text and takes an estimated size.
    bitmap_ = BitmapFont::load(fntFile);
    fontSize_ = bitmap_ ? float(bitmap_->getSize()) : kFallbackBitmapFontSize;
    updateContentSize();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateContentSize();
}

// The colour is held only as the node's colour and opacity, so a later setColor or setOpacity also
// changes what getTextColor returns.
void Label::setTextColor(Color4B color) {
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
}

Color4B Label::getTextColor() const {
    const Color3B& c = getColor();
    return Color4B{c.r, c.g, c.b, getOpacity()};
}

void Label::updateContentSize() {
    if (bitmapLabel_) {
        setContentSize(bitmap_ ? bitmap_->measure(text_) : estimateSize(text_, kFallbackBitmapFontSize));
        return;
    }
    std::string path = FileUtils::getInstance().fullPathForFilename(fontFile_);
    if (path.empty()) {
        FileUtils::getInstance().reportMissing(fontFile_, "font");
        setContentSize(estimateSize(text_, fontSize_));
        return;
    }
    reportFontFileDamage(fontFile_, path);
    // The measurer takes whole points of at least 1: 12.5 is measured as 13 and 0.3 as 1, while
    // the estimate uses the unrounded size.
    std::optional<Size> measured = measureTextLines(path, std::max(1, int(std::lround(fontSize_))), splitLines(text_));
    setContentSize(measured ? *measured : estimateSize(text_, fontSize_));
}

} // namespace eng
