#pragma once
// Picture files in tests: a PNG or JPEG read back through the game's own
// decoder, and a flat-coloured JPEG written with libjpeg for the photo paths.

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/PictureDecoder.h"

namespace scrubtest {

struct PictureFile {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, rows top to bottom
    std::string error;             // why it could not be read; "" when it was

    explicit PictureFile(const std::string& path) {
        eng::PictureDecoder decoder(path);
        if (!decoder.isOpen()) {
            error = "cannot open " + path + ": " + decoder.error();
            return;
        }
        pixels.resize(size_t(decoder.width()) * size_t(decoder.height()));
        if (!decoder.decodeInto(pixels.data(), decoder.width() * 4)) {
            error = "cannot decode " + path + ": " + decoder.error();
            pixels.clear();
            return;
        }
        width = decoder.width();
        height = decoder.height();
    }
    bool isRead() const { return width > 0; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t red(int x, int y) const { return uint8_t(at(x, y) >> 16); }
    uint8_t green(int x, int y) const { return uint8_t(at(x, y) >> 8); }
    uint8_t blue(int x, int y) const { return uint8_t(at(x, y)); }
};

// A width x height JPEG of one colour at quality 95; false when it cannot be written.
inline bool writeFlatJpeg(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file);
    jpeg.image_width = JDIMENSION(width);
    jpeg.image_height = JDIMENSION(height);
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, 95, TRUE);
    jpeg_start_compress(&jpeg, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3] = r;
        row[size_t(x) * 3 + 1] = g;
        row[size_t(x) * 3 + 2] = b;
    }
    JSAMPROW rows[] = {row.data()};
    while (jpeg.next_scanline < jpeg.image_height) jpeg_write_scanlines(&jpeg, rows, 1);
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    return std::fclose(file) == 0;
}

} // namespace scrubtest
