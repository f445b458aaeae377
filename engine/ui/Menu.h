#pragma once
// Holds menu items and turns taps into item callbacks. A tap that lands on an
// enabled, visible item is claimed and swallowed (nothing below sees it); a tap
// anywhere else passes through. A disabled menu ignores taps.
//
// Like a layer, a menu covers the window from (0, 0) and places its items in its
// own frame. The item under the finger is the top-most enabled, visible one whose
// rect holds the touch (edges count). While the finger slides, the item under it
// shows selected; lifting the finger on the item it went down on (or slid onto)
// fires that item. A cancelled touch fires nothing. A touch claimed before the menu
// was disabled still ends cleanly (the item is unselected) but fires nothing.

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
    bool touchBegan(Vec2 location);
    void touchMoved(Vec2 location);
    void touchEnded(Vec2 location);
    void touchCancelled();
    void setSelectedItem(MenuItem* item);

    EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    MenuItem* selectedItem_ = nullptr;                // retained while pressed
    bool tracking_ = false;                           // a touch is claimed
    bool enabled_ = true;
};

} // namespace eng
