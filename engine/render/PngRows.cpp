#include "engine/render/PngRows.h"

#include <cstdlib>

#include "engine/render/PictureDecoder.h"
#include "engine/render/RedBlueSwap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::pngrows {

namespace {

// The row above the first: PNG guesses from zeros there.
const uint32_t kZeroRow[kMaxPictureSide] = {};

// A stored pixel's bytes as a value of the drawing layout (an RGB pixel's alpha byte 0).
uint32_t storedPixel(const unsigned char* stored, int channels, int x) {
    const unsigned char* p = stored + x * channels;
    uint32_t alpha = channels == 4 ? p[3] : 0;
    return alpha << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | uint32_t(p[2]);
}

// Paeth's pick for one channel: whichever of a, b and c is nearest a + b - c
// (a first, then b, on a tie).
int paeth(int a, int b, int c) {
    int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// The four channels added byte by byte, each wrapping on its own.
uint32_t addBytes(uint32_t x, uint32_t y) {
    return ((x & 0x7F7F7F7Fu) + (y & 0x7F7F7F7Fu)) ^ ((x ^ y) & 0x80808080u);
}

// The guess for one pixel from its neighbours' values, channel by channel.
uint32_t guess(int filter, uint32_t a, uint32_t b, uint32_t c) {
    uint32_t g = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        int ca = int(a >> shift & 0xFF), cb = int(b >> shift & 0xFF), cc = int(c >> shift & 0xFF), cg = 0;
        switch (filter) {
        case kSub: cg = ca; break;
        case kUp: cg = cb; break;
        case kAverage: cg = (ca + cb) >> 1; break;
        case kPaeth: cg = paeth(ca, cb, cc); break;
        default: break;
        }
        g |= uint32_t(cg) << shift;
    }
    return g;
}

bool knownFilter(int filter) { return filter >= kNone && filter <= kPaeth; }

// An RGB row's alpha made 0xFF; whether a RGBA row's pixels are all opaque
// (once one row was not, the rest need no looking at).
void finishRow(uint32_t* out, int width, int channels, bool& opaque) {
    if (channels == 3) {
        for (int x = 0; x < width; ++x) out[x] |= 0xFF000000u;
        return;
    }
    if (opaque && !pixelsOpaque(out, width, 1, width * 4)) opaque = false;
}

} // namespace

bool unfilterRowPlain(int filter, const unsigned char* stored, int channels, const uint32_t* above, uint32_t* out,
                      int width, bool& opaque) {
    if (!knownFilter(filter)) return false;
    if (!above) above = kZeroRow;
    for (int x = 0; x < width; ++x) {
        uint32_t a = x > 0 ? out[x - 1] : 0, c = x > 0 ? above[x - 1] : 0;
        out[x] = addBytes(storedPixel(stored, channels, x), guess(filter, a, above[x], c));
    }
    finishRow(out, width, channels, opaque);
    return true;
}

#if defined(__SSE2__)

namespace {

// The stored row copied into `out` as values of the drawing layout, not yet unfiltered.
void storedToLayout(const unsigned char* stored, int channels, uint32_t* out, int width) {
    int x = 0;
    if (channels == 4) {
        for (; x + 4 <= width; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             swapRedBlue(_mm_loadu_si128(reinterpret_cast<const __m128i*>(stored + x * 4))));
    }
    for (; x < width; ++x) out[x] = storedPixel(stored, channels, x);
}

__m128i load1(const uint32_t* p) { return _mm_cvtsi32_si128(int(*p)); }
void store1(uint32_t* p, __m128i v) { *p = uint32_t(_mm_cvtsi128_si32(v)); }

void undoUp(uint32_t* out, const uint32_t* above, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(out + x);
        _mm_storeu_si128(at, _mm_add_epi8(_mm_loadu_si128(at), _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x))));
    }
    for (; x < width; ++x) out[x] = addBytes(out[x], above[x]);
}

// Each pixel plus the one to its left, four at a time: a running sum within
// the four (shifted by one pixel, then two), plus the last pixel before them.
void undoSub(uint32_t* out, int width) {
    __m128i left = _mm_setzero_si128();  // the last pixel done, in every lane
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        auto* at = reinterpret_cast<__m128i*>(out + x);
        __m128i v = _mm_loadu_si128(at);
        v = _mm_add_epi8(v, _mm_slli_si128(v, 4));
        v = _mm_add_epi8(v, _mm_slli_si128(v, 8));
        v = _mm_add_epi8(v, left);
        _mm_storeu_si128(at, v);
        left = _mm_shuffle_epi32(v, 0xFF);
    }
    for (; x < width; ++x) out[x] = addBytes(out[x], x > 0 ? out[x - 1] : 0);
}

// Each pixel plus the floor of the average of its left and upper neighbours
// (SSE's own average rounds up: the odd sums' lowest bit comes off).
void undoAverage(uint32_t* out, const uint32_t* above, int width) {
    const __m128i one = _mm_set1_epi8(1);
    __m128i a = _mm_setzero_si128();
    for (int x = 0; x < width; ++x) {
        __m128i b = load1(above + x);
        __m128i mean = _mm_sub_epi8(_mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), one));
        a = _mm_add_epi8(load1(out + x), mean);
        store1(out + x, a);
    }
}

// Paeth's pick, a pixel at a time with each channel widened to 16 bits:
// with p = a + b - c, |p - a| = |b - c|, |p - b| = |a - c|, |p - c| = |(b - c) + (a - c)|.
void undoPaeth(uint32_t* out, const uint32_t* above, int width) {
    const __m128i zero = _mm_setzero_si128();
    auto widen = [&](__m128i v) { return _mm_unpacklo_epi8(v, zero); };
    auto magnitude = [&](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(zero, v)); };
    __m128i a = zero, c = zero;  // widened
    for (int x = 0; x < width; ++x) {
        __m128i b = widen(load1(above + x));
        __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
        __m128i pa = magnitude(bc), pb = magnitude(ac), pc = magnitude(_mm_add_epi16(bc, ac));
        __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
        __m128i notB = _mm_cmpgt_epi16(pb, pc);
        __m128i bOrC = _mm_or_si128(_mm_andnot_si128(notB, b), _mm_and_si128(notB, c));
        __m128i pick = _mm_or_si128(_mm_andnot_si128(notA, a), _mm_and_si128(notA, bOrC));
        __m128i value = _mm_add_epi8(load1(out + x), _mm_packus_epi16(pick, pick));
        store1(out + x, value);
        a = widen(value);
        c = b;
    }
}

} // namespace

bool unfilterRow(int filter, const unsigned char* stored, int channels, const uint32_t* above, uint32_t* out,
                 int width, bool& opaque) {
    if (!knownFilter(filter)) return false;
    if (!above) above = kZeroRow;
    storedToLayout(stored, channels, out, width);
    switch (filter) {
    case kSub: undoSub(out, width); break;
    case kUp: undoUp(out, above, width); break;
    case kAverage: undoAverage(out, above, width); break;
    case kPaeth: undoPaeth(out, above, width); break;
    default: break;
    }
    finishRow(out, width, channels, opaque);
    return true;
}

#else

bool unfilterRow(int filter, const unsigned char* stored, int channels, const uint32_t* above, uint32_t* out,
                 int width, bool& opaque) {
    return unfilterRowPlain(filter, stored, channels, above, out, width, opaque);
}

#endif

} // namespace eng::pngrows
