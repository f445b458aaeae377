#pragma once
// What the two hubs (House, ClubHouse) share: a room background, a character and
// one picture button per room; a tap pulses the button and opens its room. Each
// hub states only its own values in a HubDef.

#include <vector>

#include "frame/SceneFrame.h"

namespace eng {
class EventListenerTouchOneByOne;
class MenuItemSprite;
class Sprite;
class Touch;
}

struct HubRoom {
    const char* picture;
    float dx, dy;  // from the centre of the visible area, in points
    int sceneId;
};

// A plain picture beside a room button.
struct HubView {
    const char* picture;
    float dx, dy;
};

struct HubDef {
    const char* name;             // the layer's name: the class name
    Setting_Playarea** panelSlot; // the hub's panel global
    float characterDx;            // the character stands at (w/2 + dx, h/2 - 40)
    std::vector<HubRoom> rooms;   // tags 0, 1, ... in this order
    std::vector<HubView> views;
    eng::Vec2 moreGamesAt, rateUsAt;
};

class Hub : public SceneFrame {
public:
    // The room buttons' callback: a pulse, then the room of the sender's tag. No sound.
    // A button still pulsing ignores the tap.
    void call_Setting_Option(eng::Ref* sender);
    // The scene a room button's tag opens, or -1.
    int sceneForRoom(int tag) const;

    // The hubs' own finger handlers change nothing: the buttons take the taps.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override { return true; }

    eng::Size visible_size;
    std::vector<eng::MenuItemSprite*> roomButtons;
    std::vector<eng::Sprite*> roomViews;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;

protected:
    // The whole build after the base initialisation.
    bool buildHub(const HubDef& def);

private:
    std::vector<int> roomScenes_;
};
