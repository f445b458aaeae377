#pragma once
// A bitmap font described in the AngelCode BMFont text format: "info", "common",
// "page", "chars", "char", "kernings" and "kerning" lines of key=value pairs.
//
// Measuring: a line of text is as wide as the sum of its glyphs' xadvance plus the
// kerning between neighbours; each line is lineHeight high; '\n' starts a new line.
// The text is as wide as its widest line. Characters the font lacks take no room
// (and are logged once per font). The empty text measures 0 x 0.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace eng {

struct BitmapGlyph {
    uint32_t id = 0;
    Rect rect;  // in the page picture, pixels, origin top left
    int xoffset = 0, yoffset = 0, xadvance = 0;
    int page = 0;
};

class BitmapFont {
public:
    // Parses .fnt text; nullptr and an error naming the line when it is not usable.
    // `fntFile` places the page pictures: they are looked up beside it.
    static std::shared_ptr<const BitmapFont> parse(const std::string& text, const std::string& fntFile,
                                                   std::string* error);
    // The font of a content file, parsed once and kept; nullptr (one log line) when the
    // file is missing or malformed.
    static std::shared_ptr<const BitmapFont> load(const std::string& fntFile);
    // Forgets the parsed fonts (files may have changed, as in tests).
    static void clearCache();

    const std::string& getFace() const { return face_; }
    int getSize() const { return size_; }
    int getLineHeight() const { return lineHeight_; }
    int getBase() const { return base_; }
    // Content names of the page pictures, by page id ("" for an id with no page line).
    const std::vector<std::string>& getPageFiles() const { return pages_; }

    const BitmapGlyph* getGlyph(uint32_t id) const;
    int getKerning(uint32_t first, uint32_t second) const;
    size_t getGlyphCount() const { return glyphs_.size(); }

    Size measure(const std::string& utf8) const;

    // One glyph placed for drawing: `quad` is in the text's own frame (origin bottom
    // left of the whole text, y up), `glyph->rect` is the picture source on its page.
    struct PlacedGlyph {
        const BitmapGlyph* glyph;
        Rect quad;
    };
    std::vector<PlacedGlyph> layout(const std::string& utf8) const;

private:
    // Walks the text line by line; `place` gets each known glyph with its pen position
    // (x from the line's start, line number from the top, both as floats: a long text
    // may go beyond the range of an int).
    template <class F>
    Size walk(const std::string& utf8, F&& place) const;
    void reportMissingGlyph(uint32_t id) const;

    std::string face_;
    int size_ = 0;
    int lineHeight_ = 0;
    int base_ = 0;
    std::vector<std::string> pages_;
    std::map<uint32_t, BitmapGlyph> glyphs_;
    std::map<uint64_t, int> kerning_;
    std::string file_;
    int charLinesRead_ = 0;
    mutable std::set<uint32_t> reportedMissing_;
};

} // namespace eng
