#pragma once
// What a backend draws with. The scene renderer (engine/draw/SceneRenderer)
// walks the running scene and turns each node into these calls; the headless
// backend has none unless a screenshot is asked for.

#include "engine/math/Affine.h"
#include "engine/math/Geometry.h"

namespace eng {

class Texture2D;

// How what is drawn next mixes with what is below: the usual alpha blend, or
// added light (particle effects whose description asks for it).
enum class BlendMode { Alpha, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color4B clear) = 0;
    // Draws the rectangle `source` (pixels, origin top left) of the texture as a quad
    // covering (0,0)-(width,height) of a frame that `toScene` maps into the scene,
    // tinted by `color` (alpha = opacity), mirrored left to right when flipX.
    virtual void drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene,
                             Color4B color, bool flipX) = 0;
    // Fills a rectangle of a frame that `toScene` maps into the scene.
    virtual void fillRect(const Rect& rect, const Affine& toScene, Color4B color) = 0;
    // Limits drawing to a rectangle of the scene until popClip.
    virtual void pushClip(const Rect& sceneRect) = 0;
    virtual void popClip() = 0;
    // Applies to the draws that follow until changed; beginFrame goes back to Alpha.
    virtual void setBlendMode(BlendMode mode) {}
    virtual void endFrame() = 0;
};

} // namespace eng
