/*
 * Loads sprite sheets, property lists that name rectangles within one picture, into a map from
 * frame name to SpriteFrame. addSpriteFramesWithFile parses the list, finds the picture's name,
 * then takes each entry through readFrame and frameOutOfRange before storing it. A broken file
 * adds nothing and a broken entry costs only itself. The small readers leave their outputs
 * untouched on failure, and readFrame builds its defaults on that.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Plist.h"
#include "engine/base/StringFormat.h"
#include "engine/math/Narrowing.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Every number of a "{{x,y},{w,h}}" or "{x,y}" string, in order.
std::vector<float> numbersIn(const std::string& text) {
    // "{{2,3},{40,50}}" gives 2, 3, 40, 50. Braces, commas and spaces are merely skipped, so
    // callers judge the string by how many numbers come out.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            float value = std::strtof(p, &end);
            // A lone sign or point is no number and strtof does not move; stepping over it keeps
            // the loop from standing still.
            if (end == p) {
                ++p;
                continue;
            }
            // "1e99" overflows a float to infinity and is dropped, which leaves the count short,
            // so the caller refuses the string.
            if (std::isfinite(value)) numbers.push_back(value);
            p = end;
        } else {
            ++p;
        }
    }
    return numbers;
}

bool readRect(const PlistValue* value, Rect& rect) {
    if (!value || !value->isString()) return false;
    std::vector<float> n = numbersIn(value->text());
    // The origin may be negative, the size may not.
    if (n.size() != 4 || n[2] < 0 || n[3] < 0) return false;
    rect = Rect(n[0], n[1], n[2], n[3]);
    return true;
}

// Writes both values or neither, so a caller's defaults survive a missing or malformed string.
bool readPair(const PlistValue* value, float& first, float& second) {
    if (!value || !value->isString()) return false;
    std::vector<float> n = numbersIn(value->text());
    if (n.size() != 2) return false;
    first = n[0];
    second = n[1];
    return true;
}

bool readNumber(const PlistValue* value, float& out) {
    if (!value) return false;
    auto number = value->number();
    if (!number) return false;
    out = narrowToFloat(*number);  // the range check of the frame refuses an infinity
    return true;
}

bool readFlag(const PlistValue* value) {
    if (!value) return false;
    // A value that is not a boolean counts as false, just like a missing one.
    return value->boolean().value_or(false);
}

// The keys of the frame dictionaries that hold their rectangle as a string.
struct FrameKeys {
    const char* rect;
    const char* rotated;
    const char* offset;
    const char* sourceSize;
};
// Tried in this order; the first set whose rectangle key is present decides how the whole frame is
// read.
constexpr FrameKeys kFrameKeys[] = {
    {"textureRect", "textureRotated", "spriteOffset", "spriteSourceSize"},  // format 3
    {"frame", "rotated", "offset", "sourceSize"},                            // formats 1 and 2
};

// Reads one frame dictionary; false when it lacks a usable rectangle.
bool readFrame(const PlistValue& dict, SpriteFrame& frame) {
    if (!dict.isDict()) return false;
    for (const FrameKeys& keys : kFrameKeys) {
        const PlistValue* rect = dict.find(keys.rect);
        if (!rect) continue;
        // A rectangle that is present but unreadable refuses the frame; the other formats are not
        // tried.
        if (!readRect(rect, frame.rect)) return false;
        frame.rotated = readFlag(dict.find(keys.rotated));
        // The result is ignored on purpose: without a readable offset the frame keeps the one it
        // came with.
        readPair(dict.find(keys.offset), frame.offset.x, frame.offset.y);
        // Without a source size the frame counts as untrimmed, its original size being that of its
        // rectangle.
        if (!readPair(dict.find(keys.sourceSize), frame.originalSize.width, frame.originalSize.height))
            frame.originalSize = frame.rect.size;
        return true;
    }
    // format 0
    float x = 0, y = 0, w = 0, h = 0;
    // Here the rectangle is four separate numbers, and all of them are required; the offsets and
    // original sizes below are optional.
    if (!readNumber(dict.find("x"), x) || !readNumber(dict.find("y"), y) || !readNumber(dict.find("width"), w) ||
        !readNumber(dict.find("height"), h) || w < 0 || h < 0)
        return false;
    frame.rect = Rect(x, y, w, h);
    readNumber(dict.find("offsetX"), frame.offset.x);
    readNumber(dict.find("offsetY"), frame.offset.y);
    // Each side starts from the rectangle's and is replaced on its own, so a frame may give just
    // one of them.
    float ow = w, oh = h;
    readNumber(dict.find("originalWidth"), ow);
    readNumber(dict.find("originalHeight"), oh);
    // The sign is dropped: a stored -64 counts as 64.
    frame.originalSize = Size(std::fabs(ow), std::fabs(oh));
    return true;
}

// How far a frame's numbers may reach, in pixels: well beyond the largest picture
// taken, so only damage is refused.
constexpr float kMostFramePixels = 4.0f * float(kMaxPictureSide);

// Which of the frame's numbers lies beyond kMostFramePixels ("" when none does).
std::string frameOutOfRange(const SpriteFrame& frame) {
    const struct {
        const char* what;
        float value;
    } numbers[] = {
        {"x", frame.rect.origin.x},          {"y", frame.rect.origin.y},
        {"width", frame.rect.size.width},    {"height", frame.rect.size.height},
        {"offset x", frame.offset.x},        {"offset y", frame.offset.y},
        {"source width", frame.originalSize.width}, {"source height", frame.originalSize.height},
    };
    // The comparison is negated so that a NaN, which fails every comparison, is reported along
    // with infinities and huge values. The first offender ends the search.
    for (const auto& n : numbers)
        if (!(std::fabs(n.value) <= kMostFramePixels))
            return formatString("its %s %g, beyond %g pixels", n.what, double(n.value), double(kMostFramePixels));
    return "";
}

std::string sheetPictureName(const PlistValue& root, const std::string& plistFile) {
    std::string name;
    if (const PlistValue* meta = root.find("metadata")) {
        // The "real" name wins over the plain one; when neither is a non-empty string, the sheet's
        // own name is used below.
        const PlistValue* real = meta->find("realTextureFileName");
        const PlistValue* plain = meta->find("textureFileName");
        if (real && real->isString() && !real->text().empty()) name = real->text();
        else if (plain && plain->isString() && !plain->text().empty()) name = plain->text();
    }
    if (name.empty()) {
        // "ui/hero.plist" gives "ui/hero.png". A dot before the last slash belongs to a folder, so
        // "v1.2/hero" becomes "v1.2/hero.png" and is not cut at the dot.
        size_t dot = plistFile.find_last_of('.');
        size_t slash = plistFile.find_last_of('/');
        std::string stem = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                               ? plistFile
                               : plistFile.substr(0, dot);
        return stem + ".png";
    }
    // A name with a leading slash is taken as it stands; any other is relative to the sheet's
    // folder.
    if (name.front() == '/') return name;
    return folderOfContentName(plistFile) + name;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    // Created on first use and never deleted, so it can still be used while other static objects
    // are destroyed at exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return *instance;
}

// Returns how many frames were stored, aliases not counted; 0 when the file cannot be read or
// parsed or has no frames dictionary.
int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
    std::optional<std::string> text = FileUtils::getInstance().getStringFromFile(plistFile);
    if (!text) return 0;  // already logged as missing
    std::string error;
    std::optional<PlistValue> root = parsePlist(*text, &error);
    if (!root) {
        logPrint(LogPriority::Warn, kEngineLogTag, "sprite sheet \"%s\" is malformed: %s; no frames added",
                 plistFile.c_str(), error.c_str());
        return 0;
    }
    const PlistValue* frames = root->find("frames");
    if (!frames || !frames->isDict()) {
        logPrint(LogPriority::Warn, kEngineLogTag, "sprite sheet \"%s\" has no \"frames\" dictionary; no frames added",
                 plistFile.c_str());
        return 0;
    }
    // Asked for only once the frames dictionary is known to exist, so a malformed sheet loads no
    // picture. All frames of the sheet share this one texture.
    Texture2D* texture = TextureCache::getInstance().addImage(sheetPictureName(*root, plistFile));
    int added = 0;
    for (const auto& [name, dict] : frames->entries()) {
        // A fresh frame each round, so values missing from one entry are not inherited from the
        // entry before.
        SpriteFrame frame;
        if (!readFrame(dict, frame)) {
            logPrint(LogPriority::Warn, kEngineLogTag, "sprite sheet \"%s\": frame \"%s\" has no usable rectangle; skipped",
                     plistFile.c_str(), name.c_str());
            continue;
        }
        if (std::string wild = frameOutOfRange(frame); !wild.empty()) {
            logPrint(LogPriority::Warn, kEngineLogTag, "sprite sheet \"%s\": frame \"%s\" has %s; skipped",
                     plistFile.c_str(), name.c_str(), wild.c_str());
            continue;
        }
        frame.texture = texture;
        // A name already present, even from another sheet, is replaced by the newer frame.
        frames_[name] = frame;
        ++added;
        // Each alias gets its own copy of the frame: one frame with two aliases can be found under
        // three names but adds 1 to the count.
        if (const PlistValue* aliases = dict.find("aliases"); aliases && aliases->isArray()) {
            for (const PlistValue& alias : aliases->items())
                if (alias.isString() && !alias.text().empty()) frames_[alias.text()] = frame;
        }
    }
    return added;
}

// The pointer leads to the stored entry itself: loading the same name again changes what it shows,
// and removeAll leaves it dangling.
const SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

void SpriteFrameCache::removeAll() { frames_.clear(); }

} // namespace eng
