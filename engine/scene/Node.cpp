/*
 * Keeps the scene tree, turns position, anchor, scale and rotation into transforms, and passes
 * action and callback requests on to nodeServices(). A parent holds one reference to each child,
 * taken in insertChild and given back in removeChild or the destructor; the link back to the
 * parent is a plain pointer. Adding a child or changing its z only marks the order stale, and
 * getChildren sorts on demand. The running_ flag travels down the tree through onEnter and onExit,
 * so overrides must call the base versions. Transforms and displayed opacity are computed from the
 * ancestors on each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/NodeServices.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {
// Every addChild and z change takes the next number, so equal z draws in arrival order.
unsigned nextArrival() {
    static unsigned counter = 0;
    return ++counter;
}
} // namespace

Node::Node() = default;

Node::~Node() {
    // Nothing may call back into a node that is gone.
    NodeServices& frame = nodeServices();
    frame.stopAllActions(this);
    frame.unscheduleAll(this);
    frame.stopListeningFor(this);
    for (Node* child : children_) {
        // Cleared before the release, because a child retained elsewhere outlives this node and
        // would keep a dangling parent pointer.
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() { return makeAutoreleased<Node>(); }

// ---- tree ------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    // A child that already has a parent stays where it is; to move it, remove it from the old
    // parent first.
    if (!child || child->parent_ || child == this) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->name_ = name;
    addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenOrderDirty_ = true;
    // Entering comes last, when the child is linked and numbered, so its onEnter can already reach
    // its parent and scene.
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(it);
    // Released last, since this may be the final reference and destroy the child.
    child->release();
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this, true);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back(), true);
}

const std::vector<Node*>& Node::getChildren() const {
    if (childrenOrderDirty_) {
        // Arrival numbers break ties in z: children with (z, arrival) of (0, 5), (-1, 7) and (0,
        // 2) end up as (-1, 7), (0, 2), (0, 5). The caller gets a reference to the live list, so a
        // loop that may add or remove children needs a copy, as in onEnter.
        std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
            if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
            return a->arrival_ < b->arrival_;
        });
        childrenOrderDirty_ = false;
    }
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    // Scans the list as it is stored, without sorting, so among children sharing a tag the one
    // returned depends on whether getChildren has sorted since the last change.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->parent_) node = node->parent_;
    // A root that is not a Scene makes the cast give nullptr, which is how a detached subtree
    // answers.
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// ---- transform -------------------------------------------------------------

void Node::setPosition(Vec2 position) { position_ = position; }
void Node::setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
void Node::setContentSize(Size size) { size_ = size; }
void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScale(float scaleX, float scaleY) { scaleX_ = scaleX; scaleY_ = scaleY; }
void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }
void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }

Affine Node::getNodeToParentTransform() const {
    // Scale and turn about the anchor, then put the anchor at the position (or,
    // when the anchor is ignored for positioning, the bottom-left corner there).
    Vec2 pivot = getAnchorPointInPoints();
    Vec2 place = ignoreAnchorForPosition_ ? position_ + pivot : position_;
    float radians = rotation_ * float(M_PI) / 180.0f;
    float cosR = std::cos(radians), sinR = std::sin(radians);
    if (rotation_ == 0) { cosR = 1; sinR = 0; }
    // Clockwise turn in a y-up frame: x' = x cos + y sin, y' = -x sin + y cos.
    Affine m;
    m.a = cosR * scaleX_;
    m.b = -sinR * scaleX_;
    m.c = sinR * scaleY_;
    m.d = cosR * scaleY_;
    // The translation is chosen so that the pivot lands on place. With size 100 x 50, anchor (0.5,
    // 0.5), scale 2, no rotation and position (200, 100), the pivot is (50, 25) and tx, ty are
    // 100, 50. With the anchor ignored, place is (250, 125) and tx, ty are 150, 75, so the corner
    // sits exactly at the position only while the node is unscaled and unturned.
    m.tx = place.x - (m.a * pivot.x + m.c * pivot.y);
    m.ty = place.y - (m.b * pivot.x + m.d * pivot.y);
    return m;
}

Affine Node::getNodeToWorldTransform() const {
    Affine m = getNodeToParentTransform();
    // Each ancestor multiplies from the left, so a point goes through this node's transform first
    // and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) m = p->getNodeToParentTransform() * m;
    return m;
}

Affine Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

bool Node::containsScenePoint(Vec2 sceneLocation) const {
    Affine toWorld = getNodeToWorldTransform();
    if (!toWorld.isInvertible()) return false;
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(toWorld.inverse().apply(sceneLocation));
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(0, 0, size_.width, size_.height));
}

// ---- look ------------------------------------------------------------------

uint8_t Node::getDisplayedOpacity() const {
    unsigned value = opacity_;
    // The walk ends at the first ancestor that does not cascade, even if ones above it do.
    // Division truncates at each step: opacity 200 under two cascading ancestors of 128 gives 100,
    // then 50.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) value = value * p->opacity_ / 255;
    return uint8_t(value);
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // A fresh number puts the node above siblings already at the new z. The early return above
    // lets a node keep its place when z does not change.
    arrival_ = nextArrival();
    if (parent_) parent_->childrenOrderDirty_ = true;
}

// ---- life in the running scene ---------------------------------------------

void Node::onEnter() {
    // Set before the children are visited, so a child added during the loop is entered at once by
    // insertChild.
    running_ = true;
    // A copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> snapshot = getChildren();
    // The extra references keep the snapshot's pointers valid if one child's onEnter removes
    // another.
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) {
        // Skips children that were removed meanwhile or have already been entered.
        if (child->parent_ == this && !child->running_) child->onEnter();
        child->release();
    }
}

void Node::onExit() {
    // Cleared first, so a child added while the others are leaving is not entered.
    running_ = false;
    std::vector<Node*> snapshot = getChildren();
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) child->onExit();
        child->release();
    }
}

void Node::cleanup() {
    // Listeners are not touched here; they are stopped in the destructor.
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* child : children_) child->cleanup();
}

// ---- actions ---------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    nodeServices().runAction(action, this);
    return action;
}

void Node::stopAllActions() { nodeServices().stopAllActions(this); }

void Node::stopAction(Action* action) { nodeServices().stopAction(action); }

void Node::stopActionByTag(int tag) { nodeServices().stopActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return nodeServices().actionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return nodeServices().runningActions(this);
}

// ---- scheduled callbacks ---------------------------------------------------

void Node::schedule(Callback callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(Callback callback, float interval, const std::string& key) {
    // The first run comes after one interval, like every later one.
    schedule(std::move(callback), interval, kRepeatForever, interval, key);
}

void Node::schedule(Callback callback, float interval, unsigned repeat, float delay, const std::string& key) {
    nodeServices().schedule(std::move(callback), this, interval, repeat, delay, key);
}

void Node::scheduleOnce(Callback callback, float delay, const std::string& key) {
    // A repeat count of 0 means a single run.
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { nodeServices().unschedule(key, this); }

void Node::unscheduleAllCallbacks() { nodeServices().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const {
    return nodeServices().isScheduled(key, this);
}

void Node::scheduleUpdate() {
    // The lambda holds a bare this and no reference; the destructor's unscheduleAll is what ends
    // it with the node. The key is shared with unscheduleUpdate, so other callbacks of the node
    // must not use it.
    schedule([this](float dt) { update(dt); }, "__update");
}

void Node::unscheduleUpdate() { unschedule("__update"); }

} // namespace eng
