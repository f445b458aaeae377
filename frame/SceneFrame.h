#pragma once
// What every scene layer after the splash carries around its own content: the
// banner adaptation (the layer shrinks towards its top edge once the host tells
// how much room its banner needs), the back key through the host's dialog, the
// more-games and rate-us buttons, and (for the places) the completion view.
//
// A scene class derives from SceneFrame, calls beginFrame() right after the
// base initialisation and finishFrame(layout, panel) near the end of its build,
// stating only its own values as a FrameLayout; its finger goes through
// listenToOneFinger, which hands every handler points of the layer.

#include <functional>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layer.h"

namespace eng {
class Event;
class LayerColor;
class Menu;
class MenuItemImage;
class Scene;
class Sprite;
class Touch;
}
class Setting_Playarea;

struct SceneFrameConfig {
    // Where the back key leads once the host's dialog is confirmed.
    enum class BackKey { ToLevelScreen, ToMainScreen, ExitDialog };
    BackKey back = BackKey::ToLevelScreen;
    // Positions of the two button menus, in points (most scenes use designPoint(x, y)).
    eng::Vec2 moreGamesAt;
    eng::Vec2 rateUsAt;
    // The scene's settings panel, for the completion view (nullptr where there is none).
    Setting_Playarea* panel = nullptr;
};

// A scene's frame as data: where its back key leads and where its two buttons
// stand in the 1024 x 768 composition (placed with designPoint when the scene is
// built). Each scene states its own as a constant and hands it to finishFrame.
struct FrameLayout {
    SceneFrameConfig::BackKey back = SceneFrameConfig::BackKey::ToLevelScreen;
    eng::Vec2 moreGames;
    eng::Vec2 rateUs;
};

// One finger on a layer, with every point already in the layer's own space: the
// frame converts each touch's scene location once (the layer differs from the
// scene while the banner keeps it scaled) and says the scene's debug line.
struct OneFinger {
    std::function<bool(eng::Vec2 at)> down{};  // its answer claims the touch
    std::function<void(eng::Vec2 at)> move{};
    std::function<void(eng::Vec2 at)> up{};
    std::function<void(eng::Vec2 at)> cancelled{};  // none: a cancelled touch is not handled
    // The lines said on a finger-down and a finger-up, before the handler, with
    // the touch's scene location (printf-style, x then y; nullptr: none), under
    // `logTag` (nullptr: the layer's name).
    const char* logTag = nullptr;
    const char* downLog = nullptr;
    const char* upLog = nullptr;
    // The finger-down line comes after the handler instead (the bathroom's: a tap
    // on its next arrow builds the decoration first, and its lines come first).
    bool downLogAfter = false;
    // A line of the layer's own making said on a finger-up, before the handler,
    // from the touch's scene location (a place's position log); none: nothing.
    std::function<void(eng::Vec2 location)> sayOnUp{};
};

class SceneFrame : public eng::Layer {
public:
    // Banner adaptation.
    void delay_5_second(float dt);
    void getscale_method(float dt);
    void view_scale(float dt);
    // Back key: reached twice per release (keypad listener and keyboard listener).
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;
    void keyBackClicked1(float dt);
    void MoreGame_clicked(eng::Ref* sender);
    void RateUs_clicked(eng::Ref* sender);
    void menuCloseCallback(eng::Ref* sender);

    // The celebration when a place is done (scheduled once by the place).
    void ComleteView(float dt);
    void BlackBG_clicked(eng::Ref* sender);

    // A touch location (scene coordinates) in this layer's own frame, which differs
    // from the scene's while the layer is scaled for the banner. Every handler that
    // hit-tests this layer's children or puts a held object under the finger uses it.
    eng::Vec2 toLayer(eng::Vec2 sceneLocation) const;

protected:
    // Right after the base initialisation: the anchor at the middle of the top edge.
    void beginFrame();
    // Near the end of the build: key listeners, delay_5_second, the two buttons.
    void finishFrame(const SceneFrameConfig& config);
    // The same from a scene's layout, with its settings panel (nullptr where there is none).
    void finishFrame(const FrameLayout& layout, Setting_Playarea* panel);
    // One finger at a time on this layer (see OneFinger).
    void listenToOneFinger(OneFinger finger);
    // A sprite of the picture at `at` on this layer; addHidden's waits at scale 0.
    eng::Sprite* add(const std::string& picture, eng::Vec2 at, int z = 0);
    eng::Sprite* addHidden(const std::string& picture, eng::Vec2 at, int z = 0);

    eng::MenuItemImage* moreGamesItem = nullptr;
    eng::Menu* moreGamesMenu = nullptr;
    eng::MenuItemImage* rateUsItem = nullptr;
    eng::Menu* rateUsMenu = nullptr;
    // The completion view's parts (created by ComleteView).
    eng::LayerColor* overlayLayer = nullptr;
    eng::MenuItemImage* dimmingButton = nullptr;
    eng::Menu* dimmingMenu = nullptr;

private:
    eng::Scene* backDestination() const;
    SceneFrameConfig config_;
};
