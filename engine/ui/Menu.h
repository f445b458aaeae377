#pragma once
// Holds menu items and turns taps into item callbacks. A tap that lands on an
// enabled, visible item is claimed and swallowed (nothing below sees it); a tap
// anywhere else passes through. A disabled menu ignores taps.

#include <vector>

#include "engine/scene/Layer.h"

namespace eng {

class MenuItem;
class EventListenerTouchOneByOne;

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    template <class... I>
    static Menu* create(MenuItem* first, I*... rest) {
        return createWithArray(std::vector<MenuItem*>{first, rest...});
    }
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    const char* typeName() const override { return "Menu"; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // The item under the finger, or nullptr.
    MenuItem* getItemForTouch(Vec2 sceneLocation) const;

protected:
    ~Menu() override;

private:
    EventListenerTouchOneByOne* listener_ = nullptr;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

} // namespace eng
