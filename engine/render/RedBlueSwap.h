#pragma once
// A pixel stored as R, G, B, A bytes (PNG's order), read as one value on a
// little-endian machine, is 0xAABBGGRR: red and blue trade places to make the
// drawing layout's 0xAARRGGBB; green and alpha stay.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

inline uint32_t swapRedBlue(uint32_t p) { return (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu); }

#if defined(__SSE2__)
// The same for four pixels at once.
inline __m128i swapRedBlue(__m128i p) {
    const __m128i stay = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    __m128i red = _mm_and_si128(p, low), blue = _mm_and_si128(_mm_srli_epi32(p, 16), low);
    return _mm_or_si128(_mm_and_si128(p, stay), _mm_or_si128(_mm_slli_epi32(red, 16), blue));
}
#endif

} // namespace eng
