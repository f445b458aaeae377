#pragma once
// Named rectangles of sprite sheets, loaded from sprite-sheet descriptions
// (property lists with a "frames" dictionary and a "metadata" dictionary naming the texture).
// The frame dictionaries of the usual sheet packers are read whatever their format
// number: x/y/width/height (0), frame/offset/rotated/sourceSize (1, 2) and
// textureRect/textureRotated/spriteOffset/spriteSourceSize/aliases (3). The sheet's
// picture is metadata's realTextureFileName or textureFileName, else the description's
// own name with ".png"; a relative name is looked up beside the description.

#include <map>
#include <string>

#include "engine/math/Geometry.h"

namespace eng {

class Texture2D;

struct SpriteFrame {
    Texture2D* texture = nullptr;  // kept by the texture cache
    Rect rect;                     // in pixels, origin top left of the sheet
    bool rotated = false;          // stored turned 90 degrees in the sheet
    Vec2 offset;                   // centre of the trimmed rect from the centre of the untrimmed picture
    Size originalSize;             // the untrimmed picture's size
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of the description; a missing or malformed file is logged and adds nothing.
    // Returns the number of frames added.
    int addSpriteFramesWithFile(const std::string& plistFile);
    // nullptr when there is no such frame.
    const SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeAll();

private:
    std::map<std::string, SpriteFrame> frames_;
};

} // namespace eng
