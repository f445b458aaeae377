#pragma once
// The common PNG, decoded in one go: an 8-bit RGB or RGBA picture, not
// interlaced, whose whole file is in memory. Its pixel data is inflated at
// once by libdeflate (twice as fast as zlib's stream) and its rows unfiltered
// straight into the drawing layout. It checks what libpng checks on the way to
// the pixels: each pixel-data chunk's CRC-32, the zlib header, that the data
// holds every row and that each row names a known filter (the inflated bytes'
// own checksum is left unchecked, as the libpng decoder is told to).

#include <cstddef>

namespace eng {

// Whether a picture of this header can be decoded at once.
bool pngSuitsDecodingAtOnce(int bitDepth, int colourType, int interlace, bool hasTransparencyChunk);

// Decodes the `width` x `height` picture of the PNG file `file` (all `size` bytes
// of it; 3 or 4 `channels`) into rows of `pitch` bytes from `pixels`, and says
// whether every pixel is opaque. False when anything is amiss (the rows are
// then undefined): nothing is reported, as the caller decodes the file again the
// usual way, which says what is wrong (or copes, as with surplus pixel data).
bool decodePngAtOnce(const unsigned char* file, size_t size, int width, int height, int channels, void* pixels,
                     int pitch, bool& opaque);

} // namespace eng
