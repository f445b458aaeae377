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

bool decodePngAtOnce(const unsigned char* file, size_t size, int width, int height, int channels, void* pixels,
                     int pitch, bool& opaque) {
    if (!file || size < 8 || !pixels || width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
        pitch < width * 4)
        return false;
    Workspace& space = workspace();
    if (!space.inflater) return false;
    const unsigned char* data = nullptr;
    size_t length = 0;
    if (!pixelData(file, size, space.joined, data, length) || !deflateStream(data, length)) return false;
    const size_t rowBytes = 1 + size_t(width) * size_t(channels);  // a filter byte, then the pixels
    const size_t wanted = rowBytes * size_t(height);
    space.inflated.resize(wanted);
    size_t got = 0;
    // The stream may be followed by its checksum and anything else: only its rows count.
    bool ok = libdeflate_deflate_decompress_ex(space.inflater.get(), data, length, space.inflated.data(), wanted,
                                               nullptr, &got) == LIBDEFLATE_SUCCESS &&
              got == wanted;
    opaque = true;
    const uint32_t* above = nullptr;
    for (int y = 0; ok && y < height; ++y) {
        const unsigned char* row = space.inflated.data() + size_t(y) * rowBytes;
        auto* out = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(pixels) + ptrdiff_t(y) * pitch);
        ok = pngrows::unfilterRow(row[0], row + 1, channels, above, out, width, opaque);
        above = out;
    }
    space.trim();
    return ok;
}

} // namespace eng
