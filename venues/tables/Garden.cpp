/*
 * Gives the shared cleaning venue its data for a garden: eleven pieces of litter and three groups
 * of dirt, none of them for tool 1. The constructor hands the table on and adds nothing.
 */
#include "venues/tables/Garden.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef Garden::table() {
    VenueDef d;
    d.name = "Garden";
    d.panelSlot = &setting_Garden;
    d.background = "farm-view bg.jpg";
    d.backgroundSidesFirst = true;
    d.arrowCount = 8;
    d.litter = {"Dust_Garden_%d.png", numbers(10, 20)};
    d.litterHomes = {C(100, -280), C(-350, 0), C(145, -200), C(300, -175), C(-100, -255), C(-225, -225),
                     C(120, -200), C(-310, 25), C(165, -125), C(340, -155), C(-130, -235)};
    // The pictures 2 to 8 need seven places but only four differ, so patches 6, 7 and 8 share the
    // spots of 2, 3 and 4.
    d.groups = {
        // The last three patches lie on the first three.
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_Garden_%d.png", numbers(2, 8)},
         .positions = {C(237, -247), C(220, -60), C(-52, -20), C(-300, -148), C(237, -247), C(220, -60),
                       C(-52, -20)}},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_Garden_%d.png", {9}},
         .positions = {C(-200, 87)},
         .retireToolTag = false,
         .spareTool1 = SpareTool1::Retire},
        {.tool = ToolSlot::Tool3, .images = {"Dust_Garden_%d.png", {21}}, .positions = {C(380, 93)}},
    };
    return d;
}

Garden::Garden() : CleaningVenue(table()) {}
