#pragma once
// Text: from a TrueType font at a point size, or from a bitmap font described in
// a .fnt file (AngelCode text format) with its page pictures. The text can be
// replaced at any time; the content size follows the text ('\n' breaks lines).
// The anchor point is the middle, so the position is the text's centre.
//
// TrueType text is measured with the font file itself; when the font is missing
// (one log line) the size is estimated at 0.55 x the point size per character and
// 1.2 x the point size per line. A bitmap label whose .fnt is missing or malformed
// is estimated the same way at kFallbackBitmapFontSize.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

class BitmapFont;

class Label : public Node {
public:
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    bool initWithBMFont(const std::string& fntFile, const std::string& text);
    const char* typeName() const override { return "Label"; }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Text colour (alpha goes to the opacity).
    void setTextColor(Color4B color);
    Color4B getTextColor() const;

    bool isBitmapFont() const { return bitmap_ != nullptr; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    // The parsed bitmap font (nullptr for TrueType labels or when the .fnt failed to load).
    const BitmapFont* getBitmapFont() const { return bitmap_.get(); }

    static constexpr float kFallbackBitmapFontSize = 24;

protected:
    ~Label() override;

private:
    void updateContentSize();
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    bool bitmapLabel_ = false;  // made from a .fnt, even one that failed to load
    std::shared_ptr<const BitmapFont> bitmap_;
};

} // namespace eng
