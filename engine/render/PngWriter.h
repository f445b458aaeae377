#pragma once
// Pixels in the drawing layout (0xAARRGGBB, see PictureDecoder.h) written to a
// PNG file with libpng: 8-bit RGB when every pixel is opaque (a shot of the
// screen), 8-bit RGBA otherwise, so that PictureDecoder reads back the same
// values.

#include <cstdint>
#include <string>

namespace eng {

// Writes `height` rows of `pitch` bytes (at least width * 4) from `pixels` to
// `path`. False when the size is not a picture's or the file cannot be written,
// with `error` saying what and why; a file left half written is removed.
bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitch, std::string& error);

} // namespace eng
