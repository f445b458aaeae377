#pragma once
// PNG's row filters undone straight into the drawing layout (0xAARRGGBB, see
// PictureDecoder.h) for 8-bit RGB and RGBA rows. Each stored byte is the
// difference from a guess made from the same channel of the pixel to its left
// (a), the one above (b) and the one above-left (c): no guess, a, b, the
// average of a and b, or Paeth's pick of the three. The guesses look at bytes
// of one channel only, so they can be made on pixels already in the drawing
// layout (red and blue trade places, an RGB pixel gains an alpha of 0xFF).

#include <cstdint>

namespace eng::pngrows {

enum Filter : int { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

// Undoes `filter` on one stored row of `width` pixels of `channels` bytes each
// (3: RGB, 4: RGBA; the row's own filter byte left out) and writes the pixels
// to `out`. `above` is the row written just before, nullptr for the first row.
// `opaque` is cleared when a pixel written has an alpha other than 0xFF.
// False, with `out` left undefined, when `filter` is not one of PNG's five.
bool unfilterRow(int filter, const unsigned char* stored, int channels, const uint32_t* above, uint32_t* out,
                 int width, bool& opaque);

// The same, a byte at a time on every processor: what the fast loops are checked against.
bool unfilterRowPlain(int filter, const unsigned char* stored, int channels, const uint32_t* above, uint32_t* out,
                      int width, bool& opaque);

} // namespace eng::pngrows
