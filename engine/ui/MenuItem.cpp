/*
 * Gives a menu item its callback and swaps up to three child nodes to match its state. Every
 * change of image, press or enabled flag ends in updateImagesVisibility, which picks the one to
 * show. The image slots are plain pointers; the parent-child link keeps the nodes alive, so slots
 * and children have to change together, as replaceImage does.
 */
#include "engine/ui/MenuItem.h"

#include "engine/scene/Sprite.h"

namespace eng {

bool MenuItem::initWithCallback(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (or its whole scene); both live until it returns.
    retain();
    // Runs a copy, because the callback may call setCallback on this item and would otherwise
    // destroy the function while it is executing.
    Callback callback = callback_;
    callback(this);
    release();
}

// ---- MenuItemSprite -----------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    auto* item = new MenuItemSprite();
    item->init(normal, selected, disabled, std::move(callback));
    item->autorelease();
    return item;
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    initWithCallback(std::move(callback));
    // The setters run in this order, so one node passed for two states ends up in the later slot
    // only.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Puts image into slot and drops the slot's old child; a null image just empties the slot. The
// reference taken at the start is given back once addChild has made the item its owner.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image) {
        image->retain();  // its old parent may hold the only reference
        // An image fills one slot of one item.
        for (Node** other : {&normalImage_, &selectedImage_, &disabledImage_})
            if (*other == image) *other = nullptr;
        if (image->getParent()) image->getParent()->removeChild(image, false);
    }
    // Tested only after the loop above, and image differs from slot here, so the node being
    // installed isn't the one removed.
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
        image->release();
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage_, image);
    // Only the normal image sets the size, and with it the tap area; a larger selected or disabled
    // image doesn't widen it. With no normal image the size falls back to Size().
    setContentSize(normalImage_ ? normalImage_->getContentSize() : Size());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabledImage_, image);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    // The base call sets the flag that updateImagesVisibility reads, so it has to come first;
    // unselected and setEnabled keep the same order.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    // Disabling leaves the pressed flag alone, so an item enabled again before unselected() shows
    // its selected image once more.
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    // Exactly one image shows: disabled when disabled (if there is one), selected while
    // pressed (if there is one), the normal one otherwise.
    Node* shown = normalImage_;
    // A disabled item without a disabled image stays on the normal one, even if it is still marked
    // selected.
    if (!isEnabled() && disabledImage_) shown = disabledImage_;
    else if (isEnabled() && isSelected() && selectedImage_) shown = selectedImage_;
    // Compares pointers, so when shown is null every image present is hidden.
    for (Node* image : {normalImage_, selectedImage_, disabledImage_})
        if (image) image->setVisible(image == shown);
}

std::string MenuItemSprite::getNormalImageName() const {
    // The cast gives null both for an empty slot and for a node that isn't a Sprite; either way
    // the name is empty.
    auto* sprite = dynamic_cast<const Sprite*>(normalImage_);
    return sprite ? sprite->getImageName() : std::string();
}

// ---- MenuItemImage ------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     Callback callback) {
    return create(normalFile, selectedFile, "", std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Callback callback) {
    auto* item = new MenuItemImage();
    item->init(normalFile, selectedFile, disabledFile, std::move(callback));
    item->autorelease();
    return item;
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& selectedFile,
                         const std::string& disabledFile, Callback callback) {
    // An empty selected or disabled name leaves that slot null, so the item keeps its normal look
    // in that state. The normal name is passed to Sprite::create as it is.
    return MenuItemSprite::init(Sprite::create(normalFile), selectedFile.empty() ? nullptr : Sprite::create(selectedFile),
                                disabledFile.empty() ? nullptr : Sprite::create(disabledFile), std::move(callback));
}

void MenuItemImage::setNormalImageFile(const std::string& file) { setNormalImage(Sprite::create(file)); }

void MenuItemImage::setSelectedImageFile(const std::string& file) {
    // An empty name removes the current image; a new one shows at once if the item is pressed and
    // enabled.
    setSelectedImage(file.empty() ? nullptr : Sprite::create(file));
}

void MenuItemImage::setDisabledImageFile(const std::string& file) {
    setDisabledImage(file.empty() ? nullptr : Sprite::create(file));
}

} // namespace eng
