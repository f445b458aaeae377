#pragma once
// A renderer that draws nothing: it folds every call it is given (which
// picture, which part of it, where, in what colour, clipped how) into one
// 64-bit value. Two frames with the same value put the same pixels on the
// screen, so a window whose scene has not changed since the frame it last
// showed can skip drawing and presenting altogether.
//
//   DrawFingerprint print;
//   SceneRenderer(print).renderFrame(director);
//   if (print.value() != shown) { draw for real; shown = print.value(); }

#include <cstdint>

#include "engine/render/Renderer.h"

namespace eng {

class DrawFingerprint final : public Renderer {
public:
    DrawFingerprint() { reset(); }

    // Starts again from nothing (beginFrame does too).
    void reset() { value_ = kOffset; }
    // Anything else that decides the frame's pixels (the output's size, say).
    void add(uint64_t word) { mix(&word, sizeof word); }
    uint64_t value() const { return value_; }

    void beginFrame(Color4B clear) override;
    void drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene, Color4B color,
                     bool flipX) override;
    void fillRect(const Rect& rect, const Affine& toScene, Color4B color) override;
    void pushClip(const Rect& sceneRect) override;
    void popClip() override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override {}

private:
    // FNV-1a: cheap, and one changed byte anywhere changes the value.
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;
    void mix(const void* bytes, size_t n);
    void mixCall(char what) { mix(&what, 1); }
    void mixAffine(const Affine& m);
    void mixRect(const Rect& r);
    void mixColour(Color4B c);

    uint64_t value_ = kOffset;
};

} // namespace eng
