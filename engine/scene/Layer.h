#pragma once
// A full-window node that can take touches and keys for itself.

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace eng {

class Event;
class EventListener;
class Touch;
// Named here only: a layer that answers keys includes engine/input/KeyCode.h.
enum class KeyCode : int;
enum class LayerInput;

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }

    // Keypad input: key releases reach onKeyReleased through a listener of the layer's own.
    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadListener_ != nullptr; }
    // The same listener as the keypad's (kept as a separate switch for callers that use both).
    void setKeyboardEnabled(bool enabled) { setKeypadEnabled(enabled); }
    virtual void onKeyPressed(KeyCode key, Event* event) {}
    virtual void onKeyReleased(KeyCode key, Event* event) {}

    // One-by-one touches reach the virtual handlers below; onTouchBegan decides whether
    // the layer claims the touch (the default does not). The layer never swallows.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}

protected:
    ~Layer() override;

private:
    // The listeners come from the frame's services, which call the handlers above.
    void listen(EventListener*& listener, LayerInput input, bool enabled);
    EventListener* keypadListener_ = nullptr;
    EventListener* touchListener_ = nullptr;
};

// A layer filled with one colour (the colour's alpha is the node's opacity).
class LayerColor : public Layer {
public:
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init(Color4B color, float width, float height);
    const char* typeName() const override { return "LayerColor"; }
};

} // namespace eng
