/*
 * Describes a bedroom to the shared cleaning venue as data: thirteen pieces of litter, four groups
 * of dirt and one tool with a picture of its own. The constructor passes the finished table to the
 * base class, which does the playing.
 */
#include "venues/tables/BedRoom.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef BedRoom::table() {
    VenueDef d;
    d.name = "BedRoom";
    d.panelSlot = &setting_BedRoom;
    d.background = "BedRoom_31.jpg";
    d.arrowCount = 8;
    // Numbers 2 to 14 fill thirteen homes. The dirt shares the name pattern, so a longer range
    // must stop short of 22, where tool 1's pictures start.
    d.litter = {"BedRoom_%d.png", numbers(2, 14)};
    d.litterHomes = {D(853, 189), D(724, 171), D(604, 163), D(966, 164), D(255, 221), D(258, 133), D(141, 463),
                     D(411, 654), D(507, 349), D(785, 377), D(925, 338), D(622, 382), D(399, 129)};
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"BedRoom_%d.png", numbers(100, 103)},
         .positions = {C(237, -247), C(220, -60), C(-52, -20), C(-300, -148)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool4,
         .images = {"BedRoom_%d.png", numbers(201, 205)},
         .positions = {C(-200, 87), C(-69, -127), C(236, 211), C(-222, 119), C(-185, -150)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool1,
         .images = {"BedRoom_%d.png", numbers(22, 25)},
         .positions = {C(458, -74), C(-62, -184), C(400, -74), C(-130, -184)}},
        {.tool = ToolSlot::Tool3,
         .images = {"BedRoom_%d.png", numbers(26, 28)},
         .positions = {C(380, 93), C(-273, 226), C(13, 260)}},
    };
    // Sets this one field only; the rest of the tool's entry stays as VenueDef made it.
    d.tool(ToolSlot::Tool1).picture = "BedRoom_30.png";
    d.logTouchDown = false;
    d.positionLog = {.enabled = true, .firstIndex = 0, .asStatement = true};
    d.moreGamesAt = {60, 542};
    d.rateUsAt = {60, 440};
    return d;
}

BedRoom::BedRoom() : CleaningVenue(table()) {}
