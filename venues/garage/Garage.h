#pragma once
// The car wash: a car under two layers of dirt and four stations offered one
// after another by round buttons that roll in along the bottom: the brush and
// the water spray rub a layer away (2 opacity per move with contact), the dryer
// and the polisher fill a progress bar by 1 % per move. After the polish the
// next arrow leads to the car decoration, and the celebration follows 1 s later.
//
// The stations' pictures, offsets and emitters are the table in Garage.cpp;
// what a station does at its end is data there too, and each station is a row
// of the tool bar the aeroplane uses.

#include <array>

#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "frame/SceneWithLayer.h"
#include "venues/cleaning/ToolBarVenue.h"

namespace eng {
class Node;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}

// The stations are the rows of a tool bar (ToolBarVenue) laid along the bottom:
// the brush is taken itself, the others through their buttons; the bar, the
// rolling buttons and the end are the car wash's own.
class Garage : public ToolBarVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<Garage>(); }
    static Garage* create() { return eng::makeAutoreleased<Garage>(); }
    bool init() override;

    // The stations in the order they come.
    enum Station { Brush, WaterSpray, Dryer, Polisher };
    static constexpr int kStationCount = 4;

    // touch_state: 0..3 a station's tool is held; these mean nothing is.
    static constexpr int kBuilt = 100;     // nothing touched yet
    static constexpr int kReleased = 50;   // after a finger-up with a tool
    static constexpr int kFinished = 79;   // after a station is finished
    static_assert(kFinished == kIdle, "a finished station leaves the tool bar idle");

    // Where buttons roll along and tools rest.
    static constexpr float kRowY = 170;
    // What every move of the dryer and the polisher adds to the bar (%).
    static constexpr float kBarStep = 1;

    // ---- what a test or the driver may look at -------------------------------
    eng::Sprite* button(Station s) const { return buttons_[s]; }
    // The tool that follows the finger (the polisher itself for the polisher).
    eng::Sprite* tool(Station s) const { return tools_[s]; }
    eng::Sprite* polisherSpray() const { return polisherSpray_; }
    eng::Sprite* car() const { return car_; }
    // Layer 1 is the mud the water spray takes, layer 2 the dust the brush takes.
    eng::Sprite* dirtLayer(int n) const { return n == 1 ? dirt1_ : dirt2_; }
    eng::Sprite* nextArrow() const { return nextArrow_; }
    eng::ProgressTimer* progressBar() const { return progressBar_; }
    eng::Sprite* progressFrame() const { return progressFrame_; }
    bool completionShown() const { return overlayLayer != nullptr; }

private:
    // building
    void addBackground();
    void addStations();
    void addProgressBar();
    void tableStations();

    // the stations at work
    void tapNextArrow(eng::Vec2 at);
    void restartBar();
    bool fillBar(Station s);
    void afterStation(Station s);
    void celebrate();
    void showBar();
    void sendBarAway();
    void putToolAway(Station s);
    eng::Sprite* dirtOf(Station s) const;

    void rollIn(eng::Node* button, float delay);
    void rollOut(eng::Node* button, float delay);

    std::array<eng::Sprite*, kStationCount> buttons_{};
    std::array<eng::Sprite*, kStationCount> tools_{};
    eng::Sprite* polisherSpray_ = nullptr;
    eng::Sprite* car_ = nullptr;
    eng::Sprite* dirt1_ = nullptr;
    eng::Sprite* dirt2_ = nullptr;
    eng::Sprite* nextArrow_ = nullptr;
    eng::Sprite* progressFrame_ = nullptr;
    eng::ProgressTimer* progressBar_ = nullptr;
    Setting_Playarea* panel_ = nullptr;
};
