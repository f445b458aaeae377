#pragma once
// Tappable items of a Menu. An item fires its callback when a finger that went
// down on it is lifted on it; while pressed it shows its selected image.
// Items are centred on their position (anchor (0.5, 0.5)) and pass their opacity
// on to their images.

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    const char* typeName() const override { return "MenuItem"; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Fires the callback (when enabled).
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The tap area in the item's own frame: (0, 0) to its content size.
    Rect rect() const { return Rect(0, 0, getContentSize().width, getContentSize().height); }

protected:
    bool initWithCallback(Callback callback);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item that shows one node normally, another while pressed and a third when disabled.
// The images are the item's children; the item takes the normal image's size.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Each replaces the old image (a child) with the new one, placed at (0, 0) with
    // anchor (0, 0); the normal image also gives the item its size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    // The picture file the item shows when not pressed ("" when its normal image is not a sprite).
    std::string getNormalImageName() const;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();
    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
};

// A sprite item made from picture files.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Callback callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback);
    bool init(const std::string& normalFile, const std::string& selectedFile, const std::string& disabledFile,
              Callback callback);

    // Re-skin the item from another picture file (the item's size follows the normal one).
    void setNormalImageFile(const std::string& file);
    void setSelectedImageFile(const std::string& file);
    void setDisabledImageFile(const std::string& file);
};

} // namespace eng
