#pragma once
// Turns the scene graph into Renderer calls.
//
// Every node is drawn with its full transform (the parent chain, anchor,
// scale, rotation) in the colour of the node and its displayed opacity:
//   Sprite          its picture (mirrored when flipped)
//   LayerColor      a filled rectangle of its size
//   Label           TrueType text (cached, tinted) or bitmap-font glyphs from the page pictures
//   ProgressTimer   the shown part of its sprite
//   ParticleSystem  each live particle as a turned square of its picture, added light
//                   when the description's blend destination is 1 (GL_ONE)
//   ui::Button      its current picture
//   ui::ListView    its children, clipped to its size
// Children below z 0 are drawn under their parent's own content. Invisible
// nodes are skipped with their subtrees; a node at opacity 0 is not drawn, but
// its children still are (unless the opacity cascades to them).
//
// During a fade the scene going out is drawn under the fade colour rising to
// full for the first half, the scene coming in under it falling for the second.

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/Affine.h"
#include "engine/math/Geometry.h"

namespace eng {

class Director;
class Node;
class Renderer;

class SceneRenderer {
public:
    explicit SceneRenderer(Renderer& renderer) : renderer_(renderer) {}

    // beginFrame (black), the director's frame, endFrame.
    void renderFrame(const Director& director);
    // The director's frame (the running scene or the fade) without beginFrame/endFrame,
    // so that the caller can draw more on top.
    void drawFrame(const Director& director);
    // One tree; the root's parent frame is the scene's.
    void drawTree(Node* root, const Affine& parentToScene = Affine::identity());

    Renderer& renderer() { return renderer_; }

private:
    enum class Kind { Plain, Sprite, LayerColor, Label, ProgressTimer, Particles, Button, ListView };
    Kind kindOf(const Node* node);
    void visit(Node* node, const Affine& parentToScene);
    void drawContent(Node* node, Kind kind, const Affine& toScene);
    void drawLabel(Node* node, const Affine& toScene, Color4B color);
    void drawParticles(Node* node, const Affine& toScene, Color4B tint);
    void drawProgress(Node* node, const Affine& toScene, Color4B color);
    void drawButton(Node* node, const Affine& toScene, Color4B color);

    Renderer& renderer_;
    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    unsigned framesSinceSweep_ = 0;
};

} // namespace eng
