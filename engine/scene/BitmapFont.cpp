/*
 * Reads BMFont text into a font and lays out strings with it. load keeps one result per content
 * root and name and hands the file's text to parse, which takes it line by line through splitLine
 * and gives back a whole font or nullptr with a message. measure and layout both run walk, so a
 * text's size and its quads come from the same pen movement. Finished fonts are shared as const;
 * only the set of missing characters already reported still changes.
 */
#include "engine/scene/BitmapFont.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/base/Utf8.h"

namespace eng {

namespace {

// One line of the description taken apart; a key repeated on the line keeps its last value.
struct Line {
    std::string tag;
    std::map<std::string, std::string> values;
};

// "char id=65 x=3" -> tag "char" and its pairs; quoted values may hold spaces.
Line splitLine(const std::string& text) {
    Line line;
    size_t i = 0, n = text.size();
    auto skipSpace = [&] { while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i; };
    skipSpace();
    size_t start = i;
    while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
    line.tag = text.substr(start, i - start);
    // Each round takes one key and its value and moves i by at least one character, so the loop
    // ends. A key without '=' gets an empty value. Blanks around '=' are not joined: "x = 3" gives
    // x an empty value, which wholeNumber later refuses.
    for (;;) {
        skipSpace();
        if (i >= n) break;
        size_t keyStart = i;
        while (i < n && text[i] != '=' && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        std::string key = text.substr(keyStart, i - keyStart);
        std::string value;
        if (i < n && text[i] == '=') {
            ++i;
            if (i < n && text[i] == '"') {
                size_t close = text.find('"', i + 1);
                // A quote that is never closed takes the rest of the line, and i then stops at n
                // instead of going past it.
                if (close == std::string::npos) close = n;
                value = text.substr(i + 1, close - i - 1);
                i = close < n ? close + 1 : n;
            } else {
                size_t valueStart = i;
                while (i < n && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
                value = text.substr(valueStart, i - valueStart);
            }
        }
        if (!key.empty()) line.values[key] = value;
    }
    return line;
}

// A field's text as a whole number; false when it is not one.
bool wholeNumber(const std::string& text, long long& out) {
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would make a good
    // number fail.
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // The end must be the string's own end, so "12px" is refused.
    if (end != text.c_str() + text.size() || errno == ERANGE) return false;
    out = value;
    return true;
}

// The widest a glyph, an offset or a line may be, in pixels: a page picture is at most
// 4096 pixels on a side, and within this bound no sum of a line's advances overflows.
constexpr long long kMostPixels = 4096;
constexpr long long kLastCharacter = 0x10FFFF;

// A page id is an index into pages_, so this bounds how far one line can grow that vector; the
// highest id is 255.
constexpr int kMaxPages = 256;

// Made on first use and never destroyed. A null pointer is a proper entry: it marks a font that
// failed to load.
std::map<std::string, std::shared_ptr<const BitmapFont>>& fontCache() {
    static auto* cache = new std::map<std::string, std::shared_ptr<const BitmapFont>>();
    return *cache;
}

} // namespace

// Strict about form, lenient about range: a value that is not a number or a missing required field
// gives nullptr, while a number out of range is logged and its field keeps its former value or its
// line is skipped. Lines need no particular order, as none looks up another. `error` may be null
// and is left alone on success.
std::shared_ptr<const BitmapFont> BitmapFont::parse(const std::string& text, const std::string& fntFile,
                                                    std::string* error) {
    auto fail = [&](int lineNumber, const std::string& message) -> std::shared_ptr<const BitmapFont> {
        if (error) *error = lineNumber > 0 ? "line " + std::to_string(lineNumber) + ": " + message : message;
        return nullptr;
    };
    if (text.compare(0, 3, "BMF") == 0) return fail(0, "binary BMFont files are not read; export the text format");
    // The three bytes of a UTF-8 byte order mark count as blank for these two checks.
    size_t firstVisible = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (firstVisible == std::string::npos) return fail(0, "the file is empty");
    if (text[firstVisible] == '<') return fail(0, "XML BMFont files are not read; export the text format");

    auto font = std::make_shared<BitmapFont>();
    font->file_ = fntFile;
    bool haveCommon = false;
    // Stays -1 without a usable count, which keeps the cut-short warning below silent.
    long long announcedChars = -1;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    // Reads a whole-number field into `out`; an absent field keeps it. False when the
    // field is not a number; a number outside [lowest, highest] is named in the log and
    // leaves `out` as it was (`inRange`, if given, says which happened).
    auto readInt = [&](const Line& line, const char* key, int& out, long long lowest, long long highest,
                       bool* inRange = nullptr) {
        if (inRange) *inRange = true;
        auto it = line.values.find(key);
        if (it == line.values.end()) return true;
        long long value = 0;
        if (!wholeNumber(it->second, value)) return false;
        // Compared as long long, before the narrowing to int. With width=5000 the log names the
        // field, the width stays 0 and the result is still true, so one odd number does not cost
        // the whole font.
        if (value < lowest || value > highest) {
            if (inRange) *inRange = false;
            logPrint(LogPriority::Warn, kEngineLogTag,
                     "bitmap font \"%s\" line %d: %s %s=%s is outside %lld to %lld; using %d", fntFile.c_str(), number,
                     line.tag.c_str(), key, escapedExcerpt(it->second, 24).c_str(), lowest, highest, out);
            return true;
        }
        out = int(value);
        return true;
    };
    while (std::getline(lines, raw)) {
        // Blank lines count too, so the number in a message matches the line in the file.
        ++number;
        Line line = splitLine(raw);
        if (line.tag.empty()) continue;
        if (line.tag == "info") {
            auto face = line.values.find("face");
            if (face != line.values.end()) font->face_ = face->second;
            if (!readInt(line, "size", font->size_, -kMostPixels, kMostPixels))
                return fail(number, "info size is not a number");
            font->size_ = std::abs(font->size_);  // negative sizes mean "match the character height"
        } else if (line.tag == "common") {
            // readInt takes an absent field as success, so presence has to be checked separately.
            if (!line.values.count("lineHeight")) return fail(number, "common line without lineHeight");
            if (!readInt(line, "lineHeight", font->lineHeight_, 0, kMostPixels))
                return fail(number, "lineHeight is not a number of pixels");
            if (!readInt(line, "base", font->base_, -kMostPixels, kMostPixels))
                return fail(number, "base is not a number");
            haveCommon = true;
        } else if (line.tag == "page") {
            // id stays -1 both when it is absent and when it is out of range; `usable` tells the
            // two apart. No id at all fails the font, while id=300 is logged and only this line is
            // skipped.
            int id = -1;
            bool usable = true;
            if (!readInt(line, "id", id, 0, kMaxPages - 1, &usable) || (usable && id < 0))
                return fail(number, "page line without a usable id");
            auto file = line.values.find("file");
            if (file == line.values.end() || file->second.empty()) return fail(number, "page line without a file");
            if (!usable) continue;  // named above; its glyphs draw nothing
            // Ids may come in any order: id=2 first makes three entries, and 0 and 1 stay "" until
            // their own lines arrive.
            if (int(font->pages_.size()) <= id) font->pages_.resize(size_t(id) + 1);
            font->pages_[size_t(id)] = folderOfContentName(fntFile) + file->second;
        } else if (line.tag == "char") {
            // Without this check an absent id would leave -1, which would be turned into a huge
            // unsigned glyph id.
            if (!line.values.count("id")) return fail(number, "char line without id");
            int id = -1, x = 0, y = 0, w = 0, h = 0;
            bool isCharacter = true;
            BitmapGlyph glyph;
            bool ok = readInt(line, "id", id, 0, kLastCharacter, &isCharacter) &&
                      readInt(line, "x", x, 0, kMostPixels) && readInt(line, "y", y, 0, kMostPixels) &&
                      readInt(line, "width", w, 0, kMostPixels) && readInt(line, "height", h, 0, kMostPixels) &&
                      readInt(line, "xoffset", glyph.xoffset, -kMostPixels, kMostPixels) &&
                      readInt(line, "yoffset", glyph.yoffset, -kMostPixels, kMostPixels) &&
                      readInt(line, "xadvance", glyph.xadvance, -kMostPixels, kMostPixels) &&
                      readInt(line, "page", glyph.page, 0, kMaxPages - 1);
            if (!ok) return fail(number, "char line with a value that is not a number");
            // Counted before the skip, so a glyph with an unusable id does not also make the file
            // look cut short.
            ++font->charLinesRead_;
            if (!isCharacter) continue;  // named above: no character to give the glyph to
            glyph.id = uint32_t(id);
            glyph.rect = Rect(float(x), float(y), float(w), float(h));
            // A repeated id replaces the earlier glyph, though both lines were counted.
            font->glyphs_[glyph.id] = glyph;
        } else if (line.tag == "kerning") {
            int first = -1, second = -1, amount = 0;
            bool firstUsable = true, secondUsable = true;
            if (!readInt(line, "first", first, 0, kLastCharacter, &firstUsable) ||
                !readInt(line, "second", second, 0, kLastCharacter, &secondUsable) ||
                !readInt(line, "amount", amount, -kMostPixels, kMostPixels) ||
                (firstUsable && first < 0) || (secondUsable && second < 0))
                return fail(number, "kerning line without first, second and amount");
            if (!firstUsable || !secondUsable) continue;
            // The ordered pair is packed into one key with the first character in the high 32
            // bits: 65 then 86 gives 65 * 2^32 + 86. getKerning must build it the same way.
            font->kerning_[uint64_t(uint32_t(first)) << 32 | uint32_t(second)] = amount;
        } else if (line.tag == "chars") {
            // The count only serves the warning at the end, so a bad one is ignored instead of
            // failing the font.
            int count = -1;
            if (readInt(line, "count", count, 0, kLastCharacter + 1) && count >= 0) announcedChars = count;
        }
        // "kernings" and unknown lines only announce counts; nothing to keep.
    }
    if (!haveCommon) return fail(0, "no common line (lineHeight)");
    // A file cut short still draws what it holds, but the missing letters are named.
    if (announcedChars > font->charLinesRead_)
        logPrint(LogPriority::Warn, kEngineLogTag,
                 "bitmap font \"%s\" announces %lld characters but holds %d; the file may be cut short",
                 fntFile.c_str(), announcedChars, font->charLinesRead_);
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::load(const std::string& fntFile) {
    auto& cache = fontCache();
    // The same name in another content folder is another font.
    std::string key = FileUtils::getInstance().getContentRoot() + '\n' + fntFile;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::shared_ptr<const BitmapFont> font;
    if (std::optional<std::string> text = FileUtils::getInstance().getStringFromFile(fntFile)) {
        std::string error;
        font = parse(*text, fntFile, &error);
        if (!font)
            logPrint(LogPriority::Warn, kEngineLogTag, "bitmap font \"%s\" is malformed: %s", fntFile.c_str(),
                     error.c_str());
    }
    // A failure is remembered too, so the log says it once.
    cache[key] = font;
    return font;
}

// Holders of a font keep their old copy through the shared pointer; only the next load reads the
// file again.
void BitmapFont::clearCache() { fontCache().clear(); }

// The pointer leads into the font's own map and is good only while the font lives.
const BitmapGlyph* BitmapFont::getGlyph(uint32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

int BitmapFont::getKerning(uint32_t first, uint32_t second) const {
    auto it = kerning_.find(uint64_t(first) << 32 | second);
    return it == kerning_.end() ? 0 : it->second;
}

// The set belongs to the font object, so a font parsed anew after clearCache names its missing
// characters again.
void BitmapFont::reportMissingGlyph(uint32_t id) const {
    if (!reportedMissing_.insert(id).second) return;
    logPrint(LogPriority::Warn, kEngineLogTag, "bitmap font \"%s\" has no glyph for U+%04X; it takes no room",
             file_.c_str(), unsigned(id));
}

template <class F>
Size BitmapFont::walk(const std::string& utf8, F&& place) const {
    // Without this the empty text would measure one line high, because lineCount starts at 1.
    if (utf8.empty()) return Size();
    std::vector<uint32_t> codes = decodeUtf8(utf8);
    // Each advance is at most a few thousand pixels, but a text may be any length.
    long long lineCount = 1;
    long long pen = 0, widest = 0;
    const BitmapGlyph* previous = nullptr;
    for (uint32_t code : codes) {
        if (code == '\n') {
            widest = std::max(widest, pen);
            pen = 0;
            previous = nullptr;
            ++lineCount;
            continue;
        }
        const BitmapGlyph* glyph = getGlyph(code);
        if (!glyph) {
            reportMissingGlyph(code);
            // `previous` is kept, so the glyphs on both sides of a missing character are kerned as
            // neighbours.
            continue;
        }
        // Added before placing, so the kerning moves this glyph; the first glyph of a line has no
        // `previous` and gets none.
        if (previous) pen += getKerning(previous->id, glyph->id);
        place(*glyph, float(pen), float(lineCount - 1));
        pen += glyph->xadvance;
        previous = glyph;
    }
    // The last line has no '\n' after it, so its width is taken in here.
    widest = std::max(widest, pen);
    return Size(float(std::max(0LL, widest)), float(lineCount) * float(lineHeight_));
}

// The width comes from pen advances, not picture edges, so a glyph's quad may reach outside the
// measured size.
Size BitmapFont::measure(const std::string& utf8) const {
    return walk(utf8, [](const BitmapGlyph&, float, float) {});
}

// Works in two passes, because turning the y axis over needs the height of the whole text, known
// only when walk returns. The results point at this font's glyphs, so the font must outlive them.
std::vector<BitmapFont::PlacedGlyph> BitmapFont::layout(const std::string& utf8) const {
    struct Pending {
        const BitmapGlyph* glyph;
        float pen, line;
    };
    std::vector<Pending> pending;
    Size size = walk(utf8, [&](const BitmapGlyph& g, float pen, float line) { pending.push_back({&g, pen, line}); });
    std::vector<PlacedGlyph> placed;
    placed.reserve(pending.size());
    for (const Pending& p : pending) {
        const Rect& r = p.glyph->rect;
        // Glyph offsets count down from the top of the line; the text's frame counts up.
        float top = p.line * float(lineHeight_) + float(p.glyph->yoffset);
        placed.push_back({p.glyph, Rect(p.pen + float(p.glyph->xoffset), size.height - top - r.size.height,
                                        r.size.width, r.size.height)});
    }
    return placed;
}

} // namespace eng
