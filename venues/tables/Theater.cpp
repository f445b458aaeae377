/*
 * Builds the theater's description as plain data and hands it to the CleaningVenue constructor, so
 * the venue adds no behaviour of its own here.
 */
#include "venues/tables/Theater.h"

#include "core/SceneIds.h"
#include "frame/SettingsPanel.h"

using namespace cleaning;

VenueDef Theater::table() {
    VenueDef d;
    d.name = "Theater";
    d.panelSlot = &setting_Theater;
    d.background = "theater-ok-bg.jpg";
    d.arrowCount = 4;
    // Numbers 9 to 22 give fourteen images, matching the fourteen homes below; change both
    // together.
    d.litter = {"Dust_theater_%d.png", numbers(9, 22)};
    d.litterHomes = {C(100, -280), C(-350, 0), C(145, -200), D(512, 488), C(-100, -255),
                     C(-225, -225), C(120, -200), C(-310, 25), C(165, -125), C(340, -155),
                     C(-130, -235), C(-255, -25), C(-125, -75), C(-185, -150)};
    // Each group pairs its images with as many positions, and together they use numbers 1 to 8 of
    // the pattern the litter continues from 9.
    d.groups = {
        {.tool = ToolSlot::Tool2,
         .images = {"Dust_theater_%d.png", {1, 2}},
         .positions = {C(237, -247), C(220, -60)},
         .clearOpacity = false},
        {.tool = ToolSlot::Tool4,
         .images = {"Dust_theater_%d.png", {3}},
         .positions = {C(-200, 87)},
         .burstAtSprite = false,
         .centreBurstWhenDone = true},
        {.tool = ToolSlot::Tool1,
         .images = {"Dust_theater_%d.png", {4, 5}},
         .positions = {D(494, 227), C(-62, -184)},
         .burstAtSprite = false},
        {.tool = ToolSlot::Tool3,
         .images = {"Dust_theater_%d.png", numbers(6, 8)},
         .positions = {C(380, 93), C(-273, 226), C(13, 260)},
         .burstAtSprite = false},
    };
    d.sibling = {.present = true, .at = At(0, 180, 1, -50), .rotation = 0, .z = 300, .sceneId = kSceneGym};
    return d;
}

// table() is static, so it can run before the base class is constructed.
Theater::Theater() : CleaningVenue(table()) {}
