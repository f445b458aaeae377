/*
 * Shows a texture, or a rectangle of one, as a node whose content size follows that rectangle.
 * Files and sheet frames both end in setTexture, which swaps the reference the sprite holds and
 * resets the rectangle to the full picture. The image name is written along the way, so callers
 * that want another name set it afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace eng {

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* sprite = new Sprite();
    sprite->initWithFile(fileName);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = new Sprite();
    sprite->initWithSpriteFrameName(frameName);
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite::~Sprite() {
    if (texture_) texture_->release();
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    init();
    setTexture(fileName);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    init();
    const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        // Show the placeholder so the gap is visible, and say which frame was missing.
        FileUtils::getInstance().reportMissing(frameName, "sprite frame");
        setTexture(TextureCache::getInstance().addImage(""));
        imageName_ = frameName;
        return true;
    }
    setTexture(frame->texture);
    // Has to follow setTexture, which would otherwise widen the rectangle to the whole sheet. The
    // name comes last for the same reason.
    setTextureRect(frame->rect);
    imageName_ = frameName;
    return true;
}

void Sprite::setTexture(const std::string& fileName) {
    setTexture(TextureCache::getInstance().addImage(fileName));
    // Replaces the name the pointer overload took from the texture with the one requested.
    imageName_ = fileName;
}

void Sprite::setTexture(Texture2D* texture) {
    // Retaining first keeps the texture alive when the sprite is given the one it already holds.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
    imageName_ = texture ? texture->getFileName() : std::string();
    Size size = texture ? texture->getContentSize() : Size();
    setTextureRect(Rect(0, 0, size.width, size.height));
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    textureRect_ = rectInPixels;
    setContentSize(rectInPixels.size);
}

} // namespace eng
