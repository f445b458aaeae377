#include "engine/render/PngAtOnce.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <libdeflate.h>

#include "engine/render/PngRows.h"

namespace eng {

namespace {

constexpr int kColourRgb = 2, kColourRgba = 6;

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// What one thread keeps between pictures: the decompressor and the memory the
// inflated rows (and pixel data split over several chunks) go into. Memory
// for a picture larger than a whole screen is given back after it.
struct Workspace {
    static constexpr size_t kKeptBytes = size_t(8) << 20;
    struct FreeDecompressor {
        void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
    };
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater{libdeflate_alloc_decompressor()};
    std::vector<unsigned char> joined, inflated;

    void trim() {
        for (std::vector<unsigned char>* v : {&joined, &inflated})
            if (v->capacity() > kKeptBytes) std::vector<unsigned char>().swap(*v);
    }
};

Workspace& workspace() {
    thread_local Workspace kept;
    return kept;
}

// The zlib stream of the picture's pixel-data chunks, their CRCs checked: in
// place when there is one chunk, else joined in `joined`. Stops at the first
// chunk after them (libpng reads no further to decode the pixels).
bool pixelData(const unsigned char* file, size_t size, std::vector<unsigned char>& joined,
               const unsigned char*& data, size_t& length) {
    size_t at = 8;  // past the signature
    int chunks = 0;
    data = nullptr;
    length = 0;
    joined.clear();
    while (size - at >= 12) {
        const uint32_t chunkLength = bigEndian32(file + at);
        if (chunkLength > 0x7FFFFFFFu || size - at - 12 < chunkLength) return false;
        const unsigned char* type = file + at + 4;
        const bool pixels = std::memcmp(type, "IDAT", 4) == 0;
        if (!pixels && chunks > 0) break;
        if (pixels) {
            // The CRC covers the chunk's type and data.
            if (libdeflate_crc32(0, type, chunkLength + 4) != bigEndian32(type + 4 + chunkLength)) return false;
            if (chunks == 1) joined.assign(data, data + length);
            if (chunks >= 1) joined.insert(joined.end(), type + 4, type + 4 + chunkLength);
            if (chunks == 0) data = type + 4, length = chunkLength;
            ++chunks;
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return false;
        }
        at += 12 + size_t(chunkLength);
    }
    if (chunks > 1) data = joined.data(), length = joined.size();
    return chunks > 0;
}

// The deflate stream inside a zlib stream: its two-byte header checked (deflate,
// no preset dictionary) and taken off.
bool deflateStream(const unsigned char*& data, size_t& length) {
    if (length < 2) return false;
    const unsigned method = data[0], flags = data[1];
    if ((method & 0x0F) != 8 || (method >> 4) > 7 || (method << 8 | flags) % 31 != 0 || (flags & 0x20)) return false;
    data += 2;
    length -= 2;
    return true;
}

} // namespace

bool pngSuitsDecodingAtOnce(int bitDepth, int colourType, int interlace, bool hasTransparencyChunk) {
    if (bitDepth != 8 || interlace != 0) return false;
    // An RGB picture with a transparency chunk has one see-through colour: left to libpng.
    return colourType == kColourRgba || (colourType == kColourRgb && !hasTransparencyChunk);
}

PngAtOnce::~PngAtOnce() {
    Workspace& space = workspace();
    if (space.inflated.capacity() < inflated_.capacity()) space.inflated.swap(inflated_);
    space.trim();
}

bool PngAtOnce::decodeSome(const unsigned char* file, size_t size, void* pixels, int pitch,
                           Clock::time_point deadline) {
    if (!file || size < 8 || !pixels || width_ <= 0 || height_ <= 0 || (channels_ != 3 && channels_ != 4) ||
        pitch < width_ * 4 || finished() || failed_)
        return false;
    Workspace& space = workspace();
    const size_t rowBytes = 1 + size_t(width_) * size_t(channels_);  // a filter byte, then the pixels
    if (!begun_) {
        begun_ = true;
        failed_ = true;  // until the rows are in hand
        if (!space.inflater) return false;
        const unsigned char* data = nullptr;
        size_t length = 0;
        if (!pixelData(file, size, space.joined, data, length) || !deflateStream(data, length)) return false;
        const size_t wanted = rowBytes * size_t(height_);
        space.inflated.resize(wanted);
        size_t got = 0;
        // The stream may be followed by its checksum and anything else: only its rows count.
        if (libdeflate_deflate_decompress_ex(space.inflater.get(), data, length, space.inflated.data(), wanted,
                                             nullptr, &got) != LIBDEFLATE_SUCCESS ||
            got != wanted)
            return false;
        space.inflated.swap(inflated_);
        failed_ = false;
    }
    auto* rows = static_cast<unsigned char*>(pixels);
    bool ok = true;
    for (int n = 0; ok && row_ < height_; ++n) {
        // The clock is looked at between runs of rows (a row takes a microsecond or so).
        if (n >= kRowsAtLeast && n % kRowsAtLeast == 0 && Clock::now() >= deadline) break;
        const unsigned char* stored = inflated_.data() + size_t(row_) * rowBytes;
        const auto* above = row_ > 0 ? reinterpret_cast<const uint32_t*>(rows + ptrdiff_t(row_ - 1) * pitch) : nullptr;
        auto* out = reinterpret_cast<uint32_t*>(rows + ptrdiff_t(row_) * pitch);
        ok = pngrows::unfilterRow(stored[0], stored + 1, channels_, above, out, width_, opaque_);
        ++row_;
    }
    failed_ = !ok;
    if (!ok || row_ == height_) {
        // Done with the rows: their memory goes back for the next picture.
        if (space.inflated.capacity() < inflated_.capacity()) space.inflated.swap(inflated_);
        std::vector<unsigned char>().swap(inflated_);
        space.trim();
    }
    return ok;
}

bool decodePngAtOnce(const unsigned char* file, size_t size, int width, int height, int channels, void* pixels,
                     int pitch, bool& opaque) {
    PngAtOnce png(width, height, channels);
    const bool ok = png.decodeSome(file, size, pixels, pitch, PngAtOnce::Clock::time_point::max()) && png.finished();
    opaque = png.opaque();
    return ok;
}

} // namespace eng
