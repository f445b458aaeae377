/*
 * Sets up a pitch with five groups of dirt and steps in where the base class's way of ending a
 * group does not fit. The table is handed over at construction; later finishGroup() gets the index
 * of a finished group and picks the ending by its tool. Tool 3 is handled wholly here, the fifth
 * tool partly, and the others go straight to the base class.
 */
#include "venues/tables/Cricket.h"

#include "engine/scene/Sprite.h"
#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef Cricket::table() {
    VenueDef d;
    d.name = "Cricket";
    d.panelSlot = &setting_Cricket;
    d.background = "criket_ bg.jpg";
    d.arrowCount = 8;
    d.litter = {"Dust_cricket_%d.png", numbers(3, 10)};
    d.litterHomes = {C(100, -280), C(-350, 0), C(145, -200), C(300, -175),
                     C(-100, -255), C(-225, -225), C(120, -200), C(-310, 25)};
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_cricket_%d.png", {17}},
         .positions = {C(237, -247)},
         .clearOpacity = false},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_cricket_%d.png", {16}},
         .positions = {C(-200, 87)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool1,
         .images = {"Dust_cricket_%d.png", numbers(11, 13)},
         .positions = {C(458, -74), C(-62, -184), C(-313, -69)}},
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_cricket_%d.png", {18, 19}},
         .positions = {C(380, 93), C(-273, 226)},
         .retireToolTag = false},
        {.tool = ToolSlot::Fifth,
         .images = {"Dust_cricket_%d.png", {1, 2}},
         .positions = {C(200, 0), C(-203, 0)}},
    };
    d.moreGamesAt = {754, 716};
    d.rateUsAt = {854, 715};
    return d;
}

Cricket::Cricket() : CleaningVenue(table()) {}

void Cricket::finishGroup(size_t g) {
    ToolSlot s = slotOf(g);
    if (s == ToolSlot::Tool3) {
        // Tool 3 only shrinks away (it keeps its tag and whatever it was doing),
        // and its arrows are put out before the fifth tool's are armed.
        tool(ToolSlot::Tool3)->setScale(0);
        hideArrows(g, true);
        touch_state = kIdle;
        // Tool 3 is group 3, so g + 1 is 4, the fifth tool's group. The return skips the base
        // class's ending, which is why the idle state and the next arrival are set by hand.
        armArrowsOnArrival(g + 1);
        slideToolIn(g + 1);
        return;
    }
    if (s == ToolSlot::Fifth) {
        tool(ToolSlot::Tool3)->setScale(0);
        hideArrows(g, true);
    }
    // The fifth tool's ending comes through here too, after its arrows are out.
    CleaningVenue::finishGroup(g);
}
