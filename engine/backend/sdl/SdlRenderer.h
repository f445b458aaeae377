#pragma once
// eng::Renderer on an SDL_Renderer: a window's (accelerated or software) or an
// off-screen software surface's. The design space is stretched onto the whole
// output on each axis on its own (exact fit), y turned downwards; letterboxed,
// onto the largest rectangle of its shape that fits the output, with bars around.
//
// Pictures are decoded (PictureDecoder: libpng, libjpeg-turbo) straight into
// their textures the first time they are drawn and kept in the texture's
// backend slot; a placeholder or undecodable picture is drawn as
// a magenta and white checkerboard so that the gap is seen. Unturned quads are
// drawn as plain rectangles (the fast path of every SDL renderer), turned or
// sheared ones as two textured triangles. Pictures are uploaded in the pixel
// layout that SDL's software blitters handle fastest, and fully opaque ones are
// copied without blending. With SDL's software renderer, what it would draw
// through a slow path (tinted, faded or turned pictures, fills, the clear) is
// blended straight into the target's pixels instead (SdlRendererDirect.cpp,
// SoftwareBlend.h), and picture decoding can be spread over frames within a
// budget (setDecodeBudget).

#include <chrono>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/draw/SoftwareBlend.h"
#include "engine/math/Affine.h"
#include "engine/render/Renderer.h"

namespace eng {

struct SdlTextureData;
class PictureDecoder;

// SDL's rectangles and the software blending's boxes are the same four whole numbers.
inline softblend::PixelBox boxOf(const SDL_Rect& r) { return softblend::PixelBox{r.x, r.y, r.w, r.h}; }
inline SDL_Rect sdlRectOf(const softblend::PixelBox& b) { return SDL_Rect{b.x, b.y, b.w, b.h}; }

class SdlRenderer final : public Renderer {
public:
    // Draws with `renderer`, which the caller owns and destroys after this object.
    explicit SdlRenderer(SDL_Renderer* renderer, Size designSize = Size(1024, 768));
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void setDesignSize(Size designSize);
    Size getDesignSize() const { return design_; }
    // Whether endFrame shows the frame (a window) or only finishes the drawing (a surface).
    void setPresentOnEndFrame(bool present) { present_ = present; }
    // Keep the design space's shape on an output of another shape (a window).
    void setLetterbox(bool on);
    SDL_Renderer* getSdlRenderer() const { return renderer_; }
    // The surface SDL's software renderer draws into when it is not a window's
    // (whose surface is found by itself): the slow kinds of drawing are then
    // blended straight into its pixels (SoftwareBlend.h).
    void setTargetSurface(SDL_Surface* surface) { fixedTarget_ = surface; }
    // Whether SDL's software renderer draws (which has slow paths to avoid).
    bool drawsInSoftware() const { return software_; }
    // The picture's part of the output in pixels, as of the last beginFrame (all
    // of it unless letterboxed).
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // Scene points to pixels of the picture (origin its top left).
    const Affine& sceneToPixels() const { return view_; }

    void beginFrame(Color4B clear) override;
    void drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene, Color4B color,
                     bool flipX) override;
    void fillRect(const Rect& rect, const Affine& toScene, Color4B color) override;
    void pushClip(const Rect& sceneRect) override;
    void popClip() override;
    void setBlendMode(BlendMode mode) override;
    void endFrame() override;

    // The SDL texture of a picture (decoded now if need be), its size in pixels and
    // whether it has no see-through pixel; the checkerboard for a placeholder or a
    // picture that cannot be decoded.
    SDL_Texture* textureFor(Texture2D* texture, int& width, int& height, bool* opaque = nullptr);

    // Pictures are decoded until this many milliseconds into a frame (0, the
    // default: no limit); the first picture of a frame always is, so that every
    // frame gets on. A picture past it is left for the next frame and the frame
    // is incomplete: a window does not show it, but keeps the last whole frame
    // up, so a scene full of new pictures arrives a frame or two later instead
    // of holding the whole loop up. A picture is begun only where the first
    // step of its decoding fits in what the budget leaves (firstStepMs), and a
    // frame that has decoded for more than a share of the budget
    // (kShownDecodeShare) is not shown either: the frame that shows the pictures
    // is then the next one, which only draws, so that no frame both decodes for
    // long and draws everything. Quick frames decode ahead (decodeAhead).
    void setDecodeBudget(double milliseconds) { decodeBudgetMs_ = milliseconds; }
    static constexpr double kShownDecodeShare = 0.4;
    // The last frame is not to be shown: a picture was left for later, or
    // decoding took the frame's time (endFrame did not present it).
    bool frameIncomplete() const { return incomplete_; }

    // What the last frame cost: rectangles copied, triangle pairs drawn, picture files
    // decoded (or a part of one), pictures made in memory (texts) turned into textures.
    struct Stats {
        int copies = 0, turned = 0, fills = 0, decoded = 0, culled = 0, texts = 0;
        int direct = 0;  // of the copies and turned ones, those blended straight into the target
    };
    const Stats& stats() const { return stats_; }

private:
    void updateOutput();
    // Clears the bars (where the window has any) and sets the viewport on the
    // picture, whose own clear waits as any clear does (clearNow).
    void beginLetterboxedFrame();
    // The same, and the texture's pixels where it can be drawn from them straight.
    SDL_Texture* textureFor(Texture2D* texture, int& width, int& height, bool* opaque,
                            const softblend::Pixels*& pixels);
    void drawQuadGeometry(SDL_Texture* texture, const softblend::Pixels* pixels, const Affine& m, float w, float h, float u0, float v0, float u1,
                          float v1, Color4B color);
    bool outside(float minX, float minY, float maxX, float maxY) const;
    // Whether a quad of `size` placed by `m` (to output pixels) covers no pixel
    // of the output: beside it, or shrunk to nothing (a sprite waiting at scale 0).
    bool coversNoPixel(const Affine& m, Size size) const;
    // Whether a picture may be decoded now by `decoder` (nullptr: one yet to be
    // opened); `fresh`: not begun, its texture still to be made.
    bool mayDecodeNow(const Texture2D& texture, const PictureDecoder* decoder, bool fresh) const;
    // About how long the next part of the picture's decoding takes at the least.
    double firstStepMs(const Texture2D& texture, const PictureDecoder* decoder, bool fresh) const;
    // Making a texture in software, a pixel, rounded up: SDL clears its memory,
    // which for a large picture is fresh pages from the system (1.3 to 1.6 ms
    // for a 1240 x 720 tool, where the inflating took 0.3).
    static constexpr double kMakingMsPerPixel = 2e-6;
    // After a frame that was shown within a share of the budget (kAheadShare),
    // the pictures made but not drawn yet (a tool waiting off-screen, a
    // close-up's parts) are decoded, newest first, until the budget: fewer
    // frames later give their time to decoding, or wait for a picture.
    void decodeAhead();
    static constexpr double kAheadShare = 0.5;
    std::vector<Texture2D*> ahead_;  // retained, the newest last
    // How long the picture being decoded may take in this frame.
    double decodeTimeLeft() const;
    static constexpr double kFirstPictureLeastMs = 0.25;
    double msIntoFrame() const;
    // Counts `ms` of decoding (or of making a prepared copy) against the frame;
    // past the shown share, the frame is given over to decoding.
    void spentDecoding(double ms);
    // The frame will not be shown: nothing more of it is drawn (its pictures
    // are still decoded, within the budget).
    bool holdingBack() const { return incomplete_ && decodeBudgetMs_ > 0; }
    // The target's pixels when this frame can be drawn into them straight (SDL's
    // software renderer at scale 1 on a 32-bit xRGB surface); nullptr otherwise.
    SDL_Surface* directTarget() const;
    // `wanted` (output pixels) within the clip and the viewport, in the target's pixels.
    bool directArea(SDL_Rect wanted, SDL_Rect& inTarget) const;
    // Blends texture pixels straight into the target; false when the texture's
    // pixels cannot be read so (then SDL draws it).
    bool directCopy(const softblend::Pixels& from, const SDL_Rect& src, const SDL_Rect& dst, Color4B color);
    // The same, stretched from `src` onto `dst` (see softblend::blendStretched).
    bool directStretched(const softblend::Pixels& from, const SDL_Rect& src, const SDL_Rect& dst, bool mirrorX,
                         bool mirrorY, Color4B color);
    // An opaque texture in the target's own layout copied straight in, row by row,
    // stretched or mirrored as asked; false when its pixels cannot be read so (then
    // SDL draws it).
    bool directStretchedCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, bool mirrorX, bool mirrorY);
    bool directFill(const SDL_Rect& dst, Color4B color);
    // A see-through colour blended over `dst` straight in.
    bool directBlendFill(const SDL_Rect& dst, Color4B color);
    bool directTurned(const softblend::Pixels& from, const Affine& m, float w, float h, float u0, float v0, float u1,
                      float v1, Color4B color);
    // SDL's software renderer blends a filled rectangle through a slow general
    // loop (a fade over the whole screen cost more than the rest of the frame):
    // a large see-through fill is drawn instead as a picture of its colour,
    // refilled when the colour changes, which SDL blends through its fast path.
    // False when that picture cannot be had (then the fill is drawn as usual).
    bool fillWithVeil(SDL_Rect wanted, Color4B color);
    static constexpr int kVeilArea = 128 * 128;
    // Blended copies of at least this many pixels, stretched or in a tint or
    // opacity, are drawn from a copy prepared in that size and look.
    static constexpr int kPreparedCopyArea = 48 * 48;

    SDL_Renderer* renderer_;
    unsigned serial_;
    Size design_;
    int outW_ = 0, outH_ = 0;
    Affine view_;
    bool present_ = false;
    bool letterbox_ = false;
    SDL_Rect frame_{0, 0, 0, 0};  // the picture's rectangle in the output
    bool software_ = false;  // drawn by SDL's software renderer (which has slow paths to avoid)
    // The clear is put off until something is drawn: a first picture that
    // covers the whole output opaquely makes it needless.
    void clearNow();
    // Clears first unless `dst`, about to be covered without blending, is the whole output.
    void clearUnlessCovered(const SDL_Rect& dst, bool opaque);
    bool clearPending_ = false;
    // SDL was asked to draw something it may not have drawn yet (it batches):
    // flushed before anything is drawn straight into the target.
    bool sdlQueued_ = false;
    void flushForDirect();
    SdlTextureData* lastData_ = nullptr;  // what the last textureFor found
    double decodeBudgetMs_ = 0, decodeSpent_ = 0;
    std::chrono::steady_clock::time_point frameStart_;
    bool incomplete_ = false;
    unsigned frameNumber_ = 0;
    Color4B clear_{0, 0, 0, 255};
    SDL_Surface* fixedTarget_ = nullptr;
    SDL_Surface* target_ = nullptr;  // this frame's, when drawn into straight
    SDL_Rect viewport_{};
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<SDL_Rect> clips_;
    SDL_Texture* checker_ = nullptr;
    SDL_Texture* veil_ = nullptr;
    int veilW_ = 0, veilH_ = 0;
    std::optional<Uint32> veilColour_;  // what the veil is filled with now
    Stats stats_;
};

} // namespace eng
