#pragma once
// A node that shows one picture (or a rectangle of one). Its content size is the
// picture's size in pixels, one pixel per design point.

#include <string>

#include "engine/scene/Node.h"

namespace eng {

class Texture2D;

class Sprite : public Node {
public:
    // From a picture file of the content folder. A missing file gives a visible
    // placeholder picture (and one log line), never nullptr.
    static Sprite* create(const std::string& fileName);
    // From a frame of a sprite sheet loaded into the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // An empty sprite (no picture, size 0).
    static Sprite* create();

    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithSpriteFrameName(const std::string& frameName);
    const char* typeName() const override { return "Sprite"; }

    // Re-skins the sprite from another picture; the content size follows.
    void setTexture(const std::string& fileName);
    void setTexture(Texture2D* texture);
    void setTextureRect(const Rect& rectInPixels);

    Texture2D* getTexture() const { return texture_; }
    const Rect& getTextureRect() const { return textureRect_; }
    // The picture file the sprite shows now ("" when none); a sprite-sheet frame's name for frames.
    const std::string& getImageName() const { return imageName_; }

protected:
    ~Sprite() override;

private:
    Texture2D* texture_ = nullptr;
    Rect textureRect_;
    std::string imageName_;
};

} // namespace eng
