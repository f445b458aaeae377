#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "engine/render/PngAtOnce.h"
#include "engine/render/RedBlueSwap.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The photos are decoded by libjpeg-turbo straight into 32-bit pixels; plain
// libjpeg only gives 24-bit RGB.
#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's jpeglib.h is needed (JCS_EXT_BGRA output)"
#endif

namespace eng {

namespace {

// 0xAARRGGBB pixels are B, G, R, A in memory on little-endian machines.
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

// Refuses a picture too large to hold, naming its size in `message`.
bool sizeIsUsable(unsigned long width, unsigned long height, char* message, size_t room) {
    if (width == 0 || height == 0) {
        std::snprintf(message, room, "%lux%lu pixels is not a usable size", width, height);
        return false;
    }
    if (width > unsigned(kMaxPictureSide) || height > unsigned(kMaxPictureSide)) {
        std::snprintf(message, room, "%lux%lu pixels is larger than the %d-pixel side this game takes", width,
                      height, kMaxPictureSide);
        return false;
    }
    if (static_cast<unsigned long long>(width) * height > static_cast<unsigned long long>(kMaxPicturePixels)) {
        std::snprintf(message, room, "%lux%lu pixels is more than the %lld pixels a picture may have", width, height,
                      kMaxPicturePixels);
        return false;
    }
    return true;
}

// The whole of an open file, which is closed; false when it cannot be read.
bool readWholeFile(std::FILE* file, long length, std::vector<unsigned char>& bytes) {
    bytes.resize(size_t(length));
    bool ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return ok;
}

// The file's length, read from its end; the file is left at its start. -1 when unknown.
long fileLength(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(file);
    return length >= 0 && std::fseek(file, 0, SEEK_SET) == 0 ? length : -1;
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

bool rgbaToArgb(void* row, int width) {
    auto* pixels = static_cast<uint32_t*>(row);
    uint32_t alphas = 0xFFFFFFFFu;  // every pixel's bits and-ed together: its top byte is 0xFF if all are opaque
    int x = 0;
    if constexpr (kLittleEndian) {
#if defined(__SSE2__)
        // Four pixels at a time.
        __m128i all = _mm_set1_epi32(-1);
        for (; x + 4 <= width; x += 4) {
            auto* at = reinterpret_cast<__m128i*>(pixels + x);
            __m128i p = _mm_loadu_si128(at);
            _mm_storeu_si128(at, swapRedBlue(p));
            all = _mm_and_si128(all, p);
        }
        alignas(16) uint32_t lanes[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all);
        alphas = lanes[0] & lanes[1] & lanes[2] & lanes[3];
#endif
        for (; x < width; ++x) {
            uint32_t p = pixels[x];
            alphas &= p;
            pixels[x] = swapRedBlue(p);
        }
        return alphas >> 24 == 0xFF;
    }
    // R, G, B, A in memory is 0xRRGGBBAA read as one value: alpha moves to the top.
    for (; x < width; ++x) {
        uint32_t p = pixels[x];
        alphas &= p << 24;
        pixels[x] = p >> 8 | p << 24;
    }
    return alphas >> 24 == 0xFF;
}

// ---- PNG (libpng) --------------------------------------------------------------
// libpng reports errors by longjmp: the functions that set the jump point hold
// no C++ object that needs destroying, and what they change after it lives in
// this struct.

struct PictureDecoder::Png {
    std::vector<unsigned char> bytes;
    size_t offset = 0;
    std::FILE* file = nullptr;  // the rest of the bytes, read as libpng asks for them
    png_structp png = nullptr;
    png_infop info = nullptr;
    int passes = 1;
    int pass = 0, row = 0;  // where decoding goes on
    int rowsThisCall = 0;
    bool opaqueSoFar = true;
    // The whole file is in memory and of the common kind: decoded at once (see
    // PngAtOnce.h) unless something is amiss or libpng is asked for.
    std::unique_ptr<PngAtOnce> atOnce;
    char message[200] = {};
    ~Png() {
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }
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
    size_t fromMemory = std::min(length, state->bytes.size() - state->offset);
    if (fromMemory > 0) std::memcpy(out, state->bytes.data() + state->offset, fromMemory);
    state->offset += fromMemory;
    size_t rest = length - fromMemory;
    if (rest > 0 && !(state->file && std::fread(out + fromMemory, 1, rest, state->file) == rest))
        png_error(png, "the file ends early");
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
    const png_uint_32 w = png_get_image_width(s.png, s.info), h = png_get_image_height(s.png, s.info);
    if (!sizeIsUsable(w, h, s.message, sizeof s.message)) return false;
    int colour = png_get_color_type(s.png, s.info);
    const bool transparencyChunk = png_get_valid(s.png, s.info, PNG_INFO_tRNS);
    seeThrough = (colour & PNG_COLOR_MASK_ALPHA) || transparencyChunk;
    if (!s.file && pngSuitsDecodingAtOnce(png_get_bit_depth(s.png, s.info), colour,
                                          png_get_interlace_type(s.png, s.info), transparencyChunk))
        s.atOnce = std::make_unique<PngAtOnce>(int(w), int(h), colour == PNG_COLOR_TYPE_RGBA ? 4 : 3);
    png_set_expand(s.png);  // palette to RGB, grey to 8 bits, transparency chunk to alpha
    png_set_strip_16(s.png);
    png_set_gray_to_rgb(s.png);
    // R, G, B, A bytes (a filler of 0xFF where there is no alpha); each finished
    // row is then turned into 0xAARRGGBB values in one pass (rgbaToArgb), which
    // also learns whether it is opaque, while the row is still in the cache
    // (libpng's own channel swap takes a pass of its own, a byte at a time).
    if (!seeThrough) png_set_filler(s.png, 0xFF, PNG_FILLER_AFTER);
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

// About what inflating a picture of the common kind costs, a pixel, rounded up:
// the step of decoding it at once that cannot be split (0.3 to 0.8 ns on the
// machine the game was measured on, where unfiltering its rows took 1.6 to 3).
constexpr double kInflateMsPerPixel = 1.5e-6;

// Rows are read one at a time into their place (an interlaced picture fills
// them over several passes); each finished row is put into the drawing layout
// and checked for see-through pixels while it is still in the cache.
// A part of a picture decoded at a time is at least this many rows; the clock
// is looked at after each such run.
constexpr int kRowsBetweenLooks = 16;

// Whether the time to stop a part of a picture has come.
bool pastDeadline(std::chrono::steady_clock::time_point deadline) { return std::chrono::steady_clock::now() >= deadline; }

bool decodePng(PictureDecoder::Png& s, unsigned char* pixels, int pitch, int width, int height, bool check,
               std::chrono::steady_clock::time_point deadline, bool& finished) {
    if (setjmp(png_jmpbuf(s.png))) return false;
    s.rowsThisCall = 0;
    for (; s.pass < s.passes; ++s.pass, s.row = 0) {
        bool last = s.pass == s.passes - 1;
        while (s.row < height) {
            unsigned char* row = pixels + ptrdiff_t(s.row) * pitch;
            png_read_row(s.png, row, nullptr);
            if (last) {
                bool opaqueRow = rgbaToArgb(row, width);
                if (check) s.opaqueSoFar = s.opaqueSoFar && opaqueRow;
            }
            ++s.row;
            if (++s.rowsThisCall % kRowsBetweenLooks == 0 && s.row < height && pastDeadline(deadline)) return true;
        }
    }
    finished = true;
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
    std::FILE* file = nullptr;  // read as libjpeg asks, when `bytes` is empty
    jpeg_decompress_struct info{};
    Errors errors{};
    bool started = false;  // jpeg_start_decompress has run
    int rowsThisCall = 0;
    ~Jpeg() {
        jpeg_destroy_decompress(&info);
        if (file) std::fclose(file);
    }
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
    if (s.file) jpeg_stdio_src(&s.info, s.file);
    else jpeg_mem_src(&s.info, s.bytes.data(), static_cast<unsigned long>(s.bytes.size()));
    // The size comes from libjpeg's own reading of the header, so whoever lays the
    // picture out and whoever decodes it agree on it.
    jpeg_read_header(&s.info, TRUE);
    if (s.errors.endedEarly) {
        std::snprintf(s.errors.message, sizeof s.errors.message, "the file ends early");
        return false;
    }
    if (!sizeIsUsable(s.info.image_width, s.info.image_height, s.errors.message, sizeof s.errors.message))
        return false;
    s.info.out_color_space = kLittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    width = int(s.info.image_width);
    height = int(s.info.image_height);
    return true;
}

bool decodeJpeg(PictureDecoder::Jpeg& s, unsigned char* pixels, int pitch, int width, int height,
                std::chrono::steady_clock::time_point deadline, bool& finished) {
    if (setjmp(s.errors.jump)) return false;
    if (!s.started) {
        jpeg_start_decompress(&s.info);
        s.started = true;
        if (int(s.info.output_width) != width || int(s.info.output_height) != height ||
            s.info.output_components != 4) {
            std::snprintf(s.errors.message, sizeof s.errors.message, "unexpected JPEG output");
            return false;
        }
    }
    s.rowsThisCall = 0;
    while (s.info.output_scanline < s.info.output_height && !s.errors.endedEarly) {
        JSAMPROW rows[8];
        JDIMENSION first = s.info.output_scanline;
        JDIMENSION count = std::min<JDIMENSION>(8, s.info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels + ptrdiff_t(first + i) * pitch;
        JDIMENSION read = jpeg_read_scanlines(&s.info, rows, count);
        if (read == 0) break;
        s.rowsThisCall += int(read);
        if (s.rowsThisCall >= kRowsBetweenLooks && s.info.output_scanline < s.info.output_height &&
            pastDeadline(deadline))
            return true;
    }
    if (s.errors.endedEarly || s.info.output_scanline < s.info.output_height) {
        std::snprintf(s.errors.message, sizeof s.errors.message, "the file ends early");
        return false;
    }
    finished = true;
    return true;
}

} // namespace

// ---- the decoder ----------------------------------------------------------------

PictureDecoder::PictureDecoder(const std::string& path, Reading reading) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error_ = "cannot read the file";
        return;
    }
    if (reading != Reading::AsNeeded) {
        long length = fileLength(file);
        if (length >= 0 && (reading == Reading::WholeFile || length <= kWholeReadLimit)) {
            std::vector<unsigned char> bytes;
            if (!readWholeFile(file, length, bytes)) {
                error_ = "cannot read the file";
                return;
            }
            wholeFile_ = true;
            open(std::move(bytes), nullptr);
            return;
        }
        if (length < 0) {
            std::fclose(file);
            error_ = "cannot read the file";
            return;
        }
    }
    // The first bytes tell the kind; the library then reads on from the start.
    std::vector<unsigned char> start(8);
    start.resize(std::fread(start.data(), 1, start.size(), file));
    if (std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        error_ = "cannot read the file";
        return;
    }
    open(std::move(start), file);
}

PictureDecoder::PictureDecoder(std::vector<unsigned char> bytes) : wholeFile_(true) { open(std::move(bytes), nullptr); }

// `start` is the whole file, or (with `rest`) only its first bytes; `rest` then reads
// from the beginning of the file and is closed with the decoder.
void PictureDecoder::open(std::vector<unsigned char> start, std::FILE* rest) {
    if (start.size() >= 8 && png_sig_cmp(start.data(), 0, 8) == 0) {
        png_ = std::make_unique<Png>();
        if (rest) png_->file = rest;
        else png_->bytes = std::move(start);
        if (!openPng(*png_, width_, height_, maySeeThrough_)) {
            error_ = png_->message[0] ? png_->message : "unreadable PNG header";
            width_ = height_ = 0;
        }
        return;
    }
    if (start.size() >= 2 && start[0] == 0xFF && start[1] == 0xD8) {
        jpeg_ = std::make_unique<Jpeg>();
        if (rest) jpeg_->file = rest;
        else jpeg_->bytes = std::move(start);
        if (!openJpeg(*jpeg_, width_, height_)) {
            error_ = jpeg_->errors.message[0] ? jpeg_->errors.message : "unreadable JPEG header";
            width_ = height_ = 0;
        }
        return;
    }
    if (rest) std::fclose(rest);
    error_ = "neither a PNG nor a JPEG";
}

PictureDecoder::~PictureDecoder() = default;

double PictureDecoder::nextStepMs() const {
    const bool inflating = png_ && png_->atOnce && !libpngOnly_ && !png_->atOnce->begun();
    return inflating ? double(width_) * double(height_) * kInflateMsPerPixel : 0;
}

bool PictureDecoder::decodeInto(void* pixels, int pitch, bool* allOpaque) {
    if (used_ && error_.empty()) error_ = "already decoded";
    if (used_) return false;
    return decodeSome(pixels, pitch, std::numeric_limits<double>::infinity(), allOpaque) && finished_;
}

bool PictureDecoder::decodeSome(void* pixels, int pitch, double milliseconds, bool* allOpaque) {
    if (!isOpen() || finished_ || !error_.empty() || !pixels || pitch < width_ * 4) {
        if (error_.empty()) error_ = finished_ ? "already decoded" : "no room for the pixels";
        return false;
    }
    used_ = true;
    using Clock = std::chrono::steady_clock;
    // A time of a quarter of an hour or more is no limit. The microseconds are
    // counted in 64 bits: a long has 32 in the browser's build, where a large
    // time overflowed it and every picture came in a row at a time.
    const auto deadline = milliseconds >= 1e6
                              ? Clock::time_point::max()
                              : Clock::now() + std::chrono::microseconds(static_cast<long long>(milliseconds * 1000));
    auto* rows = static_cast<unsigned char*>(pixels);
    if (png_) {
        if (png_->atOnce && !libpngOnly_) {
            if (png_->atOnce->decodeSome(png_->bytes.data(), png_->bytes.size(), rows, pitch, deadline)) {
                finished_ = png_->atOnce->finished();
                if (finished_ && allOpaque) *allOpaque = png_->atOnce->opaque();
                return true;
            }
            // Anything amiss: libpng decodes the picture from its first row (it has
            // read none yet) and says what is wrong.
        }
        png_->atOnce.reset();
        // The opacity is learnt on the way; without it asked for, each row is left unchecked.
        bool check = maySeeThrough_ && allOpaque;
        if (!decodePng(*png_, rows, pitch, width_, height_, check, deadline, finished_)) {
            error_ = png_->message[0] ? png_->message : "broken PNG data";
            return false;
        }
        if (finished_ && allOpaque) *allOpaque = !maySeeThrough_ || png_->opaqueSoFar;
        return true;
    }
    if (!decodeJpeg(*jpeg_, rows, pitch, width_, height_, deadline, finished_)) {
        error_ = jpeg_->errors.message[0] ? jpeg_->errors.message : "broken JPEG data";
        return false;
    }
    if (finished_ && allOpaque) *allOpaque = true;
    return true;
}

} // namespace eng
