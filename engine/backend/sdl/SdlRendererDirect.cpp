// SdlRenderer's drawing straight into the pixels of SDL's software target,
// for what SDL's software renderer would draw through a slow path: blended
// copies in a tint or opacity, turned quads, solid fills and clears. SDL's own
// queued drawing is flushed first, so that the two keep their order.

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/draw/PixelRounding.h"
#include "engine/draw/SoftwareBlend.h"

namespace eng {

// Gives the surface to draw into, or nullptr when its pixels cannot be written directly. A surface
// set as fixedTarget_ goes before the window's own, so a renderer without a window can draw
// directly too.
SDL_Surface* SdlRenderer::directTarget() const {
    if (!software_ || !renderer_) return nullptr;
    SDL_Surface* surface = fixedTarget_;
    if (!surface) {
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        surface = window ? SDL_GetWindowSurface(window) : nullptr;
    }
    // A surface that must be locked has valid pixels only between lock and unlock, and nothing in
    // the direct drawing locks the target.
    if (!surface || SDL_MUSTLOCK(surface) || !surface->pixels) return nullptr;
    // Both formats use 32 bits a pixel with red, green and blue in the same places; they differ
    // only in whether the top byte is alpha. One packing of colours therefore serves both.
    Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
    // The direct drawing counts one unit as one target pixel, so with a render scale set its boxes
    // would land elsewhere than SDL's.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return sx == 1 && sy == 1 ? surface : nullptr;
}

// Cuts a box given in the viewport's coordinates to what can be seen and returns it in the
// target's. With a viewport 800 wide at x = 100, a box at x = -20 with w = 50 is cut to x = 0, w =
// 30 and ends up at x = 100. False means that no pixel is left, and inTarget is then not to be
// used. target_ must be set before the call.
bool SdlRenderer::directArea(SDL_Rect wanted, SDL_Rect& inTarget) const {
    SDL_Rect bounds{0, 0, viewport_.w, viewport_.h}, r;
    if (!SDL_IntersectRect(&wanted, &bounds, &r)) return false;
    // The clip is applied before the shift below because clips are held in the viewport's
    // coordinates.
    if (!clips_.empty() && !SDL_IntersectRect(&r, &clips_.back(), &r)) return false;
    r.x += viewport_.x;
    r.y += viewport_.y;
    // The viewport may reach beyond the surface; this last cut keeps the writes inside the pixel
    // memory.
    SDL_Rect surface{0, 0, target_->w, target_->h};
    return SDL_IntersectRect(&r, &surface, &inTarget) == SDL_TRUE;
}

namespace {

softblend::Pixels pixelsOf(SDL_Surface* s) { return {static_cast<uint32_t*>(s->pixels), s->pitch, s->w, s->h}; }

softblend::Mix mixOf(BlendMode mode) { return mode == BlendMode::Additive ? softblend::Mix::Add : softblend::Mix::Blend; }

// Whether `src` is a part of a width x height picture that has pixels.
bool partOfPicture(const SDL_Rect& src, int width, int height) { return softblend::partOf(boxOf(src), width, height); }

} // namespace

void SdlRenderer::flushForDirect() {
    // What SDL was asked to draw before lies below.
    if (!sdlQueued_) return;
    // Clearing the flag lets a run of direct drawings flush once. Code that hands SDL a drawing
    // has to set it again, or that drawing would come out above later direct ones.
    SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
}

// Copies pixel for pixel, so src and dst are taken to be of equal size. False means that the
// source cannot be read and nothing was drawn; true also covers a box that is wholly hidden, which
// needs no flush.
bool SdlRenderer::directCopy(const softblend::Pixels& from, const SDL_Rect& src, const SDL_Rect& dst, Color4B color) {
    if (!from.data || !partOfPicture(src, from.width, from.height)) return false;
    SDL_Rect area;
    if (directArea(dst, area)) {
        flushForDirect();
        // What was cut off the left or top of dst is skipped in the source as well. With dst.x =
        // 30, a viewport at 100 and a clip starting at 40, area.x is 140 and the copy starts at
        // src.x + 10.
        int sx = src.x + (area.x - viewport_.x - dst.x), sy = src.y + (area.y - viewport_.y - dst.y);
        softblend::blendCopy(from, sx, sy, pixelsOf(target_), area.x, area.y, area.w, area.h, color,
                             mixOf(blend_));
    }
    ++stats_.direct;
    return true;
}

bool SdlRenderer::directStretched(const softblend::Pixels& from, const SDL_Rect& src, const SDL_Rect& dst,
                                  bool mirrorX, bool mirrorY, Color4B color) {
    if (!from.data || !partOfPicture(src, from.width, from.height)) return false;
    SDL_Rect area;
    if (directArea(dst, area)) {
        flushForDirect();
        // The whole destination goes along with the visible area, so that the scale comes from the
        // uncut box and a clip does not squeeze the picture.
        softblend::blendStretched(from, softblend::PixelBox{src.x, src.y, src.w, src.h}, pixelsOf(target_),
                                  softblend::PixelBox{dst.x + viewport_.x, dst.y + viewport_.y, dst.w, dst.h},
                                  softblend::PixelBox{area.x, area.y, area.w, area.h}, mirrorX, mirrorY, color,
                                  mixOf(blend_));
    }
    ++stats_.direct;
    return true;
}

bool SdlRenderer::directStretchedCopy(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst, bool mirrorX,
                                      bool mirrorY) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    // The pixels are copied without conversion, hence the equal formats, and SDL locks only
    // streaming textures.
    if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != target_->format->format ||
        access != SDL_TEXTUREACCESS_STREAMING || !partOfPicture(src, w, h))
        return false;
    void* memory = nullptr;
    int pitch = 0;
    // A software texture's lock shows its own pixels; nothing is copied.
    if (SDL_LockTexture(texture, nullptr, &memory, &pitch) != 0) return false;
    SDL_Rect area;
    // From the lock on there is no early return, so a hidden box reaches the unlock too.
    if (directArea(dst, area)) {
        flushForDirect();
        // No colour or mix is passed: the source pixels replace what lies below.
        softblend::copyStretched(softblend::Pixels{static_cast<uint32_t*>(memory), pitch, w, h},
                                 softblend::PixelBox{src.x, src.y, src.w, src.h}, pixelsOf(target_),
                                 softblend::PixelBox{dst.x + viewport_.x, dst.y + viewport_.y, dst.w, dst.h},
                                 softblend::PixelBox{area.x, area.y, area.w, area.h}, mirrorX, mirrorY);
    }
    SDL_UnlockTexture(texture);
    ++stats_.direct;
    return true;
}

// Draws a w x h frame placed by m, where u and v are fractions of the picture's size. A placement
// that cannot be drawn still returns true, since another way of drawing would have nothing to show
// either.
bool SdlRenderer::directTurned(const softblend::Pixels& from, const Affine& m, float w, float h, float u0, float v0,
                               float u1, float v1, Color4B color) {
    if (!from.data) return false;
    const float texW = float(from.width), texH = float(from.height);
    softblend::TurnedQuad placed;
    if (!softblend::placeTurned(m, w, h, outW_, outH_, placed)) return true;  // nothing sensible to draw
    const SDL_Rect wanted = sdlRectOf(placed.covers);
    SDL_Rect area;
    if (directArea(wanted, area)) {
        flushForDirect();
        // Target pixels are the viewport's shifted; the mapping is in the viewport's.
        Affine shift{1, 0, 0, 1, -float(viewport_.x), -float(viewport_.y)};
        // Read from right to left: target pixel to viewport pixel, to a place in the frame, to a
        // texel. With the viewport at x = 100, target pixel 140 is looked up as 40.
        Affine toTexel = softblend::frameToTexel(w, h, u0, v0, u1, v1, texW, texH) * placed.pixelToFrame * shift;
        // One infinite or NaN term makes the whole sum non-finite, so a single test covers all
        // six.
        if (!std::isfinite(toTexel.a + toTexel.b + toTexel.c + toTexel.d + toTexel.tx + toTexel.ty)) return true;
        // A mirrored picture has u0 > u1, while the limits must be in order: u from 1 to 0 on a
        // picture 64 wide gives 0 to 64. The mirroring itself is in toTexel.
        softblend::blendTurned(from, std::min(u0, u1) * texW, std::min(v0, v1) * texH,
                               std::max(u0, u1) * texW, std::max(v0, v1) * texH, toTexel, pixelsOf(target_),
                               softblend::PixelBox{area.x, area.y, area.w, area.h}, color, mixOf(blend_));
    }
    ++stats_.direct;
    return true;
}

// Blends one colour over the area. blend_ is not consulted here, so the caller picks this only for
// the mode it wants.
bool SdlRenderer::directBlendFill(const SDL_Rect& dst, Color4B color) {
    SDL_Rect area;
    if (directArea(dst, area)) {
        flushForDirect();
        softblend::blendFill(pixelsOf(target_), softblend::PixelBox{area.x, area.y, area.w, area.h}, color);
    }
    return true;
}

// Overwrites the area, alpha included, without blending.
bool SdlRenderer::directFill(const SDL_Rect& dst, Color4B color) {
    SDL_Rect area;
    if (directArea(dst, area)) {
        flushForDirect();
        // Packs as ARGB: red 255, green 128, blue 0 at alpha 255 becomes 0xFFFF8000.
        uint32_t pixel = uint32_t(color.a) << 24 | uint32_t(color.r) << 16 | uint32_t(color.g) << 8 | color.b;
        softblend::fill(pixelsOf(target_), softblend::PixelBox{area.x, area.y, area.w, area.h}, pixel);
    }
    return true;
}

} // namespace eng
