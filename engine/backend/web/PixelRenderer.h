#pragma once
// eng::Renderer straight into a buffer of pixels in memory, with the window's
// own software blending (SoftwareBlend.h) and nothing else: the web page draws
// its frames with it and puts the buffer on a canvas. The design space covers
// the whole buffer (the page letterboxes the canvas itself), y turned
// downwards. Boxes are rounded to pixels, stretched copies cut to what is seen
// and pictures sampled as the window's software renderer does, so a frame comes
// out as the window draws it, within rounding.
//
// Pictures are decoded (PictureDecoder: libpng, libjpeg-turbo) the first time
// they are drawn and kept in the texture's backend slot; a placeholder or an
// undecodable picture is drawn as the window draws it, a magenta and white
// checkerboard. Pictures made in memory (texts) are PixelTextures. As in the
// window, decoding may be spread over frames within a budget (setDecodeBudget):
// a frame still missing a picture, or one that decoded for long, is incomplete
// and is not to be shown.

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SoftwareBlend.h"
#include "engine/math/Affine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

// A picture whose pixels are made in memory (0xAARRGGBB, straight alpha).
class PixelTexture : public Texture2D {
public:
    PixelTexture(std::string name, int width, int height, std::vector<uint32_t> pixels);
    const std::vector<uint32_t>& pixels() const { return pixels_; }

private:
    std::vector<uint32_t> pixels_;
};

class PixelRenderer final : public Renderer {
public:
    PixelRenderer(int width, int height, Size designSize = Size(1024, 768));
    ~PixelRenderer() override;

    void setDesignSize(Size designSize);
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame's pixels, rows of width() from the top, 0xAARRGGBB.
    const uint32_t* pixels() const { return buffer_.data(); }
    uint32_t pixel(int x, int y) const { return buffer_[size_t(y) * size_t(width_) + size_t(x)]; }

    void beginFrame(Color4B clear) override;
    void drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene, Color4B color,
                     bool flipX) override;
    void fillRect(const Rect& rect, const Affine& toScene, Color4B color) override;
    void pushClip(const Rect& sceneRect) override;
    void popClip() override;
    void setBlendMode(BlendMode mode) override { blend_ = mode; }
    void endFrame() override;

    // Picture files decoded (or a part of one) in the last frame.
    int decodedLastFrame() const { return decoded_; }

    // Pictures are decoded until this many milliseconds into a frame (0, the
    // default: no limit); the first picture of a frame always is, so that every
    // frame gets on. A picture past it waits for the next frame, and so does the
    // rest of a large one; a frame that decoded for more than kShownDecodeShare of
    // the budget draws nothing more. Either way the frame is incomplete.
    void setDecodeBudget(double milliseconds) { budgetMs_ = milliseconds; }
    static constexpr double kShownDecodeShare = 0.4;
    bool frameIncomplete() const { return incomplete_; }

private:
    struct Picture;
    // The picture's pixels (decoded now if need be); the checkerboard for a
    // placeholder or a picture that cannot be decoded; nullptr while it waits
    // for a later frame.
    Picture* pictureFor(Texture2D* texture);
    // Decodes more of a picture still coming in, within the frame's time.
    void decodeMore(Texture2D* texture, Picture& picture);
    bool mayDecodeNow() const;
    double msIntoFrame() const;
    bool holdingBack() const { return incomplete_ && budgetMs_ > 0; }
    void drawTurned(const softblend::Pixels& from, const Affine& m, float w, float h, float u0, float v0, float u1,
                    float v1, Color4B color);
    // `wanted` within the clip and the buffer; false when nothing of it is left.
    bool area(softblend::PixelBox wanted, softblend::PixelBox& inside) const;
    // The clear waits for the first drawing: a first picture that covers the
    // whole buffer opaquely makes it needless.
    void clearUnlessCovered(const softblend::PixelBox& dst, bool opaque);
    softblend::Mix mix() const { return blend_ == BlendMode::Additive ? softblend::Mix::Add : softblend::Mix::Blend; }

    int width_, height_;
    Size design_;
    Affine view_;
    std::vector<uint32_t> buffer_;
    softblend::Pixels target_;
    std::vector<softblend::PixelBox> clips_;
    BlendMode blend_ = BlendMode::Alpha;
    Color4B clear_{0, 0, 0, 255};
    bool clearPending_ = false;
    int decoded_ = 0;
    unsigned frameNumber_ = 0;
    // Blended copies of at least this many pixels, stretched or in a tint or
    // opacity, are drawn from a copy prepared in that size and look (as the window's).
    static constexpr int kPreparedCopyArea = 48 * 48;
    double budgetMs_ = 0, decodeSpent_ = 0;
    bool incomplete_ = false;
    std::chrono::steady_clock::time_point frameStart_;
    std::unique_ptr<Picture> checker_;
    std::vector<uint32_t> white_{0xFFFFFFFFu};
};

} // namespace eng
