#pragma once
// A PNG or JPEG content file decoded straight into memory that the caller
// provides (a locked texture, or one buffer uploaded once), in the layout the
// renderers draw from: one 32-bit value per pixel, 0xAARRGGBB (SDL's
// ARGB8888), alpha not premultiplied; opaque pictures get alpha 0xFF in every
// pixel, so the same rows serve as RGB888. Opening reads only the header, so
// the caller can make the texture of the right size before the pixels come.
//
// PNG: palette, grey, transparency chunks and 16-bit channels are expanded to
// 8-bit ARGB; the common kind (8-bit RGB or RGBA, held whole in memory) is
// decoded at once (see PngAtOnce.h: inflated in one step, its rows unfiltered a
// part at a time when time is short), the rest through libpng's stream. JPEG:
// grey and colour photos; a file that ends early is refused rather than shown
// half grey.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Whether every pixel of `height` rows of `pitch` bytes in that layout has alpha 0xFF.
bool pixelsOpaque(const void* pixels, int width, int height, int pitch);
// Turns one row of `width` pixels stored as R, G, B, A bytes into that layout in
// place; returns whether every one of them has alpha 0xFF.
bool rgbaToArgb(void* row, int width);

// The largest picture taken: a side of more pixels, or more pixels in all, is
// refused at its header, before any memory is set aside for it.
inline constexpr int kMaxPictureSide = 4096;
inline constexpr long long kMaxPicturePixels = 4096LL * 2048;

class PictureDecoder {
public:
    // How much of the file is read at once: all of it (fastest to decode), only as
    // far as the decoding library reads (enough for the header when only the size is
    // asked), or all of it unless it is larger than kWholeReadLimit (a decoder kept
    // from the header to the pixels, holding no open file).
    enum class Reading { WholeFile, AsNeeded, WholeIfSmall };
    static constexpr long kWholeReadLimit = 8L << 20;

    // Reads the file (or its start) and its header; check isOpen().
    explicit PictureDecoder(const std::string& path, Reading reading = Reading::WholeFile);
    // The same from bytes in memory.
    explicit PictureDecoder(std::vector<unsigned char> bytes);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // False when the file cannot be read, its header is not a PNG's or a JPEG's, or
    // the picture is larger than the limits above.
    bool isOpen() const { return width_ > 0; }
    // The whole file is in memory (no file is held open).
    bool holdsWholeFile() const { return wholeFile_; }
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

    // The same a part at a time, so that one large picture need not hold a frame
    // up: decodes rows for about `milliseconds` (at least a few rows) and returns;
    // call again with the same pixels and pitch until finished(). False when
    // the data is broken (as decodeInto). `allOpaque` is set once finished.
    bool decodeSome(void* pixels, int pitch, double milliseconds, bool* allOpaque = nullptr);
    bool finished() const { return finished_; }
    // About how long the next decodeSome takes at the least: the whole of the
    // pixel data of a common PNG is inflated in its first call (a millisecond
    // for a whole screen), other decoding goes a few rows at a time (0).
    double nextStepMs() const;
    // Every PNG through libpng's stream, even where it could be decoded at once
    // (what the at-once decoding is checked against); before decoding begins.
    void streamThroughLibpng() { libpngOnly_ = true; }

    // Why opening or decoding failed, for the log; "" when nothing failed.
    const std::string& error() const { return error_; }

    struct Png;
    struct Jpeg;

private:
    void open(std::vector<unsigned char> start, std::FILE* rest);

    std::string error_;
    int width_ = 0, height_ = 0;
    bool maySeeThrough_ = false;
    bool used_ = false;      // decoding has begun
    bool finished_ = false;  // every row is in
    bool wholeFile_ = false;
    bool libpngOnly_ = false;
    std::unique_ptr<Png> png_;
    std::unique_ptr<Jpeg> jpeg_;
};

} // namespace eng
