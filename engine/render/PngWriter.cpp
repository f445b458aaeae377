#include "engine/render/PngWriter.h"

#include <png.h>
#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/render/PictureDecoder.h"

namespace eng {

namespace {

// libpng's errors end up here; the message is kept for the caller and the
// write is abandoned (png_write_row never returns to a broken file).
struct PngWrite {
    std::FILE* file = nullptr;
    std::string message;
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message) {
    static_cast<PngWrite*>(png_get_error_ptr(png))->message = message ? message : "libpng error";
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// The file's own error (a full disk, say) rather than libpng's "Write Error".
void writeBytes(png_structp png, png_bytep bytes, size_t length) {
    auto* state = static_cast<PngWrite*>(png_get_io_ptr(png));
    if (std::fwrite(bytes, 1, length, state->file) != length) {
        state->message = std::strerror(errno);
        png_longjmp(png, 1);
    }
}

void flushBytes(png_structp png) { std::fflush(static_cast<PngWrite*>(png_get_io_ptr(png))->file); }

// Everything that touches libpng, apart from the C++ strings above, so that its
// long jump out of an error leaves nothing half built behind it.
bool writeRows(PngWrite& state, const uint32_t* pixels, int width, int height, int pitch, bool opaque) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onPngError, onPngWarning);
    if (!png) {
        state.message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        state.message = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        if (state.message.empty()) state.message = "libpng error";
        return false;
    }
    png_set_write_fn(png, &state, writeBytes, flushBytes);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // In memory a pixel is B, G, R, A on a little-endian machine and A, R, G, B
    // on a big-endian one; PNG stores R, G, B(, A). An opaque picture's alpha
    // byte is a filler that is dropped.
    constexpr bool little = std::endian::native == std::endian::little;
    if (little) png_set_bgr(png);
    if (opaque) png_set_filler(png, 0, little ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    else if (!little) png_set_swap_alpha(png);
    const auto* row = reinterpret_cast<const unsigned char*>(pixels);
    for (int y = 0; y < height; ++y, row += pitch) png_write_row(png, const_cast<png_bytep>(row));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePng(const std::string& path, const uint32_t* pixels, int width, int height, int pitch, std::string& error) {
    const std::string what = "cannot write the picture " + path + ": ";
    if (!pixels || width <= 0 || height <= 0 || pitch < int64_t(width) * 4) {
        error = what + std::to_string(width) + "x" + std::to_string(height) + " pixels is not a picture";
        return false;
    }
    PngWrite state;
    state.file = std::fopen(path.c_str(), "wb");
    if (!state.file) {
        error = what + std::strerror(errno);
        return false;
    }
    // Only a file of our own is taken away after a failure, never a device such as /dev/full.
    struct stat info {};
    const bool regularFile = fstat(fileno(state.file), &info) == 0 && S_ISREG(info.st_mode);
    const bool opaque = pixelsOpaque(pixels, width, height, pitch);
    bool written = writeRows(state, pixels, width, height, pitch, opaque);
    // A full disk shows only when the last bytes are flushed.
    if (written && (std::fflush(state.file) != 0 || std::ferror(state.file))) {
        state.message = std::strerror(errno);
        written = false;
    }
    if (std::fclose(state.file) != 0 && written) {
        state.message = std::strerror(errno);
        written = false;
    }
    if (!written) {
        if (regularFile) std::remove(path.c_str());
        error = what + state.message;
    }
    return written;
}

} // namespace eng
