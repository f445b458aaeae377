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
// copied without blending.

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/math/Affine.h"
#include "engine/render/Renderer.h"

namespace eng {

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

    // What the last frame cost: rectangles copied, triangle pairs drawn, pictures decoded.
    struct Stats {
        int copies = 0, turned = 0, fills = 0, decoded = 0, culled = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    void updateOutput();
    // Clears the bars and the picture; draws from now on go into the picture.
    void beginLetterboxedFrame(Color4B clear);
    void drawQuadGeometry(SDL_Texture* texture, const Affine& m, float w, float h, float u0, float v0, float u1,
                          float v1, Color4B color);
    bool outside(float minX, float minY, float maxX, float maxY) const;
    // SDL's software renderer blends a filled rectangle through a slow general
    // loop (a fade over the whole screen cost more than the rest of the frame):
    // a large see-through fill is drawn instead as a picture of its colour,
    // refilled when the colour changes, which SDL blends through its fast path.
    // False when that picture cannot be had (then the fill is drawn as usual).
    bool fillWithVeil(SDL_Rect wanted, Color4B color);
    static constexpr int kVeilArea = 128 * 128;
    // Blended copies stretched to at least this many pixels are stretched plainly first.
    static constexpr int kStretchedCopyArea = 48 * 48;

    SDL_Renderer* renderer_;
    unsigned serial_;
    Size design_;
    int outW_ = 0, outH_ = 0;
    Affine view_;
    bool present_ = false;
    bool letterbox_ = false;
    SDL_Rect frame_{0, 0, 0, 0};  // the picture's rectangle in the output
    bool software_ = false;  // drawn by SDL's software renderer (which has slow paths to avoid)
    BlendMode blend_ = BlendMode::Alpha;
    std::vector<SDL_Rect> clips_;
    SDL_Texture* checker_ = nullptr;
    SDL_Texture* veil_ = nullptr;
    int veilW_ = 0, veilH_ = 0;
    std::optional<Uint32> veilColour_;  // what the veil is filled with now
    Stats stats_;
};

} // namespace eng
