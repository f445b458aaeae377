/*
 * Lays out a farm for the shared cleaning venue: twenty-two pieces of litter, then four groups of
 * dirt with their tools' codes. Everything is data returned by value, and the constructor gives it
 * to the base class, so the place has no behaviour of its own to keep in step.
 */
#include "venues/tables/Farm.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef Farm::table() {
    VenueDef d;
    d.name = "Farm";
    d.panelSlot = &setting_Farm;
    d.background = "garden bg.jpg";
    d.arrowCount = 8;
    // From 50 to 71 is twenty-two pictures, one for each home below; adding a piece needs both a
    // number and a home.
    d.litter = {"Dust_Farm_%d.png", numbers(50, 71)};
    d.litterHomes = {D(825, 268), D(815, 183), D(634, 201), D(481, 179), D(384, 286), D(937, 299),
                     D(895, 224), D(883, 148), D(282, 233), D(400, 169), D(826, 110), D(961, 361),
                     D(607, 285), D(342, 356), D(485, 111), D(105, 369), D(794, 357), D(220, 342),
                     D(341, 214), D(950, 168), D(870, 143), D(665, 149)};
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_Farm_%d.png", numbers(19, 21)},
         .positions = {D(399, 179), D(601, 195), D(507, 286)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_Farm_%d.png", numbers(22, 27)},
         .positions = {D(414, 292), D(598, 285), D(846, 268), D(133, 206), C(237, -247), C(220, -60)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool1,
         .images = {"Dust_Farm_%d.png", {17, 18}},
         .positions = {D(284, 109), D(630, 295)}},
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_Farm_%d.png", {14, 15}},
         .positions = {C(380, 93), C(-273, 226)}},
    };
    // The codes follow the order of the groups, not of the tool numbers: tool 4 is second and so
    // gets 102.
    d.tool(ToolSlot::Tool2).code = 101;
    d.tool(ToolSlot::Tool4).code = 102;
    d.tool(ToolSlot::Tool1).code = 103;
    d.tool(ToolSlot::Tool3).code = 104;
    d.logTouchDown = false;
    d.positionLog = {.enabled = true, .firstIndex = 2, .asStatement = false};
    return d;
}

Farm::Farm() : CleaningVenue(table()) {}
