#pragma once
// The scene-graph node: a transform, a look (opacity, colour, visibility) and children.
//
// Transform: position, anchor point (0..1 of the content size), content size,
// scale x/y, rotation in degrees (positive turns clockwise) and horizontal flip
// (which mirrors the node's own picture, not its children). A node's local
// frame has its origin at the bottom-left corner of its content; the anchor
// point is the pivot for scale and rotation and, unless the node ignores it
// for positioning (layers and scenes do), the point placed at `position`.
//
// Children are drawn in order of local z and, at equal z, of arrival; a child
// with negative z is drawn below its parent's own content.
//
// Actions and scheduled callbacks of a node run only while the node is part of
// the running scene (between onEnter and onExit).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Affine.h"
#include "engine/math/Geometry.h"

namespace eng {

class Action;
class Scene;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init() { return true; }

    // The kind of node as the scene dump names it ("Node", "Sprite", ...).
    virtual const char* typeName() const { return "Node"; }

    // ---- tree --------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Removes the child; with cleanup its actions and callbacks (and its subtree's) are stopped.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeAllChildren();

    Node* getParent() const { return parent_; }
    // In drawing order: by local z, then by arrival.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return children_.size(); }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // The scene this node belongs to, or nullptr when it is not in one.
    Scene* getScene() const;

    // ---- transform ---------------------------------------------------------
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }

    virtual void setContentSize(Size size);
    const Size& getContentSize() const { return size_; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    // The x scale (the uniform scale when both are equal).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    // Layers and scenes keep their bottom-left corner at `position` whatever their anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

    // This node's frame in its parent's frame.
    Affine getNodeToParentTransform() const;
    // This node's frame in the scene's frame (the root's parent space).
    Affine getNodeToWorldTransform() const;
    Affine getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Whether a scene point falls on the content rectangle; a node squashed to nothing
    // (scale 0 on an axis, here or above) covers no point at all.
    bool containsScenePoint(Vec2 sceneLocation) const;

    // Axis-aligned box of the content in the parent's frame. For a rotated node it
    // encloses the rotated content; at scale 0 it is a point at the position.
    Rect getBoundingBox() const;

    // ---- look --------------------------------------------------------------
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Opacity after the cascade from ancestors that pass theirs on.
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(Color3B color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleInTree() const;

    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    unsigned getOrderOfArrival() const { return arrival_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // ---- life in the running scene -----------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops every action and scheduled callback of this node and its subtree.
    virtual void cleanup();

    // ---- actions -----------------------------------------------------------
    // Starts the action on this node (the node keeps it until it is done or stopped).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // ---- scheduled callbacks -----------------------------------------------
    // Callbacks get the time since they last ran (the frame time for per-frame ones).
    // A key names the callback; scheduling a key again only updates its timing.
    // Callbacks scheduled during a frame first run in the next frame.
    using Callback = std::function<void(float)>;
    void schedule(Callback callback, const std::string& key);
    void schedule(Callback callback, float interval, const std::string& key);
    // Runs `repeat + 1` times (or forever with kRepeatForever), the first time after `delay`.
    void schedule(Callback callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(Callback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}

    static constexpr unsigned kRepeatForever = 0xFFFFFFFEu;

    Node();

protected:
    ~Node() override;

    // Marks the drawing order of the children as stale.
    void markChildrenOrderDirty() { childrenOrderDirty_ = true; }

private:
    void insertChild(Node* child, int z);

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenOrderDirty_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool flippedX_ = false;
    bool ignoreAnchorForPosition_ = false;

    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool visible_ = true;

    int localZ_ = 0;
    unsigned arrival_ = 0;
    int tag_ = 0;
    std::string name_;
    bool running_ = false;
};

} // namespace eng
