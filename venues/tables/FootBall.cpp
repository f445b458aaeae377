/*
 * Describes a football ground with eight pieces of litter and just three groups of one patch each,
 * and passes that to the shared cleaning venue at construction.
 */
#include "venues/tables/FootBall.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef FootBall::table() {
    VenueDef d;
    d.name = "FootBall";
    d.panelSlot = &setting_FootBall;
    d.background = "foot-ball-ok.jpg";
    d.arrowCount = 8;
    d.litter = {"Dust_FootBall_%d.png", numbers(4, 11)};
    d.litterHomes = {C(100, -280), C(-350, 0), C(145, -200), C(300, -175),
                     C(-100, -255), C(-225, -225), C(120, -200), C(-310, 25)};
    // No group uses tool 1, so the group before tool 3 says through spareTool1 what becomes of it.
    // If tool 1 gets a group of its own, that setting has to be looked at again.
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_FootBall_%d.png", {1}},
         .positions = {C(237, -247)},
         .clearOpacity = false},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_FootBall_%d.png", {2}},
         .positions = {C(-200, 87)},
         .spareTool1 = SpareTool1::StopActions},
        // Its arrow only comes with the first release of tool 3.
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_FootBall_%d.png", {3}},
         .positions = {C(380, 93)},
         .arrowsOnArrival = 0},
    };
    return d;
}

FootBall::FootBall() : CleaningVenue(table()) {}
