#pragma once
// Text: from a TrueType font at a point size, or from a bitmap font described in
// a .fnt file (AngelCode text format) with its page pictures. The text can be
// replaced at any time; the content size follows the text.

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

    bool isBitmapFont() const { return bitmap_ != nullptr; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }
    // The parsed bitmap font (nullptr for TrueType labels or when the .fnt failed to load).
    const BitmapFont* getBitmapFont() const { return bitmap_.get(); }

protected:
    ~Label() override;

private:
    void updateContentSize();
    std::string text_;
    std::string fontFile_;
    float fontSize_ = 0;
    std::shared_ptr<const BitmapFont> bitmap_;
};

} // namespace eng
