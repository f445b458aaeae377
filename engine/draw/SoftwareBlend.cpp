#include "engine/draw/SoftwareBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define SCRUB_BLEND_AVX2 1
#endif

namespace eng::softblend {

namespace {

// x / 255 rounded, for x up to 255 * 255 (the usual shift form).
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// n / 255, truncated as SDL truncates, for n up to 255 * 255, without a division
// (so that the compiler can do several pixels at once).
inline uint32_t trunc255(uint32_t n) { return (n + 1 + (n >> 8)) >> 8; }

// One source pixel, tinted, onto one target pixel.
inline uint32_t mixPixel(uint32_t s, uint32_t d, uint32_t tr, uint32_t tg, uint32_t tb, uint32_t ta, Mix mix) {
    uint32_t a = trunc255((s >> 24) * ta);
    uint32_t r = trunc255(((s >> 16) & 0xFF) * tr), g = trunc255(((s >> 8) & 0xFF) * tg), b = trunc255((s & 0xFF) * tb);
    uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF, da = d >> 24;
    if (mix == Mix::Add) {
        dr = std::min<uint32_t>(255, dr + div255(r * a));
        dg = std::min<uint32_t>(255, dg + div255(g * a));
        db = std::min<uint32_t>(255, db + div255(b * a));
        return da << 24 | dr << 16 | dg << 8 | db;
    }
    uint32_t ia = 255 - a;
    dr = div255(r * a + dr * ia);
    dg = div255(g * a + dg * ia);
    db = div255(b * a + db * ia);
    da = a + div255(da * ia);
    return da << 24 | dr << 16 | dg << 8 | db;
}

// The plain case: no tint, opacity in the pixels, the usual blend. Every
// channel is src * a + dst * (255 - a), over 255 rounded; alpha is
// a + dst alpha * (255 - a) / 255, which is the same sum with 255 for the
// source's alpha.
inline uint32_t blendPlainPixel(uint32_t s, uint32_t d) {
    uint32_t a = s >> 24, ia = 255 - a;
    uint32_t rb = (s & 0xFF00FF) * a + (d & 0xFF00FF) * ia + 0x800080;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    uint32_t g = ((s >> 8) & 0xFF) * a + ((d >> 8) & 0xFF) * ia + 0x80;
    g = ((g + (g >> 8)) >> 8) & 0xFF;
    uint32_t da = (d >> 24) * ia + 0x80;
    da = a + (((da + (da >> 8)) >> 8) & 0xFF);
    return da << 24 | rb | g << 8;
}

#if defined(__SSE2__)
// Four pixels at a time in 16-bit lanes (SSE2 has no 32-bit multiply to spare).
void blendRowPlainSse2(const uint32_t* src, uint32_t* dst, int w) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255), half = _mm_set1_epi16(128);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    auto blendTwo = [&](__m128i s, __m128i d) {
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, alphaLanes), a),
                                  _mm_mullo_epi16(d, _mm_sub_epi16(full, a)));
        t = _mm_add_epi16(t, half);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    const __m128i alphaBits = _mm_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        // Most pictures are mostly wholly clear or wholly solid: four such pixels
        // leave the target as it is, or are copied (the same as blending them).
        __m128i alpha = _mm_and_si128(s, alphaBits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
            continue;
        }
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i lo = blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(lo, hi));
    }
    for (; x < w; ++x) dst[x] = blendPlainPixel(src[x], dst[x]);
}
#else
void blendRowPlainSse2(const uint32_t* __restrict src, uint32_t* __restrict dst, int w) {
    for (int x = 0; x < w; ++x) dst[x] = blendPlainPixel(src[x], dst[x]);
}
#endif

#if SCRUB_BLEND_AVX2
// Four pixels in 16-bit lanes: each channel src * a + dst * (255 - a), over 255 rounded.
__attribute__((target("avx2"))) inline __m256i blendFourAvx2(__m256i s, __m256i d) {
    const __m256i full = _mm256_set1_epi16(255), half = _mm256_set1_epi16(128);
    const __m256i alphaLanes = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, alphaLanes), a),
                                 _mm256_mullo_epi16(d, _mm256_sub_epi16(full, a)));
    t = _mm256_add_epi16(t, half);
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

// The plain blend eight pixels at a time, on processors that have AVX2 (chosen
// when the game starts: the build itself assumes no more than SSE2). Unpacking and
// packing both work within each half of the register, so pixels keep their order.
__attribute__((target("avx2"))) void blendRowPlainAvx2(const uint32_t* src, uint32_t* dst, int w) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBits = _mm256_set1_epi32(int(0xFF000000u));
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        __m256i alpha = _mm256_and_si256(s, alphaBits);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBits)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), s);
            continue;
        }
        __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + x));
        __m256i lo = blendFourAvx2(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
        __m256i hi = blendFourAvx2(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + x), _mm256_packus_epi16(lo, hi));
    }
    blendRowPlainSse2(src + x, dst + x, w - x);
}
#endif

using RowBlend = void (*)(const uint32_t*, uint32_t*, int);

RowBlend widestRowBlend() {
#if SCRUB_BLEND_AVX2
    // Asked while static objects are made, maybe before the runtime has looked at the processor.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return blendRowPlainAvx2;
#endif
    return blendRowPlainSse2;
}

RowBlend rowBlend = widestRowBlend();

void blendRowPlain(const uint32_t* src, uint32_t* dst, int w) { rowBlend(src, dst, w); }

// `w` pixels of `src` tinted and faded into `out` as SDL modulates them (each
// channel times its factor, /255 truncated): blending the result plainly is
// then the same as blending the source in that look.
void modulateRow(const uint32_t* src, uint32_t* out, int w, Color4B look) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
    // Lanes in memory order B, G, R, A for two pixels.
    const __m128i factors = _mm_set_epi16(short(look.a), short(look.r), short(look.g), short(look.b), short(look.a),
                                          short(look.r), short(look.g), short(look.b));
    auto modulate = [&](__m128i p) {
        __m128i n = _mm_mullo_epi16(p, factors);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, one), _mm_srli_epi16(n, 8)), 8);
    };
    for (; x + 4 <= w; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        __m128i lo = modulate(_mm_unpacklo_epi8(p, zero)), hi = modulate(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < w; ++x) {
        uint32_t p = src[x];
        out[x] = trunc255((p >> 24) * look.a) << 24 | trunc255(((p >> 16) & 0xFF) * look.r) << 16 |
                 trunc255(((p >> 8) & 0xFF) * look.g) << 8 | trunc255((p & 0xFF) * look.b);
    }
}

// One row of pixels blended onto the target in `look`: through the plain blend
// (after modulating them, in a look other than the plain one), or pixel by
// pixel when adding light.
void mixRow(const uint32_t* src, uint32_t* dst, int w, Color4B look, Mix mix) {
    if (mix == Mix::Blend && look == Color4B{255, 255, 255, 255}) {
        blendRowPlain(src, dst, w);
        return;
    }
    if (mix == Mix::Blend) {
        thread_local std::vector<uint32_t> modulated;
        modulated.resize(size_t(w));
        modulateRow(src, modulated.data(), w, look);
        blendRowPlain(modulated.data(), dst, w);
        return;
    }
    for (int x = 0; x < w; ++x)
        if (src[x] >> 24) dst[x] = mixPixel(src[x], dst[x], look.r, look.g, look.b, look.a, mix);
}

} // namespace

bool useWideLoops(bool wide) {
    rowBlend = wide ? widestRowBlend() : blendRowPlainSse2;
    return rowBlend != blendRowPlainSse2;
}

PixelBox intersect(PixelBox a, PixelBox b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void fill(const Pixels& dst, PixelBox box, uint32_t pixel) {
    for (int y = box.y; y < box.y + box.h; ++y) std::fill_n(dst.row(y) + box.x, box.w, pixel);
}

void blendFill(const Pixels& dst, PixelBox box, Color4B colour) {
    if (box.empty()) return;
    // The colour as a row of pixels, blended plainly onto each row of the box.
    thread_local std::vector<uint32_t> row;
    row.assign(size_t(box.w), uint32_t(colour.a) << 24 | uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b);
    for (int y = box.y; y < box.y + box.h; ++y) blendRowPlain(row.data(), dst.row(y) + box.x, box.w);
}

void applyLook(const Pixels& pixels, Color4B look) {
    if (look == Color4B{255, 255, 255, 255}) return;
    const uint32_t ta = look.a, tr = look.r, tg = look.g, tb = look.b;
    const bool fadeOnly = tr == 255 && tg == 255 && tb == 255;
    for (int y = 0; y < pixels.height; ++y) {
        uint32_t* __restrict row = pixels.row(y);
        if (fadeOnly) {
            // The usual case (a picture at an opacity): only alpha changes.
            for (int x = 0; x < pixels.width; ++x) {
                uint32_t p = row[x];
                row[x] = (p & 0xFFFFFF) | (trunc255((p >> 24) * ta)) << 24;
            }
            continue;
        }
        for (int x = 0; x < pixels.width; ++x) {
            uint32_t p = row[x];
            uint32_t a = trunc255((p >> 24) * ta), r = trunc255(((p >> 16) & 0xFF) * tr);
            uint32_t g = trunc255(((p >> 8) & 0xFF) * tg), b = trunc255((p & 0xFF) * tb);
            row[x] = a << 24 | r << 16 | g << 8 | b;
        }
    }
}

void blendCopy(const Pixels& src, int sx, int sy, const Pixels& dst, int dx, int dy, int w, int h, Color4B look,
               Mix mix) {
    for (int y = 0; y < h; ++y) mixRow(src.row(sy + y) + sx, dst.row(dy + y) + dx, w, look, mix);
}

namespace {

// Which texel each target pixel of a stretched drawing shows: the one under
// its centre, from + (2i + 1) * from.size / (2 * onto.size) (counted from the
// far side when mirrored). Columns are worked out once for the whole drawing.
struct StretchGrid {
    PixelBox box;  // the target pixels drawn: `onto` within `area`
    std::vector<int>& columns;

    StretchGrid(PixelBox from, PixelBox onto, PixelBox area, bool mirrorX, bool mirrorY, std::vector<int>& columnsIn)
        : box(intersect(onto, area)), columns(columnsIn), from_(from), onto_(onto), mirrorY_(mirrorY) {
        if (empty()) return;
        columns.resize(size_t(box.w));
        for (int x = 0; x < box.w; ++x) columns[size_t(x)] = texel(box.x - onto.x + x, from.x, from.w, onto.w, mirrorX);
        // Only stretched up or down (a picture of the screen's width made taller):
        // each row's texels lie side by side and need no gathering.
        straightColumns_ = !mirrorX && from.w == onto.w;
    }
    bool empty() const { return box.empty() || from_.empty(); }
    int rowFor(int y) const { return texel(y - onto_.y, from_.y, from_.h, onto_.h, mirrorY_); }
    // The texels of target row y's drawn pixels, side by side in `src` when they
    // need no gathering; nullptr when they do.
    const uint32_t* straightRow(const Pixels& src, int sy) const {
        return straightColumns_ ? src.row(sy) + columns.front() : nullptr;
    }

private:
    static int texel(int i, int fromStart, int fromSize, int ontoSize, bool mirrored) {
        int t = int((int64_t(2 * i + 1) * fromSize) / (int64_t(2) * ontoSize));
        t = std::min(t, fromSize - 1);
        return fromStart + (mirrored ? fromSize - 1 - t : t);
    }
    PixelBox from_, onto_;
    bool mirrorY_;
    bool straightColumns_ = false;
};

thread_local std::vector<int> gridColumns;

} // namespace

void blendStretched(const Pixels& src, PixelBox from, const Pixels& dst, PixelBox onto, PixelBox area, bool mirrorX,
                    bool mirrorY, Color4B look, Mix mix) {
    const StretchGrid grid(from, onto, area, mirrorX, mirrorY, gridColumns);
    if (grid.empty()) return;
    const PixelBox& box = grid.box;
    thread_local std::vector<uint32_t> gathered;
    gathered.resize(size_t(box.w));
    int lastRow = -1;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const int sy = grid.rowFor(y);
        const uint32_t* row = grid.straightRow(src, sy);
        // Rows of a picture drawn larger repeat: gathered once for all of them.
        if (!row && sy != lastRow) {
            const uint32_t* s = src.row(sy);
            for (int x = 0; x < box.w; ++x) gathered[size_t(x)] = s[grid.columns[size_t(x)]];
            lastRow = sy;
        }
        if (!row) row = gathered.data();
        mixRow(row, dst.row(y) + box.x, box.w, look, mix);
    }
}

void copyStretched(const Pixels& src, PixelBox from, const Pixels& dst, PixelBox onto, PixelBox area, bool mirrorX,
                   bool mirrorY) {
    const StretchGrid grid(from, onto, area, mirrorX, mirrorY, gridColumns);
    if (grid.empty()) return;
    const PixelBox& box = grid.box;
    int lastRow = -1;
    const uint32_t* last = nullptr;
    for (int y = box.y; y < box.y + box.h; ++y) {
        const int sy = grid.rowFor(y);
        uint32_t* d = dst.row(y) + box.x;
        if (sy == lastRow) {
            // A row repeated, as a picture drawn larger repeats its rows: copied whole.
            std::memcpy(d, last, size_t(box.w) * sizeof(uint32_t));
            continue;
        }
        if (const uint32_t* row = grid.straightRow(src, sy)) {
            std::memcpy(d, row, size_t(box.w) * sizeof(uint32_t));
        } else {
            const uint32_t* s = src.row(sy);
            for (int x = 0; x < box.w; ++x) d[x] = s[grid.columns[size_t(x)]];
        }
        lastRow = sy;
        last = d;
    }
}

void blendTurned(const Pixels& src, float u0, float v0, float u1, float v1, const Affine& m, const Pixels& dst,
                 PixelBox area, Color4B look, Mix mix) {
    const int maxU = src.width - 1, maxV = src.height - 1;
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint32_t* d = dst.row(y);
        // The texel under the centre of the row's first pixel, then one pixel's step at a time.
        float cx = float(area.x) + 0.5f, cy = float(y) + 0.5f;
        float u = m.a * cx + m.c * cy + m.tx, v = m.b * cx + m.d * cy + m.ty;
        for (int x = area.x; x < area.x + area.w; ++x, u += m.a, v += m.b) {
            if (u < u0 || u >= u1 || v < v0 || v >= v1) continue;
            int tu = std::min(int(u), maxU), tv = std::min(int(v), maxV);
            uint32_t s = src.row(tv)[tu];
            if (s >> 24) d[x] = mixPixel(s, d[x], look.r, look.g, look.b, look.a, mix);
        }
    }
}

} // namespace eng::softblend
