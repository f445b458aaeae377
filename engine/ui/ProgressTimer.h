#pragma once
// Shows part of a sprite according to a percentage. In bar mode the visible part
// grows from the midpoint along the axes that the bar change rate selects:
// midpoint (1, 0) with rate (0, 1) fills from the bottom up. On an axis with rate r
// the shown share is (1 - r) + r x percentage / 100, centred on the midpoint and
// slid back inside the picture where it would stick out.
// The sprite is not a child: the timer draws it (its content size is the sprite's,
// its anchor the middle). In radial mode the whole picture is the visible rect and
// the renderer sweeps it clockwise from twelve o'clock.

#include "engine/scene/Node.h"

namespace eng {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);
    const char* typeName() const override { return "ProgressTimer"; }

    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    Sprite* getSprite() const { return sprite_; }

    // The part of the sprite's content (its own frame) shown at the current percentage.
    Rect getVisibleRect() const;
    // The same part as a rectangle of the sprite's texture (pixels, origin top left), for drawing.
    Rect getVisibleTextureRect() const;

protected:
    ~ProgressTimer() override;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

} // namespace eng
