/*
 * Keeps up to three child sprites in a touchable widget and shows at most one of them. The load
 * methods go through loadInto, which changes a single slot; loading the normal picture also sets
 * the button's size. Loads, resizing, enabling and press changes all end in updateLook, which asks
 * getCurrentImage what to show and recentres every sprite.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"

namespace eng::ui {

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return makeAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Widget::init();
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
    return true;
}

// `slot` and `name` refer to one picture's members, so a reload reuses the existing sprite and
// only a first load creates one.
void Button::loadInto(Sprite*& slot, std::string& name, const std::string& file) {
    name = file;
    if (file.empty()) {
        if (slot) removeChild(slot, true);
        // Other methods test the slot for null, so it must not outlive the removed sprite.
        slot = nullptr;
        return;
    }
    if (slot) {
        slot->setTexture(file);
    } else {
        slot = Sprite::create(file);
        addChild(slot);
    }
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& normal) {
    loadInto(normal_, normalFile_, normal);
    // No updateLook call is needed here, because setContentSize ends with one.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void Button::loadTexturePressed(const std::string& pressed) {
    loadInto(pressed_, pressedFile_, pressed);
    updateLook();
}

void Button::loadTextureDisabled(const std::string& disabled) {
    loadInto(disabled_, disabledFile_, disabled);
    updateLook();
}

void Button::setContentSize(Size size) {
    Widget::setContentSize(size);
    updateLook();
}

Sprite* Button::getCurrentImage() const {
    if (!isEnabled() && disabled_) return disabled_;
    if (isEnabled() && isHighlighted() && pressed_) return pressed_;
    return normal_;
}

void Button::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    updateLook();
}

void Button::onPressStateChanged() { updateLook(); }

void Button::updateLook() {
    const Size& size = getContentSize();
    Sprite* shown = getCurrentImage();
    for (Sprite* image : {normal_, pressed_, disabled_}) {
        if (!image) continue;
        image->setPosition(size.width / 2, size.height / 2);
        image->setVisible(image == shown);
    }
}

} // namespace eng::ui
