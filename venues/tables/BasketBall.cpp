/*
 * Fills in the table that the shared cleaning venue plays for a ball court: its look, its litter
 * with homes, and four groups of dirt. The table is plain data, built afresh at each call, and the
 * constructor hands it to the base class. No step of play is coded here.
 */
#include "venues/tables/BasketBall.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef BasketBall::table() {
    VenueDef d;
    d.name = "BasketBall";
    d.panelSlot = &setting_BasketBall;
    d.background = "wolly_boll_bg.jpg";
    d.arrowCount = 4;
    // Both ends of the range count: 1 to 6 makes six pictures for the six homes below, so the two
    // lists change together.
    d.litter = {"Dust_WollyBall_%d.png", numbers(1, 6)};
    d.litterHomes = {C(100, -200), C(-350, 0), C(145, -100), C(300, -175), C(-100, -125), C(-225, -225)};
    // Play follows this list, while creationOrder indexes into it, so moving a group here means
    // renumbering there.
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Stains_WollyBall_%d.png", numbers(5, 8)},
         .positions = {C(-200, 87), C(-69, -127), C(236, 211), C(-222, 119)},
         .clearOpacity = false},
        {.tool = ToolSlot::Tool4,
         .images = {"Stains_WollyBall_%d.png", numbers(1, 4)},
         .positions = {C(237, -247), C(220, -60), C(-52, -20), C(-300, -148)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool1,
         .images = {"Water_WollyBall_%d.png", numbers(1, 4)},
         .positions = {C(458, -74), C(-62, -184), C(-313, -69), C(428, -200)},
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool3,
         .images = {"Net_WollyBall_%d.png", numbers(1, 3)},
         .positions = {C(380, 93), C(-273, 226), C(13, 260)}},
    };
    // The tool-4 stains lie under the tool-2 ones.
    d.creationOrder = {1, 0, 2, 3};
    d.tool(ToolSlot::Tool2).code = 10;
    d.tool(ToolSlot::Tool4).code = 11;
    d.tool(ToolSlot::Tool1).code = 12;
    d.tool(ToolSlot::Tool3).code = 13;
    d.centreBurstWhenLitterDone = true;
    d.hintTarget = HintTarget::FirstLeft;
    d.hintRecomputedOnRelease = true;
    d.moreGamesAt = {60, 80};
    d.rateUsAt = {180, 80};
    return d;
}

BasketBall::BasketBall() : CleaningVenue(table()) {}
