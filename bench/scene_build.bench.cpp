// What building a scene costs, against decoding its pictures alone.
//
// Cold: every cache emptied, then the scene built as the game builds it and its
// first frame updated and drawn in software at 1024 x 768 (pictures are decoded
// when first drawn). Decode alone: the same picture files (those the cold build
// decoded) read and decoded with libpng and libjpeg-turbo into plain pixel
// buffers, with the same checks as the game's decoder (see below). Warm: the
// scene built again and drawn with its textures cached.
// Prints, for each scene, the median of a few rounds of each, the ratio cold /
// decode (the aim is 1.1 x or less) and the warm rebuild (the aim is one frame,
// 16.7 ms, or less). Cold less warm, over decode alone, is what the pictures'
// way into textures (decode, convert, upload) costs against the bare decoders.
// The game's own decoder alone (PictureDecoder, which takes the common PNGs at
// once with libdeflate) is timed on the same files too: the cold build over
// it is what building and drawing the scene adds to the decoding.
// Run it pinned to one core: taskset -c 0 build/bench/scene_build_bench [SCENE]
// (one scene only, by its name: for a profiler).

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include "bench/BenchSupport.h"
#include "core/SceneTable.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/backend/sdl/SoftwareShot.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/backend/sdl/TextTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kRounds = 9;
constexpr double kColdAim = 1.1, kFrameMs = 1000.0 / 60;

// ---- decoding alone ----------------------------------------------------------
// The same work as the game's decoder, and no more: the whole file read into
// memory, PNG's zlib check of the inflated bytes skipped (each chunk's CRC
// still checked), every pixel made 32-bit, a see-through PNG's alpha looked at
// row by row to learn whether it is opaque after all, and each picture kept in
// memory of its own, as the game keeps each in its texture.

bool readWhole(const std::string& path, std::vector<unsigned char>& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    unsigned char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return true;
}

struct PngSource {
    const std::vector<unsigned char>* bytes;
    size_t at = 0;
};

// The file as 8-bit rows of four bytes a pixel (palette, grey and 16-bit
// expanded, a filler where there is no alpha); false if it is not a PNG.
bool decodePng(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels, bool& opaque) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    PngSource source{&bytes};
    png_set_read_fn(png, &source, [](png_structp p, png_bytep out, png_size_t n) {
        auto* src = static_cast<PngSource*>(png_get_io_ptr(p));
        if (src->at + n > src->bytes->size()) png_error(p, "cut short");
        std::copy_n(src->bytes->data() + src->at, n, out);
        src->at += n;
    });
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    png_byte colour = png_get_color_type(png, info);
    bool seeThrough = (colour & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    if (!seeThrough) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    size_t rowBytes = png_get_rowbytes(png, info);
    png_uint_32 height = png_get_image_height(png, info), width = png_get_image_width(png, info);
    pixels.resize(rowBytes * height);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + y * rowBytes;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    opaque = true;
    for (png_uint_32 y = 0; seeThrough && opaque && y < height; ++y)
        for (png_uint_32 x = 0; x < width && opaque; ++x) opaque = rows[y][x * 4 + 3] == 0xFF;
    return true;
}

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// The file as 8-bit rows of four bytes a pixel; false if it is not a JPEG.
bool decodeJpeg(const std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels) {
    jpeg_decompress_struct jpeg{};
    JpegError error{};
    jpeg.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegError*>(c->err)->jump, 1); };
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
#ifdef JCS_EXTENSIONS
    jpeg.out_color_space = JCS_EXT_BGRX;
#else
    jpeg.out_color_space = JCS_RGB;
#endif
    jpeg_start_decompress(&jpeg);
    size_t rowBytes = size_t(jpeg.output_width) * size_t(jpeg.output_components);
    pixels.resize(rowBytes * jpeg.output_height);
    // Up to eight rows a call, as the game reads them (one at a time, libjpeg
    // upsamples a subsampled photo through a spare row of its own).
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW rows[8];
        JDIMENSION count = std::min<JDIMENSION>(8, jpeg.output_height - jpeg.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels.data() + size_t(jpeg.output_scanline + i) * rowBytes;
        if (jpeg_read_scanlines(&jpeg, rows, count) == 0) break;
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

bool decodeAlone(const std::string& path, std::vector<unsigned char>& bytes, std::vector<unsigned char>& pixels) {
    if (!readWhole(path, bytes)) return false;
    bool opaque = false;
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) return decodePng(bytes, pixels, opaque);
    return decodeJpeg(bytes, pixels);
}

// ---- building ----------------------------------------------------------------

// Writes through more memory than the processor caches, so that a timed run
// finds nothing of the last one there: whichever ran second would otherwise
// read the files' bytes from the cache, as a scene opened for the first time
// never does.
void evictCaches() {
    static std::vector<unsigned char> scratch([] {
        long cache = sysconf(_SC_LEVEL3_CACHE_SIZE);
        return std::clamp<size_t>(cache > 0 ? 2 * size_t(cache) : 0, size_t(64) << 20, size_t(512) << 20);
    }());
    static unsigned char stamp = 0;
    ++stamp;
    for (size_t i = 0; i < scratch.size(); i += 64) scratch[i] = stamp;
}

void emptyCaches() {
    eng::Director::getInstance()->reset();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::TextTextureCache::getInstance().clear();
    eng::SpriteFrameCache::getInstance().removeAll();
    eng::BitmapFont::clearCache();
}

// Builds the scene, runs and draws its first frame; milliseconds. Cold, the
// engine starts afresh; warm, the scene replaces the running one (whose
// pictures stay cached) as the game's scene switches do.
double buildAndDraw(eng::Scene* (*factory)(), eng::SoftwareCanvas& canvas, bool cold) {
    eng::Director* director = eng::Director::getInstance();
    if (cold) {
        emptyCaches();
        director->startAnimation();
    }
    auto start = bench::Clock::now();
    if (cold) director->runWithScene(factory());
    else director->replaceScene(factory());
    director->mainLoop(1.0f / 60);
    canvas.drawFrame(*director);
    return bench::millisSince(start);
}

// The picture files that the renderer decoded (those with pixels attached).
std::vector<std::string> decodedFiles() {
    std::vector<std::string> paths;
    for (eng::Texture2D* texture : eng::TextureCache::getInstance().allTextures())
        if (texture->getBackendData() && !texture->isPlaceholder() && !texture->getPath().empty())
            paths.push_back(texture->getPath());
    return paths;
}

// The game's decoder on one file, into memory of the picture's own.
bool decodeAsTheGameDoes(const std::string& path, std::vector<uint32_t>& pixels) {
    eng::PictureDecoder decoder(path);
    if (!decoder.isOpen()) return false;
    pixels.resize(size_t(decoder.width()) * size_t(decoder.height()));
    return decoder.decodeInto(pixels.data(), decoder.width() * 4);
}

struct BuildTimes {
    std::string name;
    double cold = 0, decode = 0, warm = 0, ownDecode = 0;  // medians over the rounds
    size_t files = 0;
    bool decodedAll = true;
};

BuildTimes timeBuild(eng::Scene* (*factory)(), eng::SoftwareCanvas& canvas) {
    BuildTimes t;
    std::vector<unsigned char> bytes;
    std::vector<double> cold, decode, warm, ownDecode;
    // The files: those a cold build decodes.
    buildAndDraw(factory, canvas, true);
    if (eng::Scene* running = eng::Director::getInstance()->getRunningScene()) t.name = running->getDisplayName();
    const std::vector<std::string> files = decodedFiles();
    t.files = files.size();
    auto decodeFiles = [&] {
        // Each picture into memory of its own, kept to the end, as the game keeps each
        // in its texture (both come zeroed: SDL clears a texture it makes).
        std::vector<std::vector<unsigned char>> kept(files.size());
        auto start = bench::Clock::now();
        for (size_t i = 0; i < files.size(); ++i) t.decodedAll = decodeAlone(files[i], bytes, kept[i]) && t.decodedAll;
        decode.push_back(bench::millisSince(start));
    };
    auto decodeFilesAsTheGameDoes = [&] {
        std::vector<std::vector<uint32_t>> kept(files.size());
        auto start = bench::Clock::now();
        for (size_t i = 0; i < files.size(); ++i) t.decodedAll = decodeAsTheGameDoes(files[i], kept[i]) && t.decodedAll;
        ownDecode.push_back(bench::millisSince(start));
    };
    // Both start alike: the last round's textures given back (memory that is
    // reused costs no page faults) and nothing left in the processor's caches.
    for (int round = 0; round < kRounds; ++round) {
        emptyCaches();
        evictCaches();
        decodeFiles();
        evictCaches();
        decodeFilesAsTheGameDoes();
        evictCaches();
        cold.push_back(buildAndDraw(factory, canvas, true));
        // A frame of another scene first, as when the game comes back to this one.
        eng::Director::getInstance()->replaceScene(eng::Scene::create());
        eng::Director::getInstance()->mainLoop(1.0f / 60);
        canvas.drawFrame(*eng::Director::getInstance());
        warm.push_back(buildAndDraw(factory, canvas, false));
    }
    t.cold = bench::median(cold);
    t.decode = bench::median(decode);
    t.warm = bench::median(warm);
    t.ownDecode = bench::median(ownDecode);
    return t;
}

} // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
    eng::SoftwareCanvas canvas(kWidth, kHeight);
    if (!canvas.isReady()) {
        std::printf("scene_build: no software canvas\n");
        return 1;
    }
    int status = 0;
    double worstRatio = 0, worstWarm = 0;
    std::string worstRatioName, worstWarmName;
    for (const SceneEntry& entry : sceneTable()) {
        if (!entry.factory) continue;
        if (!only.empty()) {
            // Named by building it once.
            emptyCaches();
            buildAndDraw(entry.factory, canvas, true);
            eng::Scene* running = eng::Director::getInstance()->getRunningScene();
            if (!running || running->getDisplayName() != only) continue;
        }
        BuildTimes t = timeBuild(entry.factory, canvas);
        if (!t.decodedAll) {
            std::printf("scene_build: %s: a picture did not decode (with libpng, libjpeg or the game's decoder)\n", t.name.c_str());
            status = 1;
        }
        double ratio = t.decode > 0 ? t.cold / t.decode : 0;
        // What the pictures alone cost the cold build: the cold build less the warm one.
        double pictures = t.decode > 0 ? (t.cold - t.warm) / t.decode : 0;
        std::printf("scene_build: %-16s cold %.2f ms, decode alone %.2f ms (%zu files), ratio %.2fx; "
                    "warm %.2f ms; cold less warm %.2fx decode; the game's decoder alone %.2f ms, "
                    "cold over it %.2fx\n",
                    t.name.c_str(), t.cold, t.decode, t.files, ratio, t.warm, pictures, t.ownDecode,
                    t.ownDecode > 0 ? t.cold / t.ownDecode : 0);
        if (ratio > worstRatio) worstRatio = ratio, worstRatioName = t.name;
        if (t.warm > worstWarm) worstWarm = t.warm, worstWarmName = t.name;
    }
    std::printf("scene_build: worst cold / decode %.2fx (%s; aim: %.1fx or less); slowest warm rebuild %.2f ms "
                "(%s; aim: %.1f ms or less)\n",
                worstRatio, worstRatioName.c_str(), kColdAim, worstWarm, worstWarmName.c_str(), kFrameMs);
    emptyCaches();
    return status;
}
