// The loops that blend straight into a software target, against the blend
// written out channel by channel: src * a + dst * (255 - a) over 255, rounded.

#include "engine/draw/SoftwareBlend.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using eng::softblend::Pixels;

uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }

// The expected result of blending s (tinted by `look`) onto d.
uint32_t reference(uint32_t s, uint32_t d, eng::Color4B look, bool add) {
    uint32_t a = channel(s, 24) * look.a / 255;
    const uint32_t tint[3] = {look.b, look.g, look.r};
    uint32_t out = 0;
    for (int c = 0; c < 3; ++c) {
        uint32_t sc = channel(s, 8 * c) * tint[c] / 255, dc = channel(d, 8 * c);
        uint32_t v = add ? std::min<uint32_t>(255, dc + (2 * sc * a + 255) / 510)
                         : (2 * (sc * a + dc * (255 - a)) + 255) / 510;
        out |= v << (8 * c);
    }
    uint32_t da = channel(d, 24);
    uint32_t va = add ? da : a + (2 * da * (255 - a) + 255) / 510;
    return out | va << 24;
}

TEST(SoftwareBlend, CopiesBlendEveryChannelAsWrittenOut) {
    std::mt19937 random(7);
    // Odd widths: the eight- and four-at-a-time loops and the pixels left over after them.
    const int w = 37, h = 5;
    std::vector<uint32_t> src(w * h), dst(w * h);
    for (uint32_t& p : src) p = random();
    for (int i = 0; i < 8; ++i) src[i] = (src[i] & 0xFFFFFF) | (i % 2 ? 0xFF000000u : 0u);  // fully on and off
    // A run wholly clear and a run wholly solid, which the loops pass over or copy whole.
    for (int i = 8; i < 24; ++i) src[i] = (src[i] & 0xFFFFFF) | (i < 16 ? 0u : 0xFF000000u);
    struct Case {
        eng::Color4B look;
        eng::softblend::Mix mix;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, eng::softblend::Mix::Blend},
        {{255, 255, 255, 150}, eng::softblend::Mix::Blend},
        {{200, 90, 255, 255}, eng::softblend::Mix::Blend},
        {{255, 255, 255, 255}, eng::softblend::Mix::Add},
        {{128, 255, 64, 200}, eng::softblend::Mix::Add},
    };
    // Both the eight-at-a-time loop (where this processor has it) and the four-at-a-time one.
    for (bool wide : {true, false}) {
        SCOPED_TRACE(eng::softblend::useWideLoops(wide) ? "eight at a time" : "four at a time");
        for (const Case& c : cases) {
            for (uint32_t& p : dst) p = random();
            const std::vector<uint32_t> before = dst;
            Pixels from{src.data(), w * 4, w, h}, to{dst.data(), w * 4, w, h};
            eng::softblend::blendCopy(from, 0, 0, to, 0, 0, w, h, c.look, c.mix);
            int wrong = 0;
            for (int i = 0; i < w * h; ++i) {
                uint32_t want = reference(src[i], before[i], c.look, c.mix == eng::softblend::Mix::Add);
                // A fully clear source pixel leaves the target as it was.
                if (channel(src[i], 24) == 0) want = before[i];
                // The sum's tinted channels may round one way or the other: one step apart at most.
                for (int ch = 0; ch < 32; ch += 8)
                    wrong += std::abs(int(channel(dst[i], ch)) - int(channel(want, ch))) > (c.look.a == 255 ? 0 : 1);
            }
            EXPECT_EQ(wrong, 0) << "look " << int(c.look.r) << "," << int(c.look.g) << "," << int(c.look.b) << ","
                                << int(c.look.a) << (c.mix == eng::softblend::Mix::Add ? " added" : " blended");
        }
    }
    eng::softblend::useWideLoops(true);
}

TEST(SoftwareBlend, OpacityAndTintAreAppliedInPlaceAsSdlModulates) {
    std::vector<uint32_t> px = {0xFF808080u, 0x80FFFFFFu, 0x00123456u, 0xC0204060u, 0xFFFFFFFFu};
    const std::vector<uint32_t> before = px;
    eng::softblend::applyLook(Pixels{px.data(), int(px.size()) * 4, int(px.size()), 1}, {255, 255, 255, 150});
    for (size_t i = 0; i < px.size(); ++i) {
        EXPECT_EQ(px[i] & 0xFFFFFF, before[i] & 0xFFFFFF) << "a fade keeps the colour";
        EXPECT_EQ(px[i] >> 24, (before[i] >> 24) * 150 / 255) << i;
    }
    px = before;
    eng::softblend::applyLook(Pixels{px.data(), int(px.size()) * 4, int(px.size()), 1}, {100, 200, 50, 255});
    EXPECT_EQ(px[4], 0xFF000000u | (100u << 16) | (200u << 8) | 50u);
    EXPECT_EQ(px[0], 0xFF000000u | ((0x80u * 100 / 255) << 16) | ((0x80u * 200 / 255) << 8) | (0x80u * 50 / 255));
}

} // namespace
