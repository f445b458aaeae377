#pragma once
// What one cleaning place is made of, as data: its pictures, its litter, its dirt
// groups in the order the tools come, its tools and the few ways it departs from
// the shared rules. Each place fills one VenueDef in its own file; CleaningVenue
// runs the rules from it. Start from the defaults and change only what differs:
//
//     VenueDef d;                      // tools 2, 4, 1, 3 with codes 20..23
//     d.name = "Gym";
//     d.litter = {"Dust_Gym_%d.png", numbers(14, 20)};
//     d.groups = {{.tool = ToolSlot::Tool2, ...}, ...};

#include <array>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

class Setting_Playarea;

namespace cleaning {

// A position written against the visible size w x h read when the place is built:
// (fx w + ox, fy h + oy). The tables use C (centre plus points) and D (a point of
// the 1024 x 768 composition); the odd one out is written with At.
struct Place {
    float fx = 0, ox = 0, fy = 0, oy = 0;
    eng::Vec2 in(eng::Size visible) const { return {fx * visible.width + ox, fy * visible.height + oy}; }
};
constexpr Place C(float dx, float dy) { return {0.5f, dx, 0.5f, dy}; }
constexpr Place D(float x, float y) { return {x / 1024, 0, y / 768, 0}; }
constexpr Place At(float fx, float ox, float fy, float oy) { return {fx, ox, fy, oy}; }

// The tool slots, in the order the phases run and touch-down tests them.
enum class ToolSlot { Tool2, Tool4, Tool1, Tool3, Fifth };
inline constexpr int kToolSlotCount = 5;
inline constexpr int slotIndex(ToolSlot s) { return static_cast<int>(s); }

// "Dust_Gym_%d.png" with the numbers 14..20 and so on.
struct ImageSeries {
    std::string pattern;
    std::vector<int> numbers;
    std::string file(size_t i) const;
};
// first, first + 1, ..., last
std::vector<int> numbers(int first, int last);

// What finishing the last group before tool 3 does to a tool 1 that has no phase.
enum class SpareTool1 { Untouched, Retire, StopActions };

// One patch of dirt per sprite, rubbed away by one tool.
struct DustGroupDef {
    ToolSlot tool = ToolSlot::Tool2;
    ImageSeries images;
    std::vector<Place> positions;     // one per number, in index order

    // Finishing a sprite: false leaves it at opacity 1, so rubbing over the point
    // where it sat plays its burst again while this phase lasts.
    bool clearOpacity = true;
    bool burstAtSprite = true;        // the tool-complete burst plays at the finished sprite
    const char* rubLogLine = nullptr;     // debug line for every rub step
    const char* finishLogLine = nullptr;  // debug line for every finished sprite

    // When the whole group is done.
    bool centreBurstWhenDone = false; // the tool-complete burst plays at the centre
    bool retireToolTag = true;        // the tool gets tag 1 (false: scaled away only)
    SpareTool1 spareTool1 = SpareTool1::Untouched;

    // When this group's tool slides in: how many arrows are armed (-1: one per sprite).
    int arrowsOnArrival = -1;
    // The tool stops its own running actions on pick-up and on every move while held.
    bool toolStopsOwnActions = false;
};

struct ToolDef {
    std::string picture;
    int code = 0;           // the value of touch_state while the tool is held
};

// Gym and Theater lead to each other through an arrow in a top corner.
struct SiblingArrowDef {
    bool present = false;
    std::string picture = "Setting_Back.png";
    Place at;
    float rotation = 0;
    int z = 300;
    int sceneId = 0;
};

// Finger-up lines that help place dirt: "DustPos[%d]=Vec2(...".
struct PositionLogDef {
    bool enabled = false;
    int firstIndex = 0;       // the number the first line carries
    bool asStatement = false; // the line ends with ");"
};

enum class HintTarget {
    LastLeft,   // after a drop the hand starts from the highest-numbered piece left
    FirstLeft,  // ... from the lowest-numbered one
};

struct VenueDef {
    const char* name = "";                  // class name: the layer's name and the log tag
    Setting_Playarea** panelSlot = nullptr; // the place's own panel global

    std::string background;
    bool backgroundSidesFirst = false;      // the mirrored side copies are added before the centre

    ImageSeries litter;
    std::vector<Place> litterHomes;         // one per litter number

    std::vector<DustGroupDef> groups;       // in phase order
    std::vector<int> creationOrder;         // indexes into groups; empty: phase order

    int arrowCount = 4;
    int emitterZ = 500;

    std::array<ToolDef, kToolSlotCount> tools = {{
        {"Tools_Wollyball_2.png", 20},
        {"Tools_Wollyball_4.png", 21},
        {"Tools_Wollyball_1.png", 22},
        {"Tools_Wollyball_3.png", 23},
        {"Tool_cricket_1.png", 24},
    }};
    ToolDef& tool(ToolSlot s) { return tools[slotIndex(s)]; }
    const ToolDef& tool(ToolSlot s) const { return tools[slotIndex(s)]; }

    SiblingArrowDef sibling;
    bool centreBurstWhenLitterDone = false;
    bool centreBurstWhenVenueDone = false;  // at once, besides the phase-complete burst

    bool logTouchDown = true;               // "onTouchBegan touchLoc Vec2= %f, %f"
    PositionLogDef positionLog;
    HintTarget hintTarget = HintTarget::LastLeft;
    bool hintRecomputedOnRelease = false;   // finger-up with a piece picks the hinted piece again

    // The scene frame's two buttons, in design coordinates.
    eng::Vec2 moreGamesAt{60, 523};
    eng::Vec2 rateUsAt{60, 403};
};

} // namespace cleaning
