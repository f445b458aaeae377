/*
 * Gives a node the window's size at init and up to two input listeners, one for keys and one for
 * touches. Both switches go through listen, which uses the stored pointer as the on/off state, and
 * the destructor hands back whatever is still held.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/NodeServices.h"
#include "engine/scene/WindowSize.h"

namespace eng {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(windowSize());
    return true;
}

Layer::~Layer() {
    if (keypadListener_) nodeServices().stopListening(keypadListener_);
    if (touchListener_) nodeServices().stopListening(touchListener_);
}

void Layer::setKeypadEnabled(bool enabled) { listen(keypadListener_, LayerInput::Keys, enabled); }

void Layer::setTouchEnabled(bool enabled) { listen(touchListener_, LayerInput::Touches, enabled); }

void Layer::listen(EventListener*& listener, LayerInput input, bool enabled) {
    // A non-null pointer means on, so repeating a request never registers a second listener. If
    // the services return nullptr, the input stays off and a later enable asks again.
    if (enabled == (listener != nullptr)) return;
    if (enabled) {
        listener = nodeServices().listenFor(this, input);
    } else {
        nodeServices().stopListening(listener);
        listener = nullptr;
    }
}

LayerColor* LayerColor::create(Color4B color) {
    Size win = windowSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(Color4B color, float width, float height) {
    return makeAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color, float width, float height) {
    Layer::init();
    setContentSize(Size(width, height));
    setColor(Color3B{color.r, color.g, color.b});
    setOpacity(color.a);
    return true;
}

} // namespace eng
