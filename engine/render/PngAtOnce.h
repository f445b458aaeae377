#pragma once
// The common PNG, decoded in one go: an 8-bit RGB or RGBA picture, not
// interlaced, whose whole file is in memory. Its pixel data is inflated at
// once by libdeflate (twice as fast as zlib's stream) and its rows unfiltered
// straight into the drawing layout. It checks what libpng checks on the way to
// the pixels: each pixel-data chunk's CRC-32, the zlib header, that the data
// holds every row and that each row names a known filter (the inflated bytes'
// own checksum is left unchecked, as the libpng decoder is told to).

#include <chrono>
#include <cstddef>
#include <vector>

namespace eng {

// Whether a picture of this header can be decoded at once.
bool pngSuitsDecodingAtOnce(int bitDepth, int colourType, int interlace, bool hasTransparencyChunk);

// The common PNG decoded in two steps: its pixel data inflated in one call, then
// its rows unfiltered as far as the time given reaches, the rest on later calls
// (a large picture need not hold one frame up, nor fall back on libpng's slower
// stream). The file's bytes and the rows' memory are the caller's and must stay
// where they are until the picture is finished.
class PngAtOnce {
public:
    using Clock = std::chrono::steady_clock;
    PngAtOnce(int width, int height, int channels) : width_(width), height_(height), channels_(channels) {}
    ~PngAtOnce();
    PngAtOnce(const PngAtOnce&) = delete;
    PngAtOnce& operator=(const PngAtOnce&) = delete;

    // Inflates the pixel data of `file` (all `size` bytes of it) on the first call,
    // then unfilters rows into `pixels` (rows of `pitch` bytes) until `deadline`,
    // at least kRowsAtLeast of them a call. False when anything is amiss (the rows
    // are then undefined): nothing is reported, as the caller decodes the file
    // again the usual way, which says what is wrong (or copes, as with surplus
    // pixel data).
    bool decodeSome(const unsigned char* file, size_t size, void* pixels, int pitch, Clock::time_point deadline);
    bool begun() const { return begun_; }
    bool finished() const { return begun_ && !failed_ && row_ == height_; }
    // Whether every pixel decoded so far is opaque.
    bool opaque() const { return opaque_; }
    static constexpr int kRowsAtLeast = 16;

private:
    int width_, height_, channels_;
    int row_ = 0;
    bool begun_ = false, failed_ = false, opaque_ = true;
    // The inflated rows while the picture is unfinished between calls (borrowed
    // from the memory kept for every picture, given back once it is finished).
    std::vector<unsigned char> inflated_;
};

// The whole picture at once: decodes the `width` x `height` picture of the PNG
// file `file` (all `size` bytes of it; 3 or 4 `channels`) into rows of `pitch`
// bytes from `pixels`, and says whether every pixel is opaque. False when
// anything is amiss, as PngAtOnce::decodeSome.
bool decodePngAtOnce(const unsigned char* file, size_t size, int width, int height, int channels, void* pixels,
                     int pitch, bool& opaque);

} // namespace eng
