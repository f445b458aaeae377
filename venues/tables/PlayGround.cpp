/*
 * Supplies a playground's data to the shared cleaning venue: fourteen pieces of litter, then four
 * groups of dirt of very uneven size. Tool 2's group also carries log lines and a flag of its own,
 * while the bursts for the litter and the whole place are set on the table itself.
 */
#include "venues/tables/PlayGround.h"

#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef PlayGround::table() {
    VenueDef d;
    d.name = "PlayGround";
    d.panelSlot = &setting_PlayGround;
    d.background = "play-ground-ok.jpg";
    // Nine matches the largest group, tool 4's nine patches.
    d.arrowCount = 9;
    d.emitterZ = 1000;
    // The numbers run on without a gap: the dirt takes 1 to 14 and the litter 15 to 28, so a new
    // picture has to go in above 28.
    d.litter = {"Dust_PlayGround_%d.png", numbers(15, 28)};
    d.litterHomes = {C(100, -280), C(-350, 0), C(145, -200), C(300, -175), C(-100, -255),
                     C(-225, -225), C(120, -200), C(-310, 25), C(165, -125), C(340, -155),
                     C(-130, -235), C(-255, -25), C(-125, -75), C(-185, -150)};
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_PlayGround_%d.png", {14}},
         .positions = {C(237, -247)},
         .clearOpacity = false,
         .rubLogLine = "mj1",
         .finishLogLine = "mj2",
         .toolStopsOwnActions = true},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_PlayGround_%d.png", numbers(5, 13)},
         .positions = {C(-200, 87), C(-69, -127), C(260, 130), C(-222, 119), C(-100, -255), C(-225, -225),
                       C(120, -200), C(-310, 25), C(165, -125)}},
        {.tool = ToolSlot::Tool1,
         .images = {"Dust_PlayGround_%d.png", {3, 4}},
         .positions = {C(300, -174), C(-62, -184)}},
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_PlayGround_%d.png", {1, 2}},
         .positions = {C(380, 93), C(0, 50)}},
    };
    d.centreBurstWhenLitterDone = true;
    d.centreBurstWhenVenueDone = true;
    d.moreGamesAt = {755, 711};
    d.rateUsAt = {865, 711};
    return d;
}

PlayGround::PlayGround() : CleaningVenue(table()) {}
