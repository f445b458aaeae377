#pragma once
// The shared cleaning rules: drag every piece of litter into the bin, then take
// the tools one after another and rub each group of dirt away (every move with
// contact lowers a patch's opacity by 2; at 1 the patch is finished); when the
// last group is gone the celebration follows. A place is a VenueDef table
// (VenueDef.h) plus, only where a departure is not data, an override of a hook.
//
// The rules live in four files: CleaningVenue.cpp (building, touch dispatch),
// Litter.cpp (the drag into the bin), Rubbing.cpp (tools and dirt, the phase
// chain) and Hints.cpp (the hand and the arrows).

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"
#include "frame/SceneFrame.h"
#include "frame/SceneWithLayer.h"
#include "venues/cleaning/VenueDef.h"

namespace eng {
class Label;
class ParticleSystem;
class Sprite;
class Touch;
}

class CleaningVenue : public SceneFrame {
public:
    // What the finger holds when it holds nothing.
    static constexpr int kIdle = 79;

    bool init() override;

    // ---- what a test or the driver may look at -------------------------------
    const cleaning::VenueDef& def() const { return def_; }
    eng::Size visibleArea() const { return visible_; }
    eng::Vec2 centre() const { return {visible_.width / 2, visible_.height / 2}; }
    int touchState() const { return touch_state; }
    int litterLeft() const { return litter_left; }
    int hintIndex() const { return hint_index; }
    size_t litterCount() const { return litter_.size(); }
    eng::Sprite* litterPiece(size_t i) const { return litter_.at(i); }
    eng::Vec2 litterHome(size_t i) const { return litterHome_.at(i); }
    size_t groupCount() const { return groups_.size(); }
    size_t groupSize(size_t g) const { return groups_.at(g).sprites.size(); }
    eng::Sprite* dust(size_t g, size_t k) const { return groups_.at(g).sprites.at(k); }
    bool groupDone(size_t g) const { return groups_.at(g).done; }
    // The group a tool rubs (-1 when the tool has no phase here).
    int groupOfTool(cleaning::ToolSlot s) const { return groupOfSlot_[cleaning::slotIndex(s)]; }
    // nullptr for the fifth tool where there is none.
    eng::Sprite* tool(cleaning::ToolSlot s) const { return tools_[cleaning::slotIndex(s)]; }
    // The scrub box that rubs for a tool (nullptr: the tool rubs with its own box).
    eng::Sprite* scrubBoxOf(cleaning::ToolSlot s) const;
    eng::Sprite* scrubBoxA() const { return scrubBoxA_; }
    eng::Sprite* scrubBoxB() const { return scrubBoxB_; }
    // The area that rubs while the tool is held: its scrub box or the tool itself.
    eng::Sprite* rubbingArea(cleaning::ToolSlot s) const;
    // How far below the finger the tool's scrub box sits (0 without one).
    static float scrubBoxDrop(cleaning::ToolSlot s);
    eng::Sprite* arrow(size_t j) const { return arrows_.at(j); }
    size_t arrowCount() const { return arrows_.size(); }
    eng::Sprite* hintHand() const { return hintHand_; }
    eng::Label* litterCounter() const { return counter_; }
    eng::Sprite* dropZone() const { return dropZone_; }
    eng::Sprite* binBack() const { return binBack_; }
    eng::Sprite* binFront() const { return binFront_; }
    eng::Sprite* siblingArrow() const { return sibling_; }
    eng::ParticleSystem* toolCompleteBurst() const { return toolBurst_; }
    eng::ParticleSystem* phaseCompleteBurst() const { return phaseBurst_; }
    // The last group is finished (the completion view is on its way or shown).
    bool venueDone() const { return venueDone_; }
    // The completion view has been built.
    bool completionShown() const { return overlayLayer != nullptr; }
    // Where a tool comes to rest when its phase begins, and its scrub box.
    eng::Vec2 rackPosition(cleaning::ToolSlot s) const;
    eng::Vec2 rackScrubBoxPosition(cleaning::ToolSlot s) const;

protected:
    explicit CleaningVenue(cleaning::VenueDef def);

    // The end of group g. Not the last group: tool away, next tool in, arrows
    // armed. The last group: the celebration. A place whose end of a phase
    // differs overrides this for that group and uses the pieces below.
    virtual void finishGroup(size_t g);

    // Pieces of the phase chain for the hook.
    void retireTool(size_t g);
    void armArrowsOnArrival(size_t g);
    void slideToolIn(size_t g);
    void finishVenue(size_t g);
    void hideArrows(size_t g, bool invisible);
    cleaning::ToolSlot slotOf(size_t g) const { return def_.groups[g].tool; }

    int touch_state = kIdle;

private:
    struct DustGroup {
        std::vector<eng::Sprite*> sprites;
        std::vector<eng::Vec2> positions;
        bool done = false;
    };

    // building
    void addBackground();
    void addLitter();
    void addDust();
    void addFixtures();
    void addSiblingArrow();
    void checkDef() const;

    // touch dispatch
    bool onFingerDown(eng::Vec2 at);
    void onFingerMove(eng::Vec2 at);
    void onFingerUp();
    int toolHeld() const;  // slot index of the held tool, -1 when none

    // litter (Litter.cpp)
    void pickLitter(eng::Vec2 at);
    void dragLitter(eng::Vec2 at);
    void dropLitter(size_t i);
    void endLitterPhase();
    void releaseLitter(size_t i);

    // tools and dirt (Rubbing.cpp)
    void pickTool(cleaning::ToolSlot s, eng::Vec2 at);
    void dragTool(cleaning::ToolSlot s, eng::Vec2 at);
    void rub(size_t g, size_t k);
    void finishSprite(size_t g, size_t k);
    void releaseTool(cleaning::ToolSlot s);
    void placeScrubBox(cleaning::ToolSlot s, eng::Vec2 finger);

    // hints (Hints.cpp)
    void startHintLoop(size_t piece);
    void rehintAfterDrop();
    void rehintOnRelease();
    void armArrow(size_t j, const eng::Sprite* over);
    // Re-arms the first `count` arrows over the group's patches and shows those
    // over unfinished ones; `show` shows every one of them.
    void armGroupArrows(size_t g, size_t count, bool show);

    void logReleasePosition(eng::Vec2 location);

    cleaning::VenueDef def_;
    eng::Size visible_;

    int litter_left = 0;
    int hint_index = 0;
    int log_counter = 0;
    bool venueDone_ = false;

    std::vector<eng::Sprite*> litter_;
    std::vector<eng::Vec2> litterHome_;
    std::vector<DustGroup> groups_;
    std::array<eng::Sprite*, cleaning::kToolSlotCount> tools_{};
    std::array<int, cleaning::kToolSlotCount> groupOfSlot_{-1, -1, -1, -1, -1};
    eng::Sprite* scrubBoxA_ = nullptr;
    eng::Sprite* scrubBoxB_ = nullptr;
    std::vector<eng::Sprite*> arrows_;
    eng::Sprite* hintHand_ = nullptr;
    eng::Label* counter_ = nullptr;
    eng::Sprite* dropZone_ = nullptr;
    eng::Sprite* binBack_ = nullptr;
    eng::Sprite* binFront_ = nullptr;
    eng::Sprite* sibling_ = nullptr;
    eng::ParticleSystem* toolBurst_ = nullptr;
    eng::ParticleSystem* phaseBurst_ = nullptr;
};

// Gym::create() for every place; Gym::createScene() is sceneWithLayer<Gym>().
template <class Venue>
Venue* createVenue() {
    return eng::makeAutoreleased<Venue>();
}
