#include "engine/scene/Layer.h"

#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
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
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    if (keypadListener_) dispatcher.removeEventListener(keypadListener_);
    if (touchListener_) dispatcher.removeEventListener(touchListener_);
}

void Layer::setKeypadEnabled(bool enabled) {
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled == (keypadListener_ != nullptr)) return;
    if (!enabled) {
        dispatcher.removeEventListener(keypadListener_);
        keypadListener_ = nullptr;
        return;
    }
    keypadListener_ = EventListenerKeyboard::create();
    keypadListener_->onKeyPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    keypadListener_->onKeyReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    dispatcher.addEventListenerWithSceneGraphPriority(keypadListener_, this);
}

void Layer::setTouchEnabled(bool enabled) {
    EventDispatcher& dispatcher = Director::getInstance()->getEventDispatcher();
    if (enabled == (touchListener_ != nullptr)) return;
    if (!enabled) {
        dispatcher.removeEventListener(touchListener_);
        touchListener_ = nullptr;
        return;
    }
    touchListener_ = EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(touchListener_, this);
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
