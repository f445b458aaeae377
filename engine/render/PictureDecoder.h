#pragma once
// A PNG or JPEG content file decoded straight into memory that the caller
// provides (a locked texture, or one buffer uploaded once), in the layout the
// renderers draw from: one 32-bit value per pixel, 0xAARRGGBB (SDL's
// ARGB8888), alpha not premultiplied; opaque pictures get alpha 0xFF in every
// pixel, so the same rows serve as RGB888. Opening reads only the header, so
// the caller can make the texture of the right size before the pixels come.
//
// PNG: palette, grey, transparency chunks and 16-bit channels are expanded to
// 8-bit ARGB. JPEG: grey and colour photos; a file that ends early is refused
// rather than shown half grey.

#include <memory>
#include <string>

namespace eng {

// Whether every pixel of `height` rows of `pitch` bytes in that layout has alpha 0xFF.
bool pixelsOpaque(const void* pixels, int width, int height, int pitch);

class PictureDecoder {
public:
    // Reads the file and its header; check isOpen().
    explicit PictureDecoder(const std::string& path);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // False when the file cannot be read or its header is not a PNG's or a JPEG's.
    bool isOpen() const { return width_ > 0; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether the picture may have see-through pixels (an alpha channel or a
    // transparency chunk); false means every pixel is opaque.
    bool maySeeThrough() const { return maySeeThrough_; }

    // Decodes the whole picture into height() rows of `pitch` bytes (at least
    // width() * 4) from `pixels`; once only. `allOpaque`, if given, is set to
    // whether every decoded pixel has alpha 0xFF. False when the data is broken
    // or ends early (then the rows hold nothing usable; see error()).
    bool decodeInto(void* pixels, int pitch, bool* allOpaque = nullptr);

    // Why opening or decoding failed, for the log; "" when nothing failed.
    const std::string& error() const { return error_; }

    struct Png;
    struct Jpeg;

private:
    std::string error_;
    int width_ = 0, height_ = 0;
    bool maySeeThrough_ = false;
    bool used_ = false;
    std::unique_ptr<Png> png_;
    std::unique_ptr<Jpeg> jpeg_;
};

} // namespace eng
