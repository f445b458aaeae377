#pragma once
// A place cleaned with tools taken from a bar of buttons instead of a rack: each
// button opens one phase once the phase before it is over (and whatever else
// the phase waits for); the tool then follows the finger and every move in
// which its rubbing area meets one of the phase's patches steps that patch by
// the phase's rule. When every patch of the phase is finished the tool goes
// away, the tool-complete burst plays at the centre and the phase's own ending
// runs. Lifting the finger puts the tool away; its button brings it back.
//
// A place builds its pictures in its own order, then states its phases as a
// table of ToolBarPhase rows in the order they must be done. The aeroplane's bar
// and the car wash's row of stations are both such tables; the few ways the car
// wash differs are flags of its rows and of the layer.

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "frame/SceneFrame.h"
#include "venues/cleaning/RubStep.h"

namespace eng {
class Node;
class ParticleSystem;
class Sprite;
class Touch;
}

namespace cleaning {

// What one contact does to a patch of a phase, and what a finished patch becomes.
struct PatchRule {
    OpacityStep step{};
    uint8_t finishedOpacity = 0;
    // The tag a finished patch takes; 0: its tag is left alone and a finished
    // patch is known by its scale 0 (it must shrink away).
    int finishedTag = 1;
    bool shrinksAway = false;  // a finished patch goes to scale 0 and out of sight
    bool staysVisible = false;  // ... to scale 0 only
};

// Water builds a patch up 5 a contact to 250; the next contact makes it fully wet.
inline constexpr PatchRule kWetting{{5, 250}, 255, 1, false};
// Drying takes 2 a contact down to 1; the next contact leaves it dry (tag 2).
inline constexpr PatchRule kDrying{{-2, 1}, 0, 2, false};
// The shared rub step; the finished patch vanishes.
inline constexpr PatchRule kRubbingAway{kRubStep, 0, 1, true};
// The car wash's dirt: the shared rub step; the finished layer shrinks to nothing, its tag untouched.
inline constexpr PatchRule kWashingAway{kRubStep, 0, 0, true, true};

struct ToolBarPhase {
    eng::Sprite* button = nullptr;
    eng::Sprite* tool = nullptr;
    // The finger takes the tool itself where it waits, not the button (the car wash's brush).
    bool takenByTool = false;
    // A sprite that rides beside the held tool at its own offset (the polisher's spray).
    eng::Sprite* rider = nullptr;
    eng::Vec2 riderFromFinger{};
    // Rubs instead of the tool's own box; shown when the button is pressed.
    eng::Sprite* scrubBox = nullptr;
    // Tag 1 on this node means the phase is over (nullptr: on the tool).
    eng::Node* doneMark = nullptr;
    // Besides the phase before being over, the button waits for this.
    std::function<bool()> alsoWaitsFor{};
    // Where the press puts the tool; none: at its offset from the finger.
    std::optional<eng::Vec2> pickedUpAt{};
    // While held (and from the press on, without pickedUpAt): the tool and its scrub box relative to the finger.
    eng::Vec2 toolFromFinger{};
    eng::Vec2 scrubBoxFromFinger{};
    std::optional<float> scrubBoxRotation{};
    std::vector<eng::Sprite*> patches{};
    PatchRule rule{};
    // The work of every move instead of the patches: true on the move that
    // finishes the phase (the car wash's progress bar).
    std::function<bool()> onMove{};
    // At the end: the phase's done mark takes tag 1 (else the layer keeps its end
    // to itself), the tool is shrunk away (else hidden where it is, its actions
    // stopped, and its rider with it), the tool-complete burst plays at the centre.
    bool marksDone = true;
    bool hidesToolAtEnd = false;
    bool burstAtEnd = true;
    std::function<void()> onPress{};  // after the tool is out
    std::function<void()> onDone{};   // after the tool has gone and the burst plays
    // A lift while the tool is held puts it away through this (none: it shrinks away).
    std::function<void()> onLift{};
};

} // namespace cleaning

class ToolBarVenue : public SceneFrame {
public:
    // What the finger holds when it holds nothing (the index of a phase otherwise).
    static constexpr int kIdle = 79;

    int touchState() const { return touch_state; }
    size_t phaseCount() const { return phases_.size(); }
    bool phaseOver(size_t i) const;
    // The button of phase i answers a press now.
    bool phaseOpen(size_t i) const;
    // Phase i's button (or its tool, if the tool is taken itself) lies under `at`, in the layer's space.
    bool takes(size_t i, eng::Vec2 at) const;
    const cleaning::ToolBarPhase& phase(size_t i) const { return phases_.at(i); }
    eng::Size visibleArea() const { return visible_; }
    eng::Vec2 centre() const { return {visible_.width / 2, visible_.height / 2}; }
    eng::ParticleSystem* toolCompleteBurst() const { return toolBurst_; }
    eng::ParticleSystem* phaseCompleteBurst() const { return phaseBurst_; }

protected:
    // Reads the visible size; call right after the base initialisation.
    void readVisibleArea();
    // The two bursts, stopped until a phase ends.
    void addBursts(int z);
    // The finger-down, move, lift and cancel callbacks.
    void listenForTouches();
    // The phase-complete burst at the centre, started after `delay` seconds.
    void playPhaseCompleteBurst(float delay);

    std::vector<cleaning::ToolBarPhase> phases_;
    int touch_state = kIdle;
    // The finger-down and lift debug lines (the place's own wording, printf-style,
    // x then y; nullptr: none).
    const char* touchLogLine = "onTouchBegan touchLoc Vec2= %f, %f";
    const char* liftLogLine = nullptr;
    // What the finger holds after a lift with a tool (kIdle unless the place says).
    int releasedState = kIdle;
    // The held tool is drawn over the place (z 10) while it moves.
    bool heldToolOnTop = true;
    // A press is taken where the button's box is (it may be turning), not only on its picture.
    bool takesByBox = false;
    // A cancelled touch puts the tool away as a lift does (else the tool stays where it was).
    bool cancelPutsToolAway = true;
    // Every finger-down offers its point here first (the car wash's next arrow).
    std::function<void(eng::Vec2 at)> beforePress{};

private:
    bool onFingerDown(eng::Vec2 at);
    void onFingerMove(eng::Vec2 at);
    void onFingerLifted();
    void press(size_t i, eng::Vec2 at);
    void finishPatch(const cleaning::ToolBarPhase& phase, eng::Sprite* patch);
    bool everyPatchFinished(const cleaning::ToolBarPhase& phase) const;
    void finishPhase(size_t i);
    eng::Node* doneMarkOf(size_t i) const;

    eng::Size visible_;
    // The phases that ended without a done mark of their own.
    std::vector<bool> overUnmarked_;
    eng::ParticleSystem* toolBurst_ = nullptr;
    eng::ParticleSystem* phaseBurst_ = nullptr;
};
