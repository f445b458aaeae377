#pragma once
// The title screen: title artwork, a character and the play button, with the
// main-screen settings panel unfolded as soon as the screen comes up. Play opens
// the venue map; the back key asks the host for its exit dialog.

#include "frame/SceneFrame.h"

namespace eng {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}

class MainScreen : public SceneFrame {
public:
    static eng::Scene* createScene();
    static MainScreen* create();
    bool init() override;

    // Claims every touch; a finger that goes down on the play button opens the map.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    eng::Sprite* titleSprite = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::EventListenerTouchOneByOne* touchListener = nullptr;
};
