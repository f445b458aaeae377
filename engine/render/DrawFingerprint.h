#pragma once
// A renderer that folds every call it is given (which picture, which part of
// it, where, in what colour, clipped how) into one 64-bit value, and draws
// nothing itself unless told to pass the calls on to a real renderer. Two
// frames with the same value put the same pixels on the screen, so a window
// whose scene has not changed since the frame it last showed can skip drawing
// and presenting altogether.
//
//   DrawFingerprint print;
//   SceneRenderer(print).renderFrame(director);           // only the value
//   if (print.value() != shown) { draw for real; shown = print.value(); }
//   print.passOnTo(&real);                                // the value while drawing

#include <cstdint>

#include "engine/render/Renderer.h"

namespace eng {

class DrawFingerprint final : public Renderer {
public:
    DrawFingerprint() { reset(); }

    // Starts again from nothing (beginFrame does too).
    void reset() { value_ = kOffset; }
    // Anything else that decides the frame's pixels (the output's size, say).
    void add(uint64_t word) { mix(word); }
    uint64_t value() const { return value_; }
    // Every call is also made on `renderer` (nullptr: none).
    void passOnTo(Renderer* renderer) { next_ = renderer; }

    void beginFrame(Color4B clear) override;
    void drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene, Color4B color,
                     bool flipX) override;
    void fillRect(const Rect& rect, const Affine& toScene, Color4B color) override;
    void pushClip(const Rect& sceneRect) override;
    void popClip() override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;

private:
    // A multiply-and-rotate step per 64-bit word: cheap (a frame of ten thousand
    // sprites is folded in well under a millisecond), and any changed bit
    // anywhere changes the value.
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    void mix(uint64_t word) {
        value_ = (value_ ^ word) * 0x9E3779B97F4A7C15ull;
        value_ ^= value_ >> 29;
    }
    void mixFloats(float a, float b);
    void mixAffine(const Affine& m);
    void mixRect(const Rect& r);
    void mixColour(Color4B c, uint32_t call);

    uint64_t value_ = kOffset;
    Renderer* next_ = nullptr;
};

} // namespace eng
