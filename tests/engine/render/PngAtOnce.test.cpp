// The common PNGs decoded at once give libpng's own pixels (the picture
// decoder streaming them a part at a time), whatever filters and however
// many pixel-data chunks the writer chose; anything amiss is refused at once,
// and the picture decoder then lets libpng say what is wrong (or decode it,
// where libpng copes).

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/render/PngAtOnce.h"

namespace scrubtest {
namespace {

using Bytes = std::vector<unsigned char>;

// A pixel's stored bytes: every channel different from pixel to pixel, alpha
// (for RGBA) opaque unless `seeThrough`.
unsigned char channel(int x, int y, int c, bool seeThrough) {
    if (c == 3) return seeThrough && (x + y) % 3 == 0 ? static_cast<unsigned char>(x * 7 + y) : 0xFF;
    return static_cast<unsigned char>(x * 13 + y * 29 + c * 71 + (x * y) % 5);
}

struct Written {
    int width, height, channels;
    int filters;            // libpng's PNG_FILTER_* flags the writer may choose from
    size_t chunkBytes;      // how much pixel data a chunk holds at most
    bool seeThrough = true;
};

// The picture written by libpng into memory.
Bytes writeWithLibpng(const Written& w) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t length) {
            auto* bytes = static_cast<Bytes*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(w.width), png_uint_32(w.height), 8,
                 w.channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, w.filters);
    png_set_compression_buffer_size(png, w.chunkBytes);
    std::vector<Bytes> rows(size_t(w.height), Bytes(size_t(w.width) * size_t(w.channels)));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < w.height; ++y) {
        for (int x = 0; x < w.width; ++x)
            for (int c = 0; c < w.channels; ++c)
                rows[size_t(y)][size_t(x * w.channels + c)] = channel(x, y, c, w.seeThrough);
        pointers.push_back(rows[size_t(y)].data());
    }
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// libpng's pixels: the picture decoder asked for libpng's stream, given no time
// at all, a few rows a call.
struct Decoded {
    bool ok = false;
    std::vector<uint32_t> pixels;
    bool opaque = false;
    std::string error;
};

Decoded decodedByLibpng(const Bytes& file) {
    Decoded d;
    eng::PictureDecoder decoder{Bytes(file)};
    if (!decoder.isOpen()) return d;
    decoder.streamThroughLibpng();
    d.pixels.assign(size_t(decoder.width()) * size_t(decoder.height()), 0);
    int calls = 0;
    while (!decoder.finished() && calls++ < 100000)
        if (!decoder.decodeSome(d.pixels.data(), decoder.width() * 4, 0, &d.opaque)) break;
    d.ok = decoder.finished();
    d.error = decoder.error();
    return d;
}

Decoded decodedAtOnce(const Bytes& file, int width, int height, int channels) {
    Decoded d;
    d.pixels.assign(size_t(width) * size_t(height), 0);
    d.ok = eng::decodePngAtOnce(file.data(), file.size(), width, height, channels, d.pixels.data(), width * 4, d.opaque);
    return d;
}

std::string describe(const Written& w) {
    return std::to_string(w.width) + "x" + std::to_string(w.height) + ", " + std::to_string(w.channels) +
           " channels, filters " + std::to_string(w.filters) + ", chunks of " + std::to_string(w.chunkBytes) +
           (w.seeThrough ? "" : ", opaque");
}

TEST(PngAtOnce, GivesLibpngsPixelsWhateverFiltersAndChunksTheWriterChose) {
    std::vector<Written> cases;
    for (int filters : {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG, PNG_FILTER_PAETH,
                        PNG_ALL_FILTERS})
        for (int channels : {3, 4})
            for (auto [width, height] : {std::pair{1, 1}, {5, 3}, {37, 21}}) cases.push_back({width, height, channels, filters, 8192});
    cases.push_back({64, 64, 4, PNG_ALL_FILTERS, 100});  // pixel data in many chunks
    cases.push_back({33, 17, 4, PNG_ALL_FILTERS, 8192, false});  // RGBA yet every pixel opaque
    for (const Written& w : cases) {
        SCOPED_TRACE(describe(w));
        const Bytes file = writeWithLibpng(w);
        Decoded libpng = decodedByLibpng(file), atOnce = decodedAtOnce(file, w.width, w.height, w.channels);
        ASSERT_TRUE(libpng.ok) << libpng.error;
        ASSERT_TRUE(atOnce.ok);
        EXPECT_EQ(atOnce.pixels, libpng.pixels);
        EXPECT_EQ(atOnce.opaque, libpng.opaque);
        EXPECT_EQ(atOnce.opaque, w.channels == 3 || !w.seeThrough);
    }
}

TEST(PngAtOnce, OnlyTheCommonKindsAreTaken) {
    EXPECT_TRUE(eng::pngSuitsDecodingAtOnce(8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, false));
    EXPECT_TRUE(eng::pngSuitsDecodingAtOnce(8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, false));
    EXPECT_FALSE(eng::pngSuitsDecodingAtOnce(8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, true)) << "a see-through colour";
    EXPECT_FALSE(eng::pngSuitsDecodingAtOnce(16, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, false));
    EXPECT_FALSE(eng::pngSuitsDecodingAtOnce(8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_ADAM7, false));
    EXPECT_FALSE(eng::pngSuitsDecodingAtOnce(8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, false));
    EXPECT_FALSE(eng::pngSuitsDecodingAtOnce(8, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_INTERLACE_NONE, false));
}

// ---- files written by hand, to break them in chosen ways ---------------------------

void put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

constexpr int kWidth = 6, kHeight = 4;

// The stored rows of a kWidth x `height` RGBA picture, each with filter `filter`.
Bytes storedRows(int filter, int height = kHeight) {
    Bytes rows;
    for (int y = 0; y < height; ++y) {
        rows.push_back(static_cast<unsigned char>(filter));
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 4; ++c) rows.push_back(channel(x, y, c, true));
    }
    return rows;
}

// A PNG of those rows: header, the zlib stream (changed by `alter`) cut into
// `pieces` chunks, end.
Bytes handWritten(const Bytes& rows, int pieces = 1, const std::function<void(Bytes&)>& alter = nullptr,
                  int height = kHeight) {
    Bytes compressed(compressBound(uLong(rows.size())));
    uLongf length = compressed.size();
    compress2(compressed.data(), &length, rows.data(), uLong(rows.size()), 9);
    compressed.resize(length);
    if (alter) alter(compressed);
    Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32(header, kWidth);
    put32(header, uint32_t(height));
    header.insert(header.end(), {8, PNG_COLOR_TYPE_RGBA, 0, 0, 0});
    chunk(file, "IHDR", header);
    size_t step = (compressed.size() + size_t(pieces) - 1) / size_t(pieces);
    for (size_t at = 0; at < compressed.size(); at += step)
        chunk(file, "IDAT", Bytes(compressed.begin() + long(at), compressed.begin() + long(std::min(at + step, compressed.size()))));
    chunk(file, "IEND", {});
    return file;
}

// The first byte of the first pixel-data chunk's data.
size_t pixelDataAt(const Bytes& file) {
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t length = uint32_t(file[at]) << 24 | uint32_t(file[at + 1]) << 16 | uint32_t(file[at + 2]) << 8 | file[at + 3];
        if (std::memcmp(&file[at + 4], "IDAT", 4) == 0) return at + 8;
        at += 12 + length;
    }
    return 0;
}

TEST(PngAtOnce, HandWrittenPictureSplitOverChunksDecodes) {
    for (int pieces : {1, 2, 5}) {
        SCOPED_TRACE(std::to_string(pieces) + " chunks");
        const Bytes file = handWritten(storedRows(4), pieces);
        Decoded atOnce = decodedAtOnce(file, kWidth, kHeight, 4), libpng = decodedByLibpng(file);
        ASSERT_TRUE(atOnce.ok);
        ASSERT_TRUE(libpng.ok) << libpng.error;
        EXPECT_EQ(atOnce.pixels, libpng.pixels);
    }
}

struct Broken {
    const char* what;
    Bytes file;
    bool libpngCopes;       // libpng decodes it after all (the decoder then shows its pixels)
    const char* libpngSays;  // else part of what it says
};

TEST(PngAtOnce, AnythingAmissIsRefusedAndLibpngHasTheLastWord) {
    std::vector<Broken> cases;
    {
        Bytes file = handWritten(storedRows(1));
        file[file.size() - 12 - 2] ^= 0x40;  // the CRC of the chunk before the end chunk
        cases.push_back({"a pixel-data chunk whose CRC does not match", file, false, "CRC"});
    }
    {
        Bytes rows = storedRows(2);
        rows[size_t(1 + kWidth * 4)] = 5;  // the second row's filter
        cases.push_back({"a row with a filter PNG does not have", handWritten(rows), false, "filter"});
    }
    {
        Bytes rows = storedRows(0);
        rows.resize(rows.size() - size_t(1 + kWidth * 4));  // the last row left out
        cases.push_back({"pixel data one row short", handWritten(rows), false, "image data"});
    }
    {
        Bytes rows = storedRows(0);
        rows.insert(rows.end(), rows.begin(), rows.begin() + 1 + kWidth * 4);  // a row too many
        cases.push_back({"pixel data one row long", handWritten(rows), true, ""});
    }
    {
        // Not deflate's method in the zlib header (its check bits made right again).
        Bytes file = handWritten(storedRows(0), 1, [](Bytes& stream) {
            stream[0] = 0x79;
            stream[1] = static_cast<unsigned char>(31 - (0x79 << 8) % 31);
        });
        cases.push_back({"a zlib header that is not deflate's", file, false, ""});
    }
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(decodedAtOnce(c.file, kWidth, kHeight, 4).ok);
        // The file as the game reads it: decoded whole, at once first.
        eng::PictureDecoder decoder{Bytes(c.file)};
        ASSERT_TRUE(decoder.isOpen()) << decoder.error();
        std::vector<uint32_t> pixels(size_t(kWidth) * kHeight);
        bool decoded = decoder.decodeInto(pixels.data(), kWidth * 4);
        EXPECT_EQ(decoded, c.libpngCopes) << decoder.error();
        if (c.libpngCopes) {
            Bytes good = storedRows(0);
            EXPECT_EQ(pixels, decodedByLibpng(handWritten(good)).pixels);
        } else {
            EXPECT_NE(decoder.error().find(c.libpngSays), std::string::npos) << decoder.error();
            EXPECT_EQ(decoder.error(), decodedByLibpng(c.file).error) << "libpng's own message";
        }
    }
}

// A picture decoded at once a part at a time (a frame's time running out) is
// inflated in the first part and its rows unfiltered over the next ones: the
// same pixels as in one go. A row found broken in a later part hands the
// picture to libpng, from its first row, which says what is wrong.
TEST(PngAtOnce, DecodedAPartAtATimeGivesThePixelsOfOneGo) {
    for (bool seeThrough : {true, false}) {
        SCOPED_TRACE(seeThrough ? "see-through" : "opaque");
        const Written w{64, 70, 4, PNG_ALL_FILTERS, 8192, seeThrough};
        const Bytes file = writeWithLibpng(w);
        Decoded whole = decodedAtOnce(file, w.width, w.height, w.channels);
        ASSERT_TRUE(whole.ok);
        eng::PictureDecoder parts{Bytes(file)};
        ASSERT_TRUE(parts.isOpen()) << parts.error();
        EXPECT_GT(parts.nextStepMs(), 0) << "the inflating comes first";
        std::vector<uint32_t> pixels(whole.pixels.size(), 0);
        bool opaque = !whole.opaque;
        int calls = 0;
        while (!parts.finished() && calls++ < 100)
            ASSERT_TRUE(parts.decodeSome(pixels.data(), w.width * 4, 0, &opaque)) << parts.error();
        EXPECT_EQ(calls, (w.height + eng::PngAtOnce::kRowsAtLeast - 1) / eng::PngAtOnce::kRowsAtLeast);
        EXPECT_EQ(parts.nextStepMs(), 0);
        EXPECT_EQ(pixels, whole.pixels);
        EXPECT_EQ(opaque, whole.opaque);
    }
    constexpr int kTall = 40;
    Bytes rows = storedRows(1, kTall);
    rows[size_t(30 * (1 + kWidth * 4))] = 7;  // the filter of a row of the second part
    const Bytes file = handWritten(rows, 1, nullptr, kTall);
    eng::PictureDecoder parts{Bytes(file)};
    ASSERT_TRUE(parts.isOpen()) << parts.error();
    std::vector<uint32_t> pixels(size_t(kWidth) * kTall);
    int calls = 0;
    while (!parts.finished() && calls++ < 100 && parts.decodeSome(pixels.data(), kWidth * 4, 0)) {
    }
    EXPECT_FALSE(parts.finished());
    EXPECT_NE(parts.error().find("filter"), std::string::npos) << parts.error();
    EXPECT_EQ(parts.error(), decodedByLibpng(file).error) << "libpng's own message";
}

// A file cut short in its chunks (a length running past the end) or with no
// pixel data is refused without reading past what it was given.
TEST(PngAtOnce, ChunksRunningPastTheEndAreRefused) {
    const Bytes whole = handWritten(storedRows(0));
    for (size_t keep : {size_t(8), size_t(20), pixelDataAt(whole) - 4, pixelDataAt(whole) + 5, whole.size() - 13}) {
        SCOPED_TRACE("first " + std::to_string(keep) + " bytes");
        // Copied into memory of exactly that size, so that reading past it is caught by the sanitizers.
        Bytes cut(whole.begin(), whole.begin() + long(keep));
        EXPECT_FALSE(decodedAtOnce(cut, kWidth, kHeight, 4).ok);
    }
}

} // namespace
} // namespace scrubtest
