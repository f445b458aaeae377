#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

// The photos are decoded by libjpeg-turbo straight into 32-bit pixels; plain
// libjpeg only gives 24-bit RGB.
#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's jpeglib.h is needed (JCS_EXT_BGRA output)"
#endif

namespace eng {

namespace {

// 0xAARRGGBB pixels are B, G, R, A in memory on little-endian machines.
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// Largest side taken, as readImageSize takes it.
constexpr uint32_t kMaxSide = 65535;

// The whole file; false when it cannot be read.
bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    long length = ok ? std::ftell(file) : -1;
    ok = length >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(size_t(length));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok;
}

} // namespace

bool pixelsOpaque(const void* pixels, int width, int height, int pitch) {
    for (int y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(pixels) + ptrdiff_t(y) * pitch);
        for (int x = 0; x < width; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

// ---- PNG (libpng) --------------------------------------------------------------
// libpng reports errors by longjmp: the functions that set the jump point hold
// no C++ object that needs destroying, and what they change after it lives in
// this struct.

struct PictureDecoder::Png {
    std::vector<unsigned char> bytes;
    size_t offset = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    int passes = 1;
    bool opaqueSoFar = true;
    char message[200] = {};
    ~Png() { png_destroy_read_struct(&png, &info, nullptr); }
};

namespace {

void onPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PictureDecoder::Png*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message ? message : "libpng error");
    png_longjmp(png, 1);
}

// Warnings (odd colour profiles and the like) do not stop the picture.
void onPngWarning(png_structp, png_const_charp) {}

void readPngBytes(png_structp png, png_bytep out, size_t length) {
    auto* state = static_cast<PictureDecoder::Png*>(png_get_io_ptr(png));
    if (state->bytes.size() - state->offset < length) png_error(png, "the file ends early");
    std::memcpy(out, state->bytes.data() + state->offset, length);
    state->offset += length;
}

// Reads the header and sets the transformations to 32-bit 0xAARRGGBB pixels.
bool openPng(PictureDecoder::Png& s, int& width, int& height, bool& seeThrough) {
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, onPngError, onPngWarning);
    if (!s.png) return false;
    s.info = png_create_info_struct(s.png);
    if (!s.info) return false;
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_set_read_fn(s.png, &s, readPngBytes);
    // Every chunk's CRC-32 is still checked, which covers the compressed pixels
    // (a broken file is still refused); zlib's second check, of the inflated
    // bytes, cost an eighth of the decoding.
    png_set_option(s.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(s.png, s.info);
    png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
        std::snprintf(s.message, sizeof s.message, "%ux%u pixels is not a usable size", unsigned(w), unsigned(h));
        return false;
    }
    int colour = png_get_color_type(s.png, s.info);
    seeThrough = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(s.png, s.info, PNG_INFO_tRNS);
    png_set_expand(s.png);  // palette to RGB, grey to 8 bits, transparency chunk to alpha
    png_set_strip_16(s.png);
    png_set_gray_to_rgb(s.png);
    // 0xAARRGGBB as a native 32-bit value: B, G, R, A in memory on little-endian machines.
    if (kLittleEndian) {
        if (!seeThrough) png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(s.png);
    } else {
        if (!seeThrough) png_set_filler(s.png, 0xFF, PNG_FILLER_BEFORE);
        else png_set_swap_alpha(s.png);
    }
    s.passes = png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != size_t(w) * 4) {
        std::snprintf(s.message, sizeof s.message, "unexpected PNG pixel layout");
        return false;
    }
    width = int(w);
    height = int(h);
    return true;
}

// Rows are read one at a time into their place (an interlaced picture fills
// them over several passes); each finished row is checked for see-through
// pixels while it is still in the cache.
bool decodePng(PictureDecoder::Png& s, unsigned char* pixels, int pitch, int width, int height, bool check) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    s.opaqueSoFar = true;
    for (int pass = 0; pass < s.passes; ++pass) {
        bool last = pass == s.passes - 1;
        for (int y = 0; y < height; ++y) {
            unsigned char* row = pixels + ptrdiff_t(y) * pitch;
            png_read_row(s.png, row, nullptr);
            if (last && check && s.opaqueSoFar) s.opaqueSoFar = pixelsOpaque(row, width, 1, pitch);
        }
    }
    return true;
}

} // namespace

// ---- JPEG (libjpeg-turbo) -----------------------------------------------------
// As libpng, libjpeg reports errors by longjmp.

struct PictureDecoder::Jpeg {
    struct Errors {
        jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to the whole
        std::jmp_buf jump;
        bool endedEarly;
        char message[JMSG_LENGTH_MAX];
    };
    std::vector<unsigned char> bytes;
    jpeg_decompress_struct info{};
    Errors errors{};
    ~Jpeg() { jpeg_destroy_decompress(&info); }
};

namespace {

void onJpegError(j_common_ptr c) {
    auto* errors = reinterpret_cast<PictureDecoder::Jpeg::Errors*>(c->err);
    (*c->err->format_message)(c, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning does not stop the picture, except the one that says the file ended
// early (libjpeg would fill the rest grey).
void onJpegMessage(j_common_ptr c, int level) {
    if (level >= 0) return;  // trace messages
    auto* errors = reinterpret_cast<PictureDecoder::Jpeg::Errors*>(c->err);
    ++c->err->num_warnings;
    if (c->err->msg_code == JWRN_JPEG_EOF) errors->endedEarly = true;
}

bool openJpeg(PictureDecoder::Jpeg& s, int& width, int& height) {
    s.info.err = jpeg_std_error(&s.errors.manager);
    s.errors.manager.error_exit = onJpegError;
    s.errors.manager.emit_message = onJpegMessage;
    if (setjmp(s.errors.jump)) return false;
    jpeg_create_decompress(&s.info);
    jpeg_mem_src(&s.info, s.bytes.data(), static_cast<unsigned long>(s.bytes.size()));
    jpeg_read_header(&s.info, TRUE);
    if (s.errors.endedEarly) {
        std::snprintf(s.errors.message, sizeof s.errors.message, "the file ends early");
        return false;
    }
    if (s.info.image_width == 0 || s.info.image_height == 0) return false;
    s.info.out_color_space = kLittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    width = int(s.info.image_width);
    height = int(s.info.image_height);
    return true;
}

bool decodeJpeg(PictureDecoder::Jpeg& s, unsigned char* pixels, int pitch, int width, int height) {
    if (setjmp(s.errors.jump)) return false;
    jpeg_start_decompress(&s.info);
    if (int(s.info.output_width) != width || int(s.info.output_height) != height ||
        s.info.output_components != 4) {
        std::snprintf(s.errors.message, sizeof s.errors.message, "unexpected JPEG output");
        return false;
    }
    while (s.info.output_scanline < s.info.output_height && !s.errors.endedEarly) {
        JSAMPROW rows[8];
        JDIMENSION first = s.info.output_scanline;
        JDIMENSION count = std::min<JDIMENSION>(8, s.info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels + ptrdiff_t(first + i) * pitch;
        if (jpeg_read_scanlines(&s.info, rows, count) == 0) break;
    }
    if (s.errors.endedEarly || s.info.output_scanline < s.info.output_height) {
        std::snprintf(s.errors.message, sizeof s.errors.message, "the file ends early");
        return false;
    }
    return true;
}

} // namespace

// ---- the decoder ----------------------------------------------------------------

PictureDecoder::PictureDecoder(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!readWholeFile(path, bytes)) {
        error_ = "cannot read the file";
        return;
    }
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
        png_ = std::make_unique<Png>();
        png_->bytes = std::move(bytes);
        if (!openPng(*png_, width_, height_, maySeeThrough_)) {
            error_ = png_->message[0] ? png_->message : "unreadable PNG header";
            width_ = height_ = 0;
        }
        return;
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        jpeg_ = std::make_unique<Jpeg>();
        jpeg_->bytes = std::move(bytes);
        if (!openJpeg(*jpeg_, width_, height_)) {
            error_ = jpeg_->errors.message[0] ? jpeg_->errors.message : "unreadable JPEG header";
            width_ = height_ = 0;
        }
        return;
    }
    error_ = "neither a PNG nor a JPEG";
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::decodeInto(void* pixels, int pitch, bool* allOpaque) {
    if (!isOpen() || used_ || !pixels || pitch < width_ * 4) {
        if (error_.empty()) error_ = used_ ? "already decoded" : "no room for the pixels";
        return false;
    }
    used_ = true;
    auto* rows = static_cast<unsigned char*>(pixels);
    if (png_) {
        bool check = maySeeThrough_ && allOpaque;
        if (!decodePng(*png_, rows, pitch, width_, height_, check)) {
            error_ = png_->message[0] ? png_->message : "broken PNG data";
            return false;
        }
        if (allOpaque) *allOpaque = !maySeeThrough_ || png_->opaqueSoFar;
        return true;
    }
    if (!decodeJpeg(*jpeg_, rows, pitch, width_, height_)) {
        error_ = jpeg_->errors.message[0] ? jpeg_->errors.message : "broken JPEG data";
        return false;
    }
    if (allOpaque) *allOpaque = true;
    return true;
}

} // namespace eng
