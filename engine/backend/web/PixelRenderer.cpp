/*
 * Draws frames on the CPU into a buffer of 32-bit ARGB pixels. beginFrame resets the clips, the
 * blend mode and the decoding counters but only notes the clear; drawings map their boxes through
 * view_, settle the pending clear and write through softblend. drawTexture gets its pixels from
 * pictureFor, which hangs a Picture on the texture and decodes it in slices, over several frames
 * if the time budget is short. incomplete_ records that decoding fell behind in this frame.
 * endFrame carries out a clear that no drawing has settled.
 */
#include "engine/backend/web/PixelRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/draw/PixelRounding.h"
#include "engine/render/PictureDecoder.h"

namespace eng {

using softblend::PixelBox;
using softblend::Pixels;
using softblend::besideOutput;
using softblend::keepsBoxesUpright;
using softblend::roundedBox;

PixelTexture::PixelTexture(std::string name, int width, int height, std::vector<uint32_t> pixels)
    : Texture2D(std::move(name), "", width, height, false), pixels_(std::move(pixels)) {
    // A wrong number of pixels gives a fully transparent picture, so that code reading width *
    // height pixels stays inside the vector.
    if (pixels_.size() != size_t(width) * size_t(height)) pixels_.assign(size_t(width) * size_t(height), 0);
}

// One way of drawing a picture: the part of it, the size it is drawn at, its look.
struct DrawnAs {
    PixelBox from;
    int w = 0, h = 0;
    uint32_t look = 0;
    // Serves as the key of a prepared copy: a difference in any field means that the copy cannot
    // be reused.
    bool operator==(const DrawnAs& o) const {
        return w == o.w && h == o.h && look == o.look && from.x == o.from.x && from.y == o.from.y &&
               from.w == o.from.w && from.h == o.from.h;
    }
};

// The renderer's data for one texture. pixels and prepared point into the vectors beside them, so
// resizing a vector means setting its view anew.
struct PixelRenderer::Picture final : Texture2D::BackendData {
    std::vector<uint32_t> memory;
    Pixels pixels;
    bool opaque = false;
    // As in the window: a see-through part drawn stretched or in a tint or opacity
    // the same way two frames running is drawn from a copy prepared in that size and
    // look, blended plainly; a drawing that changes every frame (a zoom, a fade) is
    // stretched and blended in one pass.
    std::vector<uint32_t> preparedMemory;
    Pixels prepared;
    DrawnAs preparedAs, askedAs;
    unsigned askedFrame = 0;
    // The decoder of a picture not yet all in; it is not drawn until it is.
    std::unique_ptr<PictureDecoder> pending;
    // Also false after a failed decoding, which leaves data null; the checkerboard is drawn then.
    bool usable() const { return pixels.data != nullptr && !pending; }
};

namespace {

uint32_t packed(Color4B c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

} // namespace

PixelRenderer::PixelRenderer(int width, int height, Size designSize)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      buffer_(size_t(width_) * size_t(height_), 0xFF000000u) {
    // target_ points into buffer_, which must therefore keep its size from here on.
    target_ = Pixels{buffer_.data(), width_ * 4, width_, height_};
    // Pictures will be decoded: the header each one's size was read from is kept for it.
    TextureCache::getInstance().setKeepOpenedDecoders(true);
    setDesignSize(designSize);
    checker_ = std::make_unique<Picture>();
    constexpr int n = kPlaceholderSize, cell = 8;
    checker_->memory.resize(size_t(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            checker_->memory[size_t(y) * n + size_t(x)] = ((x / cell + y / cell) % 2) ? 0xFFFF00FFu : 0xFFFFFFFFu;
    checker_->pixels = Pixels{checker_->memory.data(), n * 4, n, n};
    checker_->opaque = true;
}

PixelRenderer::~PixelRenderer() = default;

void PixelRenderer::setDesignSize(Size designSize) {
    // A size that is not positive keeps the former one, or 1024 x 768 if there is none yet, so the
    // divisions below never meet a zero width.
    if (designSize.width > 0 && designSize.height > 0) design_ = designSize;
    else if (!(design_.width > 0)) design_ = Size(1024, 768);
    // Scales and turns y over, as scene y runs upwards. A 1024 x 768 design on 512 x 384 pixels
    // gives factors 0.5 and -0.5 with an offset of 384, so the point (0, 768) lands on row 0.
    view_ = Affine{float(width_) / design_.width, 0, 0, -float(height_) / design_.height, 0, float(height_)};
}

void PixelRenderer::beginFrame(Color4B clear) {
    clips_.clear();
    blend_ = BlendMode::Alpha;
    clear_ = clear;
    clearPending_ = true;
    decoded_ = 0;
    decodeSpent_ = 0;
    incomplete_ = false;
    ++frameNumber_;
    frameStart_ = std::chrono::steady_clock::now();
}

double PixelRenderer::msIntoFrame() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count();
}

// The first decoding of a frame is allowed however late it is, so loading cannot stall. A budget
// of zero or less means no limit.
bool PixelRenderer::mayDecodeNow() const { return !(budgetMs_ > 0) || decoded_ == 0 || msIntoFrame() < budgetMs_; }

// Has to run before anything is written in a frame, since a later clear would wipe the drawing
// out. It skips the fill when the first drawing hides every pixel anyway.
void PixelRenderer::clearUnlessCovered(const PixelBox& dst, bool opaque) {
    if (!clearPending_) return;
    bool covers = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= width_ && dst.y + dst.h >= height_;
    clearPending_ = false;
    // With a clip in force even a covering box leaves pixels untouched, and those need the clear.
    if (opaque && covers && clips_.empty()) return;
    softblend::fill(target_, PixelBox{0, 0, width_, height_}, packed(clear_));
}

void PixelRenderer::endFrame() {
    // The empty box covers nothing, which forces a clear still pending, as in a frame without
    // drawings.
    if (!holdingBack()) clearUnlessCovered(PixelBox{}, false);
}

bool PixelRenderer::area(PixelBox wanted, PixelBox& inside) const {
    inside = softblend::intersect(wanted, PixelBox{0, 0, width_, height_});
    // The last clip is enough, because pushClip has already cut it to the ones below.
    if (!clips_.empty()) inside = softblend::intersect(inside, clips_.back());
    return !inside.empty();
}

// Returns nullptr while a picture is still waiting or decoding, and the checkerboard for a
// placeholder or a picture that cannot be decoded. Callers skip the drawing on nullptr.
PixelRenderer::Picture* PixelRenderer::pictureFor(Texture2D* texture) {
    if (texture->isPlaceholder()) return checker_.get();
    if (auto* known = dynamic_cast<Picture*>(texture->getBackendData())) {
        if (known->pending) decodeMore(texture, *known);
        if (known->pending) return nullptr;
        return known->usable() ? known : checker_.get();
    }
    auto fresh = std::make_unique<Picture>();
    if (auto* inMemory = dynamic_cast<PixelTexture*>(texture)) {
        // Texts are made in memory and cost next to nothing.
        fresh->memory = inMemory->pixels();
        int w = inMemory->getPixelsWide(), h = inMemory->getPixelsHigh();
        fresh->opaque = pixelsOpaque(fresh->memory.data(), w, h, w * 4);
        fresh->pixels = Pixels{fresh->memory.data(), w * 4, w, h};
    } else if (!texture->getPath().empty()) {
        // Nothing is attached to the texture yet, so the next request starts here again.
        if (!mayDecodeNow()) {
            incomplete_ = true;
            return nullptr;
        }
        std::unique_ptr<PictureDecoder> decoder = texture->takeOpenedDecoder();
        if (!decoder) decoder = std::make_unique<PictureDecoder>(texture->getPath());
        if (decoder->isOpen()) {
            const int w = decoder->width(), h = decoder->height();
            // Sized once for the whole picture: the slices are decoded into this memory, and
            // pixels points to it.
            fresh->memory.resize(size_t(w) * size_t(h));
            fresh->pixels = Pixels{fresh->memory.data(), w * 4, w, h};
            fresh->pending = std::move(decoder);
        } else {
            FileUtils::getInstance().reportUndecodable(texture->getFileName(), decoder->error());
        }
    }
    Picture* made = fresh.get();
    // Attached even when the decoder did not open. The empty Picture is then found next time, and
    // the file is not opened and reported again at every drawing. made stays valid because only
    // the ownership moves.
    texture->setBackendData(std::move(fresh));
    if (made->pending) decodeMore(texture, *made);
    if (made->pending) return nullptr;
    return made->usable() ? made : checker_.get();
}

// Decodes one slice into the picture's memory. pending is dropped on success and on failure; while
// it remains, the frame counts as incomplete.
void PixelRenderer::decodeMore(Texture2D* texture, Picture& picture) {
    if (!mayDecodeNow()) {
        incomplete_ = true;
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // At least a millisecond, so that a large picture always gets on.
    double left = budgetMs_ > 0 ? std::max(1.0, budgetMs_ - msIntoFrame()) : 1e9;
    // Counted before the work, so that later decodings in this frame have to pass the time check.
    ++decoded_;
    if (!picture.pending->decodeSome(picture.memory.data(), picture.pixels.pitch, left, &picture.opaque)) {
        FileUtils::getInstance().reportUndecodable(texture->getFileName(), picture.pending->error());
        // Without pixels the picture is no longer usable, and pictureFor turns to the
        // checkerboard.
        picture.memory.clear();
        picture.pixels = Pixels{};
        picture.pending.reset();
    } else if (picture.pending->finished()) {
        picture.pending.reset();
    } else {
        incomplete_ = true;
    }
    decodeSpent_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Even if every picture got finished, a frame that spent too large a share of its budget on
    // decoding is marked incomplete.
    if (budgetMs_ > 0 && decodeSpent_ > budgetMs_ * kShownDecodeShare) incomplete_ = true;
}

void PixelRenderer::drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene,
                                Color4B color, bool flipX) {
    // Written as !(x > 0) so that NaN sizes are refused too.
    if (!texture || color.a == 0 || !(size.width > 0) || !(size.height > 0)) return;
    // Asked for before the test of holdingBack, so that decoding goes on in frames whose drawings
    // are held back.
    Picture* found = pictureFor(texture);
    if (!found || holdingBack()) return;
    Picture& picture = *found;
    const Pixels* pixels = &picture.pixels;
    const int texW = pixels->width, texH = pixels->height;
    // A picture with no see-through pixel, drawn at full opacity, is copied rather than blended.
    const bool copied = picture.opaque && color.a == 255 && blend_ == BlendMode::Alpha;

    const softblend::Corners part = softblend::partShown(source, texW, texH, &picture == checker_.get());
    if (part.empty()) return;

    Affine m = view_ * toScene;
    if (keepsBoxesUpright(m)) {
        const softblend::UprightQuad quad = softblend::placeUpright(m, size, flipX);
        // Tested on the float corners, before they are rounded to whole pixels.
        if (besideOutput(quad.at, width_, height_)) return;
        PixelBox dst = roundedBox(quad.at);
        if (dst.empty()) return;
        PixelBox src = softblend::roundedSourceBox(part);
        const bool mirrorX = quad.mirrorX, mirrorY = quad.mirrorY;
        // The source box is tested after the cut, so the test applies to the very box that is read
        // below.
        if (!softblend::cutStretched(src, dst, mirrorX, mirrorY, width_, height_) ||
            !softblend::partOf(src, pixels->width, pixels->height))
            return;
        const bool plainLook = color == Color4B{255, 255, 255, 255};
        // A copy is worth preparing only if plain copying will not do, the size or look differs
        // from the picture's own, and the area is large enough.
        if (!copied && (src.w != dst.w || src.h != dst.h || !plainLook) && dst.w * dst.h >= kPreparedCopyArea &&
            &picture != checker_.get()) {
            const DrawnAs now{src, dst.w, dst.h, packed(color)};
            const bool current = picture.prepared.data && picture.preparedAs == now;
            // A look asked for in frame 7 and again in frame 8 is settled, as 7 + 1 >= 8; asked
            // for next in frame 9 it is not. This must be worked out before askedAs and askedFrame
            // are overwritten below.
            const bool settled = picture.askedAs == now && picture.askedFrame + 1 >= frameNumber_;
            picture.askedAs = now;
            picture.askedFrame = frameNumber_;
            if (current || settled) {
                if (!current) {
                    picture.preparedMemory.assign(size_t(dst.w) * size_t(dst.h), 0);
                    // Set after assign, which may have moved the memory.
                    picture.prepared = Pixels{picture.preparedMemory.data(), dst.w * 4, dst.w, dst.h};
                    const PixelBox whole{0, 0, dst.w, dst.h};
                    // Prepared unmirrored, with the mirroring left to the drawing below, so both
                    // directions can share one copy.
                    softblend::copyStretched(*pixels, src, picture.prepared, whole, whole, false, false);
                    softblend::applyLook(picture.prepared, color);
                    picture.preparedAs = now;
                }
                pixels = &picture.prepared;
                // The copy already has the final size and look; with the old box or colour,
                // scaling and tint would be applied twice.
                src = PixelBox{0, 0, dst.w, dst.h};
                color = Color4B{255, 255, 255, 255};
            }
        }
        clearUnlessCovered(dst, copied);
        PixelBox inside;
        if (!area(dst, inside)) return;
        const bool stretched = src.w != dst.w || src.h != dst.h;
        // copied alone is not enough, since a tint at full opacity must still go through the
        // blending calls.
        if (copied && color == Color4B{255, 255, 255, 255}) {
            softblend::copyStretched(*pixels, src, target_, dst, inside, mirrorX, mirrorY);
        } else if (!mirrorX && !mirrorY && !stretched) {
            // Starts in the source as far in as inside lies within dst: a box at x = -10 begins 10
            // pixels into src.
            softblend::blendCopy(*pixels, src.x + inside.x - dst.x, src.y + inside.y - dst.y, target_, inside.x,
                                 inside.y, inside.w, inside.h, color, mix());
        } else {
            softblend::blendStretched(*pixels, src, target_, dst, inside, mirrorX, mirrorY, color, mix());
        }
        return;
    }
    float u0 = part.minX / float(texW), u1 = part.maxX / float(texW);
    if (flipX) std::swap(u0, u1);
    // A turned quad may leave corners of the output bare, so it never counts as covering.
    clearUnlessCovered(PixelBox{}, false);
    drawTurned(*pixels, m, size.width, size.height, u0, part.minY / float(texH), u1, part.maxY / float(texH), color);
}

// Works backwards from the output: each pixel in the covered area is mapped to its texel by
// pixelToFrame and then frameToTexel. Unlike the upright path it expects the caller to have
// settled the clear.
void PixelRenderer::drawTurned(const Pixels& from, const Affine& m, float w, float h, float u0, float v0, float u1,
                               float v1, Color4B color) {
    const float texW = float(from.width), texH = float(from.height);
    softblend::TurnedQuad placed;
    if (!softblend::placeTurned(m, w, h, width_, height_, placed)) return;
    PixelBox inside;
    if (!area(placed.covers, inside)) return;
    Affine toTexel = softblend::frameToTexel(w, h, u0, v0, u1, v1, texW, texH) * placed.pixelToFrame;
    if (!std::isfinite(toTexel.a + toTexel.b + toTexel.c + toTexel.d + toTexel.tx + toTexel.ty)) return;
    // Mirroring puts u0 above u1, so the limits are sorted, while toTexel keeps the direction.
    softblend::blendTurned(from, std::min(u0, u1) * texW, std::min(v0, v1) * texH, std::max(u0, u1) * texW,
                           std::max(v0, v1) * texH, toTexel, target_, inside, color, mix());
}

void PixelRenderer::fillRect(const Rect& rect, const Affine& toScene, Color4B color) {
    if (color.a == 0 || !(rect.size.width > 0) || !(rect.size.height > 0) || holdingBack()) return;
    Affine m = view_ * toScene;
    if (keepsBoxesUpright(m)) {
        // view_ turns y over, so the rectangle's lower corner usually has the larger row; the
        // corners are sorted for that reason.
        Vec2 p0 = m.apply(rect.origin), p1 = m.apply(Vec2(rect.getMaxX(), rect.getMaxY()));
        float minX = std::min(p0.x, p1.x), maxX = std::max(p0.x, p1.x);
        float minY = std::min(p0.y, p1.y), maxY = std::max(p0.y, p1.y);
        if (besideOutput(minX, minY, maxX, maxY, width_, height_)) return;
        PixelBox dst = roundedBox(minX, minY, maxX, maxY);
        if (dst.empty()) return;
        const bool solid = color.a == 255 && blend_ == BlendMode::Alpha;
        clearUnlessCovered(dst, solid);
        PixelBox inside;
        if (!area(dst, inside)) return;
        // Solid colours overwrite and plain opacity blends. blendFill takes no mix, so other modes
        // stretch a single white pixel tinted with the colour.
        if (solid) softblend::fill(target_, inside, packed(color));
        else if (blend_ == BlendMode::Alpha) softblend::blendFill(target_, inside, color);
        else
            softblend::blendStretched(Pixels{white_.data(), 4, 1, 1}, PixelBox{0, 0, 1, 1}, target_, dst, inside,
                                      false, false, color, mix());
        return;
    }
    clearUnlessCovered(PixelBox{}, false);
    // drawTurned takes a frame that starts at (0, 0), so the rectangle's origin is moved into the
    // transform.
    Affine shifted = m * Affine{1, 0, 0, 1, rect.origin.x, rect.origin.y};
    drawTurned(Pixels{white_.data(), 4, 1, 1}, shifted, rect.size.width, rect.size.height, 0, 0, 1, 1, color);
}

void PixelRenderer::pushClip(const Rect& sceneRect) {
    Rect px = view_.applyToRect(sceneRect);
    PixelBox r = roundedBox(px.getMinX(), px.getMinY(), px.getMaxX(), px.getMaxY());
    // A clip without area is stored as an empty box rather than left out: it hides everything, and
    // each push still has its pop.
    r.w = std::max(0, r.w);
    r.h = std::max(0, r.h);
    if (!clips_.empty()) r = softblend::intersect(r, clips_.back());
    clips_.push_back(r);
}

void PixelRenderer::popClip() {
    // A pop without a push is ignored.
    if (!clips_.empty()) clips_.pop_back();
}

} // namespace eng
