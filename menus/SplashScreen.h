#pragma once
// The first scene: a picture on white for at least 2 s while the stored settings
// are loaded and the preload lists are worked through one item per frame; then
// the music starts and the main screen fades in.

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

class SplashScreen : public eng::Layer {
public:
    static eng::Scene* scene();
    static SplashScreen* create();
    bool init() override;

    // Reads every stored setting into GameController and writes it back, so that
    // after the first start every key exists; counts the start in "gameCounter".
    void loadStoredData();
    // One item of the preload lists per frame; when they are done and the 2 s delay
    // is over, starts the music and moves on to the main screen.
    void updateLoading(float dt);

    eng::Size winSize;
    int loadIndex = 0;

    // Files to preload, in this order. Nothing in the game fills them today.
    static std::vector<std::string> imageList;
    static std::vector<std::string> plistList;
    static std::vector<std::string> bgmList;
    static std::vector<std::string> sfxList;
};
