/*
 * Makes menu buttons out of a single picture file and animates them when tapped. The button's own
 * count of running actions serves as the lock against a second tap, so no separate flag is kept.
 */
#include "menus/PictureButton.h"

#include <utility>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Sprite.h"

eng::MenuItemSprite* pictureButton(const std::string& file, eng::MenuItem::Callback callback) {
    eng::Sprite* pressed = eng::Sprite::create(file);
    pressed->setOpacity(200);
    return eng::MenuItemSprite::create(eng::Sprite::create(file), pressed, std::move(callback));
}

eng::Node* pulseTappedButton(eng::Ref* sender) {
    auto* button = dynamic_cast<eng::Node*>(sender);
    // A sender that is not a node also gives nullptr, and any running action blocks the tap, not
    // just the pulse.
    if (!button || button->getNumberOfRunningActions() > 0) return nullptr;
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.05f), eng::ScaleTo::create(0.2f, 1.0f)));
    return button;
}
