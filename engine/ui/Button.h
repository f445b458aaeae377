#pragma once
// A picture button with a normal, a pressed and a disabled look; the pictures
// can be loaded again at any time (the content size follows the normal one).
// Touches are on from the start. The pressed picture shows while the button is
// highlighted, the disabled one while it is disabled; either falls back to the
// normal picture when it has none. The pictures are children centred in the
// button; only the one shown now is visible. An empty file name means no picture.

#include <string>

#include "engine/ui/Widget.h"

namespace eng {
class Sprite;
}

namespace eng::ui {

class Button : public Widget {
public:
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    const char* typeName() const override { return "Button"; }

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "");
    void loadTextureNormal(const std::string& normal);
    void loadTexturePressed(const std::string& pressed);
    void loadTextureDisabled(const std::string& disabled);
    const std::string& getNormalImage() const { return normalFile_; }

    // The picture shown now (normal, pressed or disabled), for drawing.
    Sprite* getCurrentImage() const;

    void setEnabled(bool enabled) override;
    // Keeps the pictures centred (the next loadTextureNormal sets the size again).
    void setContentSize(Size size) override;

protected:
    void onPressStateChanged() override;

private:
    void loadInto(Sprite*& slot, std::string& name, const std::string& file);
    void updateLook();
    std::string normalFile_, pressedFile_, disabledFile_;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
};

} // namespace eng::ui
