/*
 * Feeds one input to the picture decoder in several ways and reports disagreements through
 * SCRUB_FUZZ_CHECK. A decoder opened from memory is the reference: its verdict and size are
 * compared with what readImageSize finds in a scratch copy on disk, then its size is held to the
 * limits before a pixel buffer is allocated from it. Last, two fresh decoders repeat the work in
 * steps, and their pixels are compared with the whole decoding.
 */
#include "tests/fuzz/PictureBytes.h"

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "tests/fuzz/FuzzTarget.h"

namespace scrubfuzz {

namespace {

// One scratch file per process, written over for each input.
const std::string& scratchPath() {
    static const std::string path = "/tmp/scrub-fuzz-picture-" + std::to_string(::getpid());
    return path;
}

} // namespace

void checkPictureBytes(const char* target, const uint8_t* data, size_t size) {
    eng::PictureDecoder decoder(std::vector<unsigned char>(data, data + size));

    if (std::FILE* file = std::fopen(scratchPath().c_str(), "wb")) {
        bool written = std::fwrite(data, 1, size, file) == size;
        // The close stands first in the condition so that it also runs after a short write; its
        // result counts because buffered bytes may fail to reach the disk only here.
        written = std::fclose(file) == 0 && written;
        if (written) {
            std::optional<eng::Size> laidOut = eng::readImageSize(scratchPath());
            SCRUB_FUZZ_CHECK(laidOut.has_value() == decoder.isOpen(), "the layout and the decoder agree on refusing");
            if (laidOut && decoder.isOpen())
                SCRUB_FUZZ_CHECK(int(laidOut->width) == decoder.width() && int(laidOut->height) == decoder.height(),
                                 "the layout and the decoder agree on the size");
        }
        std::remove(scratchPath().c_str());
    }

    if (!decoder.isOpen()) {
        SCRUB_FUZZ_CHECK(!decoder.error().empty(), "a refusal says why");
        return;
    }
    SCRUB_FUZZ_CHECK(decoder.width() <= eng::kMaxPictureSide && decoder.height() <= eng::kMaxPictureSide,
                     "no side beyond the limit");
    // Widened before multiplying, since the product of two int sides can overflow: 65536 by 65536
    // is 4294967296, beyond a 32-bit int.
    SCRUB_FUZZ_CHECK((long long)decoder.width() * decoder.height() <= eng::kMaxPicturePixels, "no more pixels than allowed");
    std::vector<uint32_t> pixels(size_t(decoder.width()) * size_t(decoder.height()));
    bool opaque = false;
    const bool whole = decoder.decodeInto(pixels.data(), decoder.width() * 4, &opaque);
    if (!whole) SCRUB_FUZZ_CHECK(!decoder.error().empty(), "a failed decoding says why");

    // Decoded a part at a time, both as the game does (a PNG of the common kind
    // inflated at once, its rows unfiltered a few at a time) and through libpng's
    // stream: where both finish, the same pixels.
    for (bool libpng : {false, true}) {
        eng::PictureDecoder parts(std::vector<unsigned char>(data, data + size));
        if (libpng) parts.streamThroughLibpng();
        std::vector<uint32_t> partPixels(pixels.size());
        bool partsOpaque = false;
        // The cap of 1048576 calls ends the loop for a decoder that neither fails nor finishes;
        // the comparison below is then skipped.
        for (int calls = 0; parts.isOpen() && !parts.finished() && calls < 1 << 20; ++calls)
            if (!parts.decodeSome(partPixels.data(), parts.width() * 4, 0, &partsOpaque)) break;
        if (whole && parts.finished()) {
            SCRUB_FUZZ_CHECK(partPixels == pixels, "decoded whole and a part at a time, the pixels agree");
            SCRUB_FUZZ_CHECK(partsOpaque == opaque, "decoded whole and a part at a time, the opacity agrees");
        }
    }
    (void)target;
}

} // namespace scrubfuzz
