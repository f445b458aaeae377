/*
 * Follows one finger at a time across a set of child items and activates at most one of them. The
 * touch listener made in init hands scene locations to the touch methods; a claim made on an item
 * sets tracking_, moves pick the item again, and the end or cancel clears both tracking_ and the
 * selection. Selection changes go through setSelectedItem, which keeps the reference count and the
 * item's pressed state in step.
 */
#include "engine/ui/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItem.h"

namespace eng {

Menu* Menu::create() { return makeAutoreleased<Menu>(); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray(std::vector<MenuItem*>{item}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    menu->initWithArray(items);
    menu->autorelease();
    return menu;
}

bool Menu::init() {
    Layer::init();
    setPosition(0, 0);
    // A repeated init resets the position but keeps the one listener, so a touch isn't handled
    // twice.
    if (!listener_) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->retain();
        listener_->setSwallowTouches(true);
        listener_->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch->getLocation()); };
        listener_->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch->getLocation()); };
        listener_->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch->getLocation()); };
        listener_->onTouchCancelled = [this](Touch*, Event*) { touchCancelled(); };
        Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    }
    return true;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    init();
    for (MenuItem* item : items)
        if (item) addChild(item);
    return true;
}

Menu::~Menu() {
    if (selectedItem_) selectedItem_->release();
    if (listener_) {
        Director::getInstance()->getEventDispatcher().removeEventListener(listener_);
        listener_->release();
    }
}

MenuItem* Menu::getItemForTouch(Vec2 sceneLocation) const {
    const auto& children = getChildren();
    // Walks from the last child back, so of two overlapping items the later one wins; a disabled
    // or hidden item is passed over and doesn't shield the one beneath.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->containsScenePoint(sceneLocation)) return item;
    }
    return nullptr;
}

void Menu::setSelectedItem(MenuItem* item) {
    if (item == selectedItem_) return;
    if (item) item->retain();
    MenuItem* old = selectedItem_;
    selectedItem_ = item;
    if (old) {
        old->unselected();
        old->release();
    }
    if (item) item->selected();
}

bool Menu::touchBegan(Vec2 location) {
    if (tracking_ || !enabled_ || !isRunning() || !isVisibleInTree()) return false;
    MenuItem* item = getItemForTouch(location);
    if (!item) return false;
    tracking_ = true;
    setSelectedItem(item);
    return true;
}

void Menu::touchMoved(Vec2 location) {
    if (!tracking_) return;
    // Sliding off every item selects null but keeps the touch, so sliding back selects again.
    setSelectedItem(getItemForTouch(location));
}

void Menu::touchEnded(Vec2 location) {
    if (!tracking_) return;
    tracking_ = false;
    MenuItem* item = selectedItem_;
    if (!item) return;
    // setSelectedItem(nullptr) gives up the menu's reference, so this one keeps the item alive
    // through the hit test and its callback.
    item->retain();
    setSelectedItem(nullptr);
    bool stillOnIt = getItemForTouch(location) == item;
    if (stillOnIt && enabled_) {
        retain();  // the callback may tear down the menu with its scene
        item->activate();
        release();
    }
    item->release();
}

void Menu::touchCancelled() {
    if (!tracking_) return;
    tracking_ = false;
    setSelectedItem(nullptr);
}

} // namespace eng
