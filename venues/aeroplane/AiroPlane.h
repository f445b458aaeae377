#pragma once
// The aeroplane: five tools from the bar at the top, one phase each and in a
// fixed order (shower, dryer, puddle tool, net tool, scratch tool), with a
// stopwatch that runs from the first shower press to the last crack. There is
// no litter and no celebration overlay: the last crack plays a burst and the
// plane stays on screen until the child leaves.

#include <array>

#include "frame/SceneWithLayer.h"
#include "venues/cleaning/ToolBarVenue.h"

namespace eng {
class Label;
}

class AiroPlane : public ToolBarVenue {
public:
    static eng::Scene* createScene() { return sceneWithLayer<AiroPlane>(); }
    static AiroPlane* create();
    bool init() override;

    // The phases, in the order of touch_state's codes.
    enum Phase { Shower, Dryer, PuddleTool, NetTool, ScratchTool, kPhaseCount };

    // The stopwatch tick, every 0.01 s.
    void TimerMethode(float dt);
    // Bar handlers nothing registers.
    void call_Setting_Option(eng::Ref* sender) {}
    void call_pannel_tool(eng::Ref* sender) {}
    void call_next_prev(eng::Ref* sender) {}

    // ---- what a test may look at ----------------------------------------------
    eng::Sprite* wetPatch(size_t i) const { return wet_patches.at(i); }
    eng::Sprite* dustLayer(size_t i) const { return dust_layers.at(i); }
    eng::Sprite* puddle(size_t i) const { return puddles.at(i); }
    eng::Sprite* net(size_t i) const { return nets.at(i); }
    eng::Sprite* crack(size_t i) const { return cracks.at(i); }
    eng::Label* stopwatch() const { return timer_label; }
    eng::Sprite* button(Phase p) const { return phase(p).button; }
    eng::Sprite* tool(Phase p) const { return phase(p).tool; }
    eng::Sprite* dryerScrubBox() const { return dryer_scrub_box; }
    eng::Sprite* puddleScrubBox() const { return puddle_scrub_box; }

private:
    void addBackground();
    void addToolBar();
    void addTools();
    void tablePhases();

    float w = 0, h = 0;
    eng::Sprite* plane_sprite = nullptr;
    // Patch k of the pictures' numbering (1..9) is at index k - 1, and so on.
    std::array<eng::Sprite*, 9> wet_patches{};
    std::array<eng::Sprite*, 9> dust_layers{};
    std::array<eng::Sprite*, 3> nets{};
    std::array<eng::Sprite*, 4> puddles{};
    std::array<eng::Sprite*, 4> cracks{};
    eng::Sprite* puddle_button = nullptr;
    eng::Sprite* puddle_tool = nullptr;
    eng::Sprite* puddle_scrub_box = nullptr;
    eng::Sprite* net_button = nullptr;
    eng::Sprite* net_tool = nullptr;
    eng::Sprite* shower_tool = nullptr;
    eng::Sprite* dryer_tool = nullptr;
    eng::Sprite* scratch_tool = nullptr;
    eng::Sprite* shower_button = nullptr;
    eng::Sprite* dryer_button = nullptr;
    eng::Sprite* scratch_button = nullptr;
    eng::Sprite* dryer_scrub_box = nullptr;
    eng::ParticleSystem* shower_spray = nullptr;
    eng::ParticleSystem* scratch_sparks = nullptr;
    eng::Label* timer_label = nullptr;
    float elapsed_seconds = 0;
    int elapsed_minutes = 0;
};
