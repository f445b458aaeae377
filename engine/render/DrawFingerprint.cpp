#include "engine/render/DrawFingerprint.h"

#include "engine/render/Texture.h"

namespace eng {

void DrawFingerprint::mix(const void* bytes, size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * kPrime;
}

void DrawFingerprint::mixAffine(const Affine& m) {
    const float words[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
    mix(words, sizeof words);
}

void DrawFingerprint::mixRect(const Rect& r) {
    const float words[4] = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    mix(words, sizeof words);
}

void DrawFingerprint::mixColour(Color4B c) {
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    mix(bytes, sizeof bytes);
}

void DrawFingerprint::beginFrame(Color4B clear) {
    reset();
    mixCall('B');
    mixColour(clear);
}

void DrawFingerprint::drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene,
                                  Color4B color, bool flipX) {
    mixCall(flipX ? 'T' : 't');
    // Every picture is its own serial: a freed one's address may come back with other pixels.
    uint64_t serial = texture ? texture->getSerial() : 0;
    mix(&serial, sizeof serial);
    mixRect(source);
    const float extent[2] = {size.width, size.height};
    mix(extent, sizeof extent);
    mixAffine(toScene);
    mixColour(color);
}

void DrawFingerprint::fillRect(const Rect& rect, const Affine& toScene, Color4B color) {
    mixCall('F');
    mixRect(rect);
    mixAffine(toScene);
    mixColour(color);
}

void DrawFingerprint::pushClip(const Rect& sceneRect) {
    mixCall('C');
    mixRect(sceneRect);
}

void DrawFingerprint::popClip() { mixCall('c'); }

void DrawFingerprint::setBlendMode(BlendMode mode) { mixCall(mode == BlendMode::Additive ? 'A' : 'a'); }

} // namespace eng
