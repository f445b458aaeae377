/*
 * Walks a scene's nodes depth first and turns each visible one into Renderer calls. drawFrame
 * picks the scene to show, visit multiplies each node's transform onto its parent's and recurses
 * into the children, and drawContent passes the node to the drawing code for its Kind. Transforms
 * travel down as arguments, while the clip and the blend mode are state of the renderer, so
 * whoever sets one must put it back before the next node is drawn. The table of kinds and the
 * sweep counter last from frame to frame.
 */
#include "engine/draw/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ProgressTimer.h"

namespace eng {

namespace {

// Texts not drawn for this many frames are let go.
constexpr unsigned kTextSweepFrames = 600;

Affine translation(float x, float y) { return Affine{1, 0, 0, 1, x, y}; }

// A clockwise turn in the y-up frame, as nodes turn.
Affine turn(float degrees) {
    if (degrees == 0) return Affine::identity();
    float r = degrees * float(M_PI) / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    // At 90 degrees the point (1, 0) goes to (0, -1), which is downwards here and so clockwise.
    return Affine{c, -s, s, c, 0, 0};
}

// Clamped first because a value above 1 would wrap round in a byte; 0.5 becomes 128.
uint8_t toByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color4B lookOf(const Node* node) {
    const Color3B& c = node->getColor();
    // The colour is the node's own, but the opacity is the displayed one, so any fading cascaded
    // from its parents counts.
    return Color4B{c.r, c.g, c.b, node->getDisplayedOpacity()};
}

// `color` further tinted by the colour and opacity of a picture that its node
// draws in its own place rather than as a child (a progress timer's, a button's).
Color4B withLookOf(Color4B color, const Sprite* picture) {
    const Color3B& tint = picture->getColor();
    // A factor of 255 leaves a channel as it is; others truncate, so 128 by 128 gives 64.
    return Color4B{uint8_t(color.r * tint.r / 255), uint8_t(color.g * tint.g / 255), uint8_t(color.b * tint.b / 255),
                   uint8_t(color.a * picture->getOpacity() / 255)};
}

} // namespace

void SceneRenderer::renderFrame(const Director& director) {
    renderer_.beginFrame(Color4B{0, 0, 0, 255});
    drawFrame(director);
    renderer_.endFrame();
}

void SceneRenderer::drawFrame(const Director& director) {
    // Counted here rather than in renderFrame, so callers that use drawFrame alone sweep too. It
    // comes before any drawing, so a text picture fetched for this frame is not let go in the
    // middle of it.
    if (++framesSinceSweep_ >= kTextSweepFrames) {
        framesSinceSweep_ = 0;
        sweepTextPictures();
    }
    Director::FadeState fade{};
    if (!director.getFadeState(fade)) {
        if (Scene* scene = director.getRunningScene()) drawTree(scene);
        return;
    }
    // Out to the fade colour over the first half, back in over the second.
    float p = std::clamp(fade.progress, 0.0f, 1.0f);
    Scene* shown = p < 0.5f ? fade.outgoing : fade.incoming;
    // The cover is 0.5 at progress 0.25, full at 0.5 and 0.5 again at 0.75. The scenes change
    // places at 0.5, when the cover hides the switch.
    float cover = p < 0.5f ? p * 2 : (1 - p) * 2;
    if (shown) drawTree(shown);
    Size win = director.getWinSize();
    // One unit larger than the window on every side, so the cover reaches past the edges and
    // leaves no rim of the scene.
    renderer_.fillRect(Rect(-1, -1, win.width + 2, win.height + 2), Affine::identity(),
                       Color4B{fade.color.r, fade.color.g, fade.color.b, toByte(cover)});
}

void SceneRenderer::drawTree(Node* root, const Affine& parentToScene) {
    if (root) visit(root, parentToScene);
}

SceneRenderer::Kind SceneRenderer::kindOf(const Node* node) {
    // The table is keyed by the exact class, so the chain of casts below runs once for each class
    // and not for each node. `node` must not be null, as typeid would throw.
    const std::type_info* type = &typeid(*node);
    for (const auto& [known, kind] : kinds_)
        if (*known == *type) return kind;
    // The most derived engine class decides (game classes derive from them).
    Kind kind = Kind::Plain;
    // The first match wins: a class that derives from another one in this chain has to be tested
    // before it.
    if (dynamic_cast<const ParticleSystem*>(node)) kind = Kind::Particles;
    else if (dynamic_cast<const ProgressTimer*>(node)) kind = Kind::ProgressTimer;
    else if (dynamic_cast<const Label*>(node)) kind = Kind::Label;
    else if (dynamic_cast<const LayerColor*>(node)) kind = Kind::LayerColor;
    else if (dynamic_cast<const Sprite*>(node)) kind = Kind::Sprite;
    else if (dynamic_cast<const ui::Button*>(node)) kind = Kind::Button;
    else if (dynamic_cast<const ui::ListView*>(node)) kind = Kind::ListView;
    // Plain is stored as well, or classes without content would go through every cast each frame.
    kinds_.emplace_back(type, kind);
    return kind;
}

void SceneRenderer::visit(Node* node, const Affine& parentToScene) {
    if (!node->isVisible()) return;
    // The node's own transform is on the right and so applies first, then the parent's.
    Affine toScene = parentToScene * node->getNodeToParentTransform();
    Kind kind = kindOf(node);
    const std::vector<Node*>& children = node->getChildren();
    // Both loops share this index: the first stops at the first child at z 0 or above and the
    // later one goes on from there. That relies on the children being sorted by local z; a
    // negative one further back would be drawn above the content.
    size_t i = 0;
    // Below the node's own content: the children with negative z.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(children[i], toScene);
    drawContent(node, kind, toScene);
    if (kind == Kind::ListView) {
        const Size& size = node->getContentSize();
        // Set only now, so children below z 0 are not clipped. Each push needs its pop before the
        // return, or the clip would stay on for the nodes that follow.
        renderer_.pushClip(toScene.applyToRect(Rect(0, 0, size.width, size.height)));
        for (; i < children.size(); ++i) visit(children[i], toScene);
        renderer_.popClip();
        return;
    }
    for (; i < children.size(); ++i) visit(children[i], toScene);
}

// `kind` must be what kindOf gave for this very node: the casts here and in the methods called are
// static and check nothing.
void SceneRenderer::drawContent(Node* node, Kind kind, const Affine& toScene) {
    if (kind == Kind::Plain || kind == Kind::ListView) return;
    Color4B look = lookOf(node);
    if (look.a == 0) return;
    switch (kind) {
    case Kind::Sprite: {
        auto* sprite = static_cast<Sprite*>(node);
        if (Texture2D* texture = sprite->getTexture())
            renderer_.drawTexture(texture, sprite->getTextureRect(), sprite->getContentSize(), toScene, look,
                                  sprite->isFlippedX());
        break;
    }
    case Kind::LayerColor: {
        const Size& size = node->getContentSize();
        renderer_.fillRect(Rect(0, 0, size.width, size.height), toScene, look);
        break;
    }
    case Kind::Label: drawLabel(node, toScene, look); break;
    case Kind::ProgressTimer: drawProgress(node, toScene, look); break;
    case Kind::Particles: drawParticles(node, toScene, look); break;
    case Kind::Button: drawButton(node, toScene, look); break;
    default: break;
    }
}

void SceneRenderer::drawLabel(Node* node, const Affine& toScene, Color4B color) {
    auto* label = static_cast<Label*>(node);
    const std::string& text = label->getString();
    if (text.empty()) return;
    if (const BitmapFont* font = label->getBitmapFont()) {
        const std::vector<std::string>& pages = font->getPageFiles();
        for (const BitmapFont::PlacedGlyph& placed : font->layout(text)) {
            const BitmapGlyph* glyph = placed.glyph;
            // A glyph without a usable page is left out, and the rest of the text is still drawn.
            if (glyph->page < 0 || size_t(glyph->page) >= pages.size() || pages[glyph->page].empty()) continue;
            Texture2D* page = TextureCache::getInstance().addImage(pages[glyph->page]);
            // The glyph's place is in the label's frame, so it is applied before the label's
            // transform and the text turns and scales as one.
            renderer_.drawTexture(page, glyph->rect, placed.quad.size,
                                  toScene * translation(placed.quad.origin.x, placed.quad.origin.y), color,
                                  false);
        }
        return;
    }
    // A bitmap-font label that has no font to draw with stays blank instead of falling through to
    // TrueType.
    if (label->isBitmapFont()) return;
    Texture2D* texture = textPicture(text, label->getFontFile(), label->getFontSize());
    if (!texture) return;
    // The text picture fills the label's measured box.
    Size size = label->getContentSize();
    // Written as "not above 0" so that NaN also falls back to the picture's own size.
    if (!(size.width > 0) || !(size.height > 0)) size = texture->getContentSize();
    renderer_.drawTexture(texture, Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())),
                          size, toScene, color, label->isFlippedX());
}

void SceneRenderer::drawProgress(Node* node, const Affine& toScene, Color4B color) {
    auto* timer = static_cast<ProgressTimer*>(node);
    Sprite* sprite = timer->getSprite();
    if (!sprite || !sprite->getTexture()) return;
    Rect visible = timer->getVisibleRect();
    if (!(visible.size.width > 0) || !(visible.size.height > 0)) return;
    // For a picture part 100 high starting at row 20, a visible part from 0 to 30 takes rows 90 to
    // 120, its bottom end.
    const Rect& textureRect = sprite->getTextureRect();
    // The content frame counts y up from the bottom, the picture counts it down from the top.
    Rect source(textureRect.origin.x + visible.origin.x,
                textureRect.origin.y + (textureRect.size.height - visible.getMaxY()), visible.size.width,
                visible.size.height);
    // The renderer mirrors only within the source it is given, so the part itself must come from
    // the other side: the left 40 of 100 are read from 60 to 100 and then flipped.
    if (sprite->isFlippedX())
        source.origin.x = textureRect.origin.x + (textureRect.size.width - visible.getMaxX());
    // Moved to the visible part's origin, so that what is shown stays where it would be in the
    // whole picture.
    renderer_.drawTexture(sprite->getTexture(), source, visible.size,
                          toScene * translation(visible.origin.x, visible.origin.y), withLookOf(color, sprite),
                          sprite->isFlippedX());
}

void SceneRenderer::drawParticles(Node* node, const Affine& toScene, Color4B tint) {
    auto* system = static_cast<ParticleSystem*>(node);
    const std::vector<Particle>& particles = system->getParticles();
    if (particles.empty()) return;
    Texture2D* texture = system->getTexture();
    Rect source = texture ? Rect(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())) : Rect();
    bool additive = system->getConfig().blendDestination == 1;
    // Set once for the whole system. The loop below has no early return, so the mode is always put
    // back to Alpha and later nodes do not add light.
    if (additive) renderer_.setBlendMode(BlendMode::Additive);
    for (const Particle& p : particles) {
        float size = p.size;
        if (!(size > 0)) continue;
        // Each channel is made a byte first and then scaled by the node's look, so a system at
        // half opacity fades all its particles alike.
        Color4B color{uint8_t(toByte(p.color.r) * tint.r / 255), uint8_t(toByte(p.color.g) * tint.g / 255),
                      uint8_t(toByte(p.color.b) * tint.b / 255), uint8_t(toByte(p.color.a) * tint.a / 255)};
        if (color.a == 0) continue;
        // Read from the right: the square is centred on the origin (size 10 moves by -5, -5),
        // turned, then moved to its position. Without the first step it would turn about its
        // corner.
        Affine m = toScene * translation(p.position.x, p.position.y) * turn(p.rotation) *
                   translation(-size / 2, -size / 2);
        if (texture) renderer_.drawTexture(texture, source, Size(size, size), m, color, false);
        else renderer_.fillRect(Rect(0, 0, size, size), m, color);
    }
    if (additive) renderer_.setBlendMode(BlendMode::Alpha);
}

void SceneRenderer::drawButton(Node* node, const Affine& toScene, Color4B color) {
    auto* button = static_cast<ui::Button*>(node);
    Sprite* image = button->getCurrentImage();
    // A picture the button keeps as a child is drawn with the children.
    if (!image || image->getParent() == node || !image->getTexture()) return;
    // Stretched over the button's own size and transform; the picture's own position and scale are
    // not used. Flipping both the picture and the button cancels out, hence the comparison.
    renderer_.drawTexture(image->getTexture(), image->getTextureRect(), node->getContentSize(), toScene,
                          withLookOf(color, image), image->isFlippedX() != node->isFlippedX());
}

} // namespace eng
