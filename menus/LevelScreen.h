#pragma once
// The town map. It zooms out from a close-up while two clouds part, shows the
// seventeen places and decorations, and opens a venue or a hub when one of the
// places that lead somewhere is tapped. The home button goes back to the title
// screen; every build asks the host for a full-screen ad.

#include <string>

#include "frame/SceneFrame.h"

namespace eng {
class EventListenerTouchOneByOne;
class Layer;
class MenuItemSprite;
class Sprite;
class Touch;
}

class LevelScreen : public SceneFrame {
public:
    static constexpr int kPlaceCount = 17;
    // The place pictures carry tag kPictureTagBase + i; the tap targets above them carry i.
    static constexpr int kPictureTagBase = 30;

    static eng::Scene* createScene();
    static LevelScreen* create();
    bool init() override;

    // The callback of every place picture and tap target: pulses the sender and
    // opens the scene its tag leads to. A sender still pulsing ignores the tap.
    void callLevel(eng::Ref* sender);
    // The scene id a tap target's tag opens, or -1 for decorations and other tags.
    static int sceneForTag(int tag);
    // Connected to nothing.
    void call_next_prev(eng::Ref* sender) {}

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override {}
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::MenuItemSprite* venueButtons[kPlaceCount] = {};
    eng::MenuItemSprite* hitButtons[kPlaceCount] = {};
    eng::Sprite* homeButton = nullptr;
    eng::Layer* mapLayer = nullptr;
    std::string venueNames[kPlaceCount];
    eng::Vec2 venuePositions[kPlaceCount];
    eng::Sprite* leftCloud = nullptr;
    eng::Sprite* rightCloud = nullptr;
    int venueZ[kPlaceCount] = {};
    eng::Sprite* centreBackground = nullptr;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
};
