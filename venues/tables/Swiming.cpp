/*
 * Describes a swimming pool to the shared cleaning venue: seven pieces of litter, then four groups
 * of dirt, with the groups' own settings left at their defaults.
 */
#include "venues/tables/Swiming.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef Swiming::table() {
    VenueDef d;
    d.name = "Swiming";
    d.panelSlot = &setting_Swiming;
    d.background = "swingpool-ok.jpg";
    d.arrowCount = 8;
    // Litter takes 8 to 14, wedged between tool 4's 4 to 7 and tool 3's 15 to 17.
    d.litter = {"Dust_SwimingPool_%d.png", numbers(8, 14)};
    d.litterHomes = {D(48, 439), D(321, 380), D(440, 335), D(849, 294), D(879, 406), D(590, 508), D(945, 323)};
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_SwimingPool_%d.png", numbers(100, 103)},
         .positions = {C(237, -247), C(220, -60), C(-52, -20), C(-300, -148)}},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_SwimingPool_%d.png", numbers(4, 7)},
         .positions = {C(-200, 87), C(-69, -127), D(784, 470), C(-222, 119)}},
        {.tool = ToolSlot::Tool1,
         .images = {"Dust_SwimingPool_%d.png", {18, 19}},
         .positions = {D(350, 296), D(805, 353)}},
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_SwimingPool_%d.png", numbers(15, 17)},
         .positions = {D(592, 398), C(-273, 226), D(84, 354)}},
    };
    d.moreGamesAt = {61, 59};
    d.rateUsAt = {180, 59};
    return d;
}

// table() runs before the base class is built, so it has to stay static and use no member of the
// object.
Swiming::Swiming() : CleaningVenue(table()) {}
