// Pictures decoded straight into 32-bit ARGB pixels: each kind of PNG the
// decoder expands (alpha, opaque, palette with and without transparency,
// grey, 16-bit, interlaced) and JPEG photos give the pixels that were
// written, both read back from the decoder and drawn in software; a file that
// is broken past its header shows the chequerboard and is named once.

#include <png.h>
// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "tests/render/RenderFixture.h"
#include "tests/support/TempContent.h"

namespace scrubtest {
namespace {

using eng::Color4B;

constexpr int kSide = 40;

// What a pixel of a test picture is, origin top left.
using Pattern = std::function<Color4B(int x, int y)>;

uint32_t argb(Color4B c) {
    return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | uint32_t(c.b);
}

std::string hex(uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", v);
    return text;
}

// How a test PNG is stored.
struct PngKind {
    int colourType;
    int bitDepth;
    bool interlaced = false;
};

// Writes `pattern` as a PNG of `kind`: grey kinds take the red channel,
// palette kinds list the pattern's colours (with a transparency chunk when
// one is see-through), 16-bit kinds repeat each byte.
void writePng(const std::filesystem::path& path, PngKind kind, const Pattern& pattern) {
    std::vector<Color4B> palette;
    std::map<uint32_t, int> index;
    std::vector<std::vector<png_byte>> rows(kSide);
    const bool grey = !(kind.colourType & PNG_COLOR_MASK_COLOR);
    const bool alpha = kind.colourType & PNG_COLOR_MASK_ALPHA;
    const int bytes = kind.bitDepth / 8;
    for (int y = 0; y < kSide; ++y) {
        std::vector<png_byte>& row = rows[size_t(y)];
        row.assign(size_t(kSide) * 8, 0);
        for (int x = 0; x < kSide; ++x) {
            Color4B c = pattern(x, y);
            if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
                auto [it, fresh] = index.emplace(argb(c), int(palette.size()));
                if (fresh) palette.push_back(c);
                // Palette entries packed at kind.bitDepth bits, leftmost first.
                int perByte = 8 / kind.bitDepth, shift = 8 - kind.bitDepth * (x % perByte + 1);
                row[size_t(x / perByte)] |= png_byte(it->second << shift);
                continue;
            }
            std::vector<png_byte> channels;
            if (grey) channels = {c.r};
            else channels = {c.r, c.g, c.b};
            if (alpha) channels.push_back(c.a);
            size_t at = size_t(x) * channels.size() * size_t(bytes);
            for (png_byte v : channels)
                for (int b = 0; b < bytes; ++b) row[at++] = v;
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, kSide, kSide, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (Color4B c : palette) {
        colours.push_back(png_color{c.r, c.g, c.b});
        alphas.push_back(c.a);
    }
    if (!colours.empty()) png_set_PLTE(png, info, colours.data(), int(colours.size()));
    bool seeThrough = false;
    for (png_byte a : alphas) seeThrough = seeThrough || a != 255;
    if (seeThrough) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

// Writes `pattern` (its red channel alone for grey) as a JPEG of quality 95.
void writeJpeg(const std::filesystem::path& path, bool grey, const Pattern& pattern) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = kSide;
    jpeg.image_height = kSide;
    jpeg.input_components = grey ? 1 : 3;
    jpeg.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(size_t(kSide) * 3);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Color4B c = pattern(x, y);
            if (grey) row[size_t(x)] = c.r;
            else row[size_t(x) * 3] = c.r, row[size_t(x) * 3 + 1] = c.g, row[size_t(x) * 3 + 2] = c.b;
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&jpeg, &pointer, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::fclose(file);
}

// Left half `left`, right half `right`.
Pattern halves(Color4B left, Color4B right) {
    return [left, right](int x, int) { return x < kSide / 2 ? left : right; };
}

const Color4B kClearBlue{0, 0, 255, 0}, kHalfBlue{0, 0, 255, 128}, kGrey{64, 64, 64, 255}, kLight{200, 200, 200, 255};

struct Picture {
    const char* file;
    std::function<void(const std::filesystem::path&)> write;
    Pattern pattern;    // what the decoded pixels should be
    bool maySeeThrough;  // as told by the header
    bool allOpaque;      // as found in the pixels
    int tolerance;       // per channel: 0 for PNG, some for JPEG
    bool lossy = false;  // a photo: the columns beside its seam are blurred
};

std::vector<Picture> pictures() {
    auto png = [](PngKind kind, Pattern written) {
        return [kind, written](const std::filesystem::path& p) { writePng(p, kind, written); };
    };
    auto jpeg = [](bool grey, Pattern written) {
        return [grey, written](const std::filesystem::path& p) { writeJpeg(p, grey, written); };
    };
    // Every pixel different, so that an interlaced picture's passes must all land in place.
    Pattern gradient = [](int x, int y) {
        return Color4B{uint8_t(x * 6), uint8_t(y * 6), uint8_t(255 - x * 3), uint8_t(100 + x + y)};
    };
    Pattern opaqueRed = halves(kRed, Color4B{128, 0, 0, 255});
    Pattern clearAndRed = halves(kClearBlue, kRed);
    Pattern greyHalves = halves(kGrey, kLight);
    Pattern greyAlpha = halves(Color4B{64, 64, 64, 128}, kLight);
    Pattern blueAndHalf = halves(kBlue, kHalfBlue);
    return {
        {"rgba.png", png({PNG_COLOR_TYPE_RGBA, 8}, blueAndHalf), blueAndHalf, true, false, 0},
        {"rgba-opaque.png", png({PNG_COLOR_TYPE_RGBA, 8}, opaqueRed), opaqueRed, true, true, 0},
        {"rgb.png", png({PNG_COLOR_TYPE_RGB, 8}, opaqueRed), opaqueRed, false, true, 0},
        {"palette.png", png({PNG_COLOR_TYPE_PALETTE, 4}, opaqueRed), opaqueRed, false, true, 0},
        {"palette-clear.png", png({PNG_COLOR_TYPE_PALETTE, 8}, clearAndRed), clearAndRed, true, false, 0},
        {"grey.png", png({PNG_COLOR_TYPE_GRAY, 8}, greyHalves), greyHalves, false, true, 0},
        {"grey-alpha.png", png({PNG_COLOR_TYPE_GRAY_ALPHA, 8}, greyAlpha), greyAlpha, true, false, 0},
        {"rgba16.png", png({PNG_COLOR_TYPE_RGBA, 16}, blueAndHalf), blueAndHalf, true, false, 0},
        {"grey16.png", png({PNG_COLOR_TYPE_GRAY, 16}, greyHalves), greyHalves, false, true, 0},
        {"interlaced.png", png({PNG_COLOR_TYPE_RGBA, 8, true}, gradient), gradient, true, false, 0},
        {"photo.jpg", jpeg(false, opaqueRed), opaqueRed, false, true, 12, true},
        {"grey-photo.jpg", jpeg(true, greyHalves), greyHalves, false, true, 12, true},
    };
}

bool near(uint32_t got, uint32_t want, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = int(got >> shift & 0xFF), b = int(want >> shift & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

class PictureDecodingTest : public RenderTest {
protected:
    std::filesystem::path write(const Picture& p) {
        std::filesystem::path path = folder() / p.file;
        p.write(path);
        return path;
    }
    // A good picture cut off halfway through its pixel data, which starts at `dataMarker`.
    void writeTruncated(const std::string& from, const std::string& dataMarker, const std::string& to) {
        std::ifstream in(folder() / from, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t data = bytes.find(dataMarker);
        ASSERT_NE(data, std::string::npos);
        std::ofstream(folder() / to, std::ios::binary) << bytes.substr(0, data + (bytes.size() - data) / 2);
    }
    // A sprite of `file`, centred at (200, 200), drawn on a white ground.
    void drawOnWhite(const std::string& file) {
        director().reset();
        eng::Scene* scene = runEmptyScene();
        scene->addChild(eng::LayerColor::create(kWhite, 1024, 768));
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setPosition(200, 200);
        scene->addChild(sprite);
        canvas_.drawFrame(director());
    }

    eng::SoftwareCanvas canvas_{1024, 768};
};

TEST_F(PictureDecodingTest, EachKindOfPictureDecodesToTheWrittenArgbPixels) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.file);
        eng::PictureDecoder decoder(write(p).string());
        ASSERT_TRUE(decoder.isOpen()) << decoder.error();
        EXPECT_EQ(decoder.width(), kSide);
        EXPECT_EQ(decoder.height(), kSide);
        EXPECT_EQ(decoder.maySeeThrough(), p.maySeeThrough);
        // Rows wider than the picture, as a texture's may be: the extra is left alone.
        const int stride = kSide + 3;
        std::vector<uint32_t> pixels(size_t(stride) * kSide, 0x12345678u);
        bool allOpaque = !p.allOpaque;
        ASSERT_TRUE(decoder.decodeInto(pixels.data(), stride * 4, &allOpaque)) << decoder.error();
        EXPECT_EQ(allOpaque, p.allOpaque);
        int wrong = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (p.lossy && std::abs(x - kSide / 2) <= 4) continue;
                uint32_t got = pixels[size_t(y * stride + x)], want = argb(p.pattern(x, y));
                if (!near(got, want, p.tolerance) && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << hex(got) << ", want " << hex(want);
            }
            EXPECT_EQ(pixels[size_t(y * stride + kSide)], 0x12345678u) << "row " << y << " overran";
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_FALSE(decoder.decodeInto(pixels.data(), stride * 4)) << "a second decoding";
    }
}

// The channel swap goes four pixels at a time and then one by one: every width
// up to a few past four, with the see-through pixel at each place in turn.
TEST(PictureRowLayout, RgbaBytesBecomeArgbValuesAndTellWhetherAllAreOpaque) {
    for (int width = 0; width <= 9; ++width) {
        for (int clear = -1; clear < width; ++clear) {
            SCOPED_TRACE("width " + std::to_string(width) + ", see-through pixel " + std::to_string(clear));
            std::vector<uint8_t> bytes(size_t(width) * 4 + 4, 0xEE);  // one pixel more: left alone
            for (int x = 0; x < width; ++x) {
                uint8_t* p = &bytes[size_t(x) * 4];
                p[0] = uint8_t(10 + x), p[1] = uint8_t(100 + x), p[2] = uint8_t(200 + x);
                p[3] = x == clear ? uint8_t(254) : uint8_t(255);
            }
            std::vector<uint32_t> row(size_t(width) + 1);
            std::memcpy(row.data(), bytes.data(), bytes.size());
            EXPECT_EQ(eng::rgbaToArgb(row.data(), width), clear < 0);
            for (int x = 0; x < width; ++x) {
                Color4B want{uint8_t(10 + x), uint8_t(100 + x), uint8_t(200 + x), x == clear ? uint8_t(254) : uint8_t(255)};
                EXPECT_EQ(hex(row[size_t(x)]), hex(argb(want))) << "pixel " << x;
            }
            EXPECT_EQ(row[size_t(width)], 0xEEEEEEEEu) << "past the row";
        }
    }
}

// With a renderer that draws, the header read for a picture's size is the one
// its pixels are decoded from: the file is read once, when the sprite is made.
TEST_F(PictureDecodingTest, APictureIsReadOnceForItsSizeAndItsPixels) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "decoders kept" : "decoders not kept");
        const std::string name = keep ? "kept.png" : "reopened.png";
        writePicture(name, 20, 20, kGreen);
        eng::TextureCache::getInstance().setKeepOpenedDecoders(keep);
        director().reset();
        eng::Scene* scene = runEmptyScene();
        eng::Sprite* sprite = eng::Sprite::create(name);
        sprite->setPosition(200, 200);
        scene->addChild(sprite);
        // Gone before it is first drawn: only a decoder that read it all can still show it.
        std::filesystem::remove(folder() / name);
        canvas_.drawFrame(director());
        if (keep) EXPECT_COLOR(canvas_.pixelAt({200, 200}), kGreen);
        else EXPECT_FALSE(canvas_.pixelAt({200, 200}) == kGreen) << "the file was not needed again";
    }
    eng::TextureCache::getInstance().setKeepOpenedDecoders(true);
}

TEST_F(PictureDecodingTest, EachKindOfPictureDecodedAPartAtATimeGivesTheSamePixels) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.file);
        std::filesystem::path path = write(p);
        eng::PictureDecoder whole(path.string()), parts(path.string());
        ASSERT_TRUE(whole.isOpen() && parts.isOpen()) << parts.error();
        std::vector<uint32_t> once(size_t(kSide) * kSide), bit(size_t(kSide) * kSide);
        bool opaqueOnce = false, opaqueBit = !p.allOpaque;
        ASSERT_TRUE(whole.decodeInto(once.data(), kSide * 4, &opaqueOnce));
        // No time at all: a few rows a call, until every row is in.
        int calls = 0;
        while (!parts.finished() && calls < 10 * kSide) {
            ASSERT_TRUE(parts.decodeSome(bit.data(), kSide * 4, 0, &opaqueBit)) << parts.error();
            ++calls;
        }
        EXPECT_TRUE(parts.finished());
        EXPECT_GT(calls, 1) << "the picture came in one piece";
        EXPECT_EQ(opaqueBit, opaqueOnce);
        EXPECT_TRUE(once == bit) << "the pixels differ";
        EXPECT_FALSE(parts.decodeSome(bit.data(), kSide * 4, 0)) << "decoding past the end";
    }
}

TEST_F(PictureDecodingTest, EachKindOfPictureIsDrawnWithItsOwnColoursAndSeeThroughParts) {
    for (const Picture& p : pictures()) {
        SCOPED_TRACE(p.file);
        write(p);
        drawOnWhite(p.file);
        // Probes in the middle of each half, away from a photo's blurred seam.
        for (int x : {188, 212}) {
            Color4B c = p.pattern(x - 180, 20);
            float a = float(c.a) / 255;
            auto over = [a](uint8_t v) { return uint8_t(std::lround(float(v) * a + 255 * (1 - a))); };
            Color4B want{over(c.r), over(c.g), over(c.b), 255};
            Color4B got = canvas_.pixelAt({float(x), 200});
            EXPECT_TRUE(sameColor(got, want, std::max(3, p.tolerance)))
                << "at x " << x << ": got " << describe(got) << ", want " << describe(want);
        }
    }
}

TEST_F(PictureDecodingTest, PictureBrokenPastItsHeaderShowsTheChequerboardAndIsNamedOnce) {
    for (const Picture& p : pictures())
        if (std::string(p.file) == "rgb.png" || std::string(p.file) == "photo.jpg") write(p);
    writeTruncated("rgb.png", "IDAT", "cut.png");
    writeTruncated("photo.jpg", "\xFF\xDA", "cut.jpg");  // the start of the scan
    // The same PNG with its pixel data scrambled (its checksum no longer agrees).
    {
        std::ifstream in(folder() / "rgb.png", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t data = bytes.find("IDAT");
        ASSERT_NE(data, std::string::npos);
        for (size_t i = data + 10; i < data + 30 && i < bytes.size(); ++i) bytes[i] = char(bytes[i] ^ 0x5A);
        std::ofstream(folder() / "scrambled.png", std::ios::binary) << bytes;
    }
    for (const char* file : {"cut.png", "cut.jpg", "scrambled.png"}) {
        SCOPED_TRACE(file);
        eng::PictureDecoder decoder((folder() / file).string());
        ASSERT_TRUE(decoder.isOpen()) << "the header is whole: " << decoder.error();
        std::vector<uint32_t> pixels(size_t(kSide) * kSide);
        EXPECT_FALSE(decoder.decodeInto(pixels.data(), kSide * 4));
        EXPECT_FALSE(decoder.error().empty());

        LogCatcher log;
        drawOnWhite(file);
        // The sprite keeps the size its header gives; the chequerboard stands in its place.
        eng::Texture2D* texture = eng::TextureCache::getInstance().getTextureForKey(file);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), kSide);
        EXPECT_FALSE(texture->isPlaceholder());
        // Squares of 5 design points from the top left (64 pixels shown in 40): white, then magenta.
        EXPECT_COLOR(canvas_.pixelAt({182, 218}), kWhite);
        EXPECT_COLOR(canvas_.pixelAt({187, 218}), (Color4B{255, 0, 255, 255}));
        EXPECT_COLOR(canvas_.pixelAt({187, 213}), kWhite);
        canvas_.drawFrame(director());
        EXPECT_EQ(log.count(file), 1) << log.all();
        EXPECT_EQ(log.count(), 1) << log.all();
    }
}

// The bytes of a file of the test folder.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A JPEG's start: SOI and a baseline frame header of one component, as libjpeg reads them.
std::string jpegHeader(unsigned width, unsigned height) {
    std::string bytes = "\xFF\xD8\xFF\xC0";
    bytes += std::string("\x00\x0B\x08", 3);
    for (unsigned value : {height, width}) bytes += {char(value >> 8), char(value & 0xFF)};
    bytes += std::string("\x01\x01\x11\x00", 4);
    bytes += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10);
    return bytes + "\xFF\xD9";
}

TEST_F(PictureDecodingTest, APictureTooLargeIsRefusedAtItsHeaderWithOneLine) {
    TempContent content;
    content.writePng("huge.png", 16384, 16384);
    content.writePng("widest.png", 65535, 65535);
    content.writePng("tall.png", 16, 4097);
    content.writePng("square.png", 4096, 4096);  // each side is fine, the pixel count is not
    content.write("huge.jpg", jpegHeader(5000, 40));
    content.writePng("largest.png", 4096, 2048);
    for (const char* file : {"huge.png", "widest.png", "tall.png", "square.png", "huge.jpg", "largest.png"}) {
        SCOPED_TRACE(file);
        const bool fits = std::string(file) == "largest.png";
        LogCatcher log;
        eng::Texture2D* texture = eng::TextureCache::getInstance().addImage(file);
        eng::TextureCache::getInstance().addImage(file);
        EXPECT_EQ(texture->isPlaceholder(), !fits);
        if (!fits) {
            EXPECT_EQ(texture->getPixelsWide(), eng::kPlaceholderSize);
            EXPECT_EQ(log.count(), 1) << log.all();
            EXPECT_EQ(log.count(std::string("\"") + file + "\""), 1) << log.all();
            EXPECT_EQ(log.count("cannot be decoded"), 1) << log.all();
            EXPECT_EQ(log.count("pixel"), 1) << log.all();
            EXPECT_FALSE(eng::PictureDecoder(content.root() + "/" + file).isOpen());
        } else {
            EXPECT_EQ(texture->getPixelsWide(), 4096);
            EXPECT_EQ(log.count(), 0) << log.all();
        }
    }
}

TEST_F(PictureDecodingTest, TheSizeLaidOutIsTheSizeTheDecoderGives) {
    for (const Picture& p : pictures())
        if (std::string(p.file) == "photo.jpg") write(p);
    const std::string photo = bytesOf(folder() / "photo.jpg");
    const std::string afterStart = photo.substr(2);
    // A stuffed zero after the start, which a marker walk takes for a marker of 4 bytes,
    // then a comment holding a frame header of 128 x 96 that the decoder skips.
    std::string fakeFrame = std::string("\xFF\xC0\x00\x0B\x08\x00\x60\x00\x80\x01\x01\x11\x00", 13);
    std::string comment = std::string("\xFF\xFE\x00", 3) + char(2 + 1 + fakeFrame.size()) + "x" + fakeFrame;
    std::ofstream(folder() / "walk-differs.jpg", std::ios::binary)
        << "\xFF\xD8" << std::string("\xFF\x00\x00\x06", 4) << comment << afterStart;
    // Ten thousand empty comments before the frame header.
    std::string comments;
    for (int i = 0; i < 10001; ++i) comments += std::string("\xFF\xFE\x00\x02", 4);
    std::ofstream(folder() / "many-comments.jpg", std::ios::binary) << "\xFF\xD8" << comments << afterStart;
    // A second start marker, which the decoder refuses.
    std::ofstream(folder() / "two-starts.jpg", std::ios::binary) << "\xFF\xD8" << photo;

    for (const char* file : {"photo.jpg", "walk-differs.jpg", "many-comments.jpg", "two-starts.jpg"}) {
        SCOPED_TRACE(file);
        const std::string path = (folder() / file).string();
        std::optional<eng::Size> laidOut = eng::readImageSize(path);
        eng::PictureDecoder decoder(path);
        std::vector<uint32_t> pixels(size_t(kSide) * kSide * 64);
        bool decodes = decoder.isOpen() && decoder.width() <= kSide * 8 &&
                       decoder.decodeInto(pixels.data(), decoder.width() * 4);
        ASSERT_EQ(laidOut.has_value(), decodes) << decoder.error();
        if (decodes) {
            EXPECT_EQ(laidOut->width, float(decoder.width()));
            EXPECT_EQ(laidOut->height, float(decoder.height()));
            EXPECT_EQ(decoder.width(), kSide);
        }
    }
    EXPECT_FALSE(eng::readImageSize((folder() / "two-starts.jpg").string()));
    EXPECT_TRUE(eng::readImageSize((folder() / "many-comments.jpg").string()));
}

TEST_F(PictureDecodingTest, APictureThatCannotBeDecodedIsNamedForWhatHappened) {
    TempContent content;
    content.write("noise.png", std::string("\x89PNG\r\n\x1A\n", 8) + "garbage after the signature");
    LogCatcher log;
    EXPECT_TRUE(eng::TextureCache::getInstance().addImage("noise.png")->isPlaceholder());
    EXPECT_EQ(log.count("\"noise.png\""), 1) << log.all();
    EXPECT_EQ(log.count("cannot be decoded"), 1) << log.all();
    EXPECT_EQ(log.count("missing"), 0) << log.all();
}

TEST_F(PictureDecodingTest, FileThatIsNoPictureIsRefusedAtItsHeader) {
    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty.png", ""},
        {"text.png", "not a picture at all"},
        {"signature-only.png", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"marker-only.jpg", std::string("\xFF\xD8\xFF", 3)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        std::ofstream(folder() / name, std::ios::binary) << bytes;
        eng::PictureDecoder decoder((folder() / name).string());
        EXPECT_FALSE(decoder.isOpen());
        EXPECT_FALSE(decoder.error().empty());
        uint32_t pixel = 0;
        EXPECT_FALSE(decoder.decodeInto(&pixel, 4));
    }
    eng::PictureDecoder missing((folder() / "not-there.png").string());
    EXPECT_FALSE(missing.isOpen());
}

} // namespace
} // namespace scrubtest
