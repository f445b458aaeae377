/*
 * Describes a gym to the shared cleaning venue: seven pieces of litter, four groups of dirt, and a
 * way across to a second scene. All of it is data that the constructor passes to the base class.
 */
#include "venues/tables/Gym.h"

#include "core/SceneIds.h"
#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef Gym::table() {
    VenueDef d;
    d.name = "Gym";
    d.panelSlot = &setting_Gym;
    d.background = "gym+view-bg.jpg";
    d.arrowCount = 4;
    // Litter stops at 20 because tool 4's pictures begin at 21, and tool 2's end at 13, so the
    // range cannot grow either way without reusing a picture.
    d.litter = {"Dust_Gym_%d.png", numbers(14, 20)};
    d.litterHomes = {C(100, -280), D(194, 319), C(145, -200), C(300, -175),
                     C(-100, -255), C(-225, -225), C(120, -200)};
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_Gym_%d.png", numbers(10, 13)},
         .positions = {C(237, -247), C(220, -60), C(-52, -20), C(-300, -148)},
         .clearOpacity = false,
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_Gym_%d.png", numbers(21, 23)},
         .positions = {C(-200, 87), C(-69, -127), C(236, 211)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool1,
         .images = {"Dust_Gym_%d.png", {2, 3}},
         .positions = {D(678, 63), C(-62, -184)}},
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_Gym_%d.png", numbers(51, 53)},
         .positions = {D(786, 268), D(518, 358), D(419, 445)}},
    };
    // The way to the theater is named by scene id, so this table needs no header of that venue.
    d.sibling = {.present = true, .at = At(1, -60, 1, -60), .rotation = 180, .z = 300, .sceneId = kSceneTheater};
    d.moreGamesAt = {60, 80};
    d.rateUsAt = {180, 80};
    return d;
}

Gym::Gym() : CleaningVenue(table()) {}
