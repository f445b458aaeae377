/*
 * Folds each drawing call into value_ as a letter for its kind followed by its arguments, then
 * makes the same call on next_ if one is set. beginFrame restarts the value, so words given to
 * add() count only when added after it. endFrame mixes nothing in, so the value is already
 * complete when it is called.
 */
#include "engine/render/DrawFingerprint.h"

#include <cstring>

#include "engine/render/Texture.h"

namespace eng {

void DrawFingerprint::mixFloats(float a, float b) {
    uint32_t x = 0, y = 0;
    std::memcpy(&x, &a, 4);
    std::memcpy(&y, &b, 4);
    // The floats' bits are mixed, not their numeric values, so 0.0 and -0.0 give different words.
    // The first fills the upper half: (1, 0) becomes 0x3F80000000000000.
    mix(uint64_t(x) << 32 | y);
}

void DrawFingerprint::mixAffine(const Affine& m) {
    mixFloats(m.a, m.b);
    mixFloats(m.c, m.d);
    mixFloats(m.tx, m.ty);
}

void DrawFingerprint::mixRect(const Rect& r) {
    mixFloats(r.origin.x, r.origin.y);
    mixFloats(r.size.width, r.size.height);
}

// The colour and which call it was, in one word.
void DrawFingerprint::mixColour(Color4B c, uint32_t call) {
    // Opaque red with call 'F' (0x46) gives 0x46FFFF0000.
    mix(uint64_t(call) << 32 | uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
}

void DrawFingerprint::beginFrame(Color4B clear) {
    reset();
    mixColour(clear, 'B');
    if (next_) next_->beginFrame(clear);
}

void DrawFingerprint::drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene,
                                  Color4B color, bool flipX) {
    // The letter's case carries flipX, which needs no word of its own.
    mixColour(color, flipX ? 'T' : 't');
    // Every picture is its own serial: a freed one's address may come back with other pixels.
    mix(texture ? texture->getSerial() : 0);
    mixRect(source);
    mixFloats(size.width, size.height);
    mixAffine(toScene);
    if (next_) next_->drawTexture(texture, source, size, toScene, color, flipX);
}

void DrawFingerprint::fillRect(const Rect& rect, const Affine& toScene, Color4B color) {
    mixColour(color, 'F');
    mixRect(rect);
    mixAffine(toScene);
    if (next_) next_->fillRect(rect, toScene, color);
}

void DrawFingerprint::pushClip(const Rect& sceneRect) {
    mix('C');
    mixRect(sceneRect);
    if (next_) next_->pushClip(sceneRect);
}

void DrawFingerprint::popClip() {
    mix('c');
    if (next_) next_->popClip();
}

void DrawFingerprint::setBlendMode(BlendMode mode) {
    mix(mode == BlendMode::Additive ? 'A' : 'a');
    if (next_) next_->setBlendMode(mode);
}

void DrawFingerprint::endFrame() {
    if (next_) next_->endFrame();
}

} // namespace eng
