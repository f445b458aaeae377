// The table places played in the real game through the headless driver, from the
// title screen to the celebration: one player, fed each place's own table, walks
// the map (and a hub where the place is a room), drags every piece into the bin and
// rubs every group away with its tool, deciding each touch from the last dump. The
// banner shrinks the place's layer first, so every touch also shows that the
// finger meets what it sees.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameLink.h"
#include "tests/venues/cleaning/DriverPlayer.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "venues/cleaning/CleaningVenue.h"
#include "venues/tables/BasketBall.h"
#include "venues/tables/BedRoom.h"
#include "venues/tables/Cricket.h"
#include "venues/tables/Farm.h"
#include "venues/tables/FootBall.h"
#include "venues/tables/Garden.h"
#include "venues/tables/Gym.h"
#include "venues/tables/PlayGround.h"
#include "venues/tables/Swiming.h"
#include "venues/tables/Theater.h"

namespace venuetest {

namespace {

using cleaning::ToolSlot;
using cleaning::VenueDef;

constexpr float kBanner = 0.9f;          // the host's banner factor while a place is played
constexpr float kW = 1024, kH = 768;     // the driver's window, in design units

// The map's invisible tap target i, then (for a room) the hub's room button.
Stop mapPlace(int i) { return {"DemoLevel.png", i}; }

} // namespace

const std::vector<TablePlace>& tablePlaces() {
    // Built on first use: the play tests list them while their binary starts.
    static const std::vector<TablePlace> places = {
        {"Gym", Gym::table, {mapPlace(2), {"gym-view.png", -1}}, false, {true, true, false, false}, {60, 80}, {180, 80}},
        {"Garden", Garden::table, {mapPlace(5)}, false, {false, false, false}, {60, 523}, {60, 403}},
        {"PlayGround", PlayGround::table, {mapPlace(12)}, true, {false, false, false, true}, {755, 711}, {865, 711}},
        {"Theater", Theater::table, {mapPlace(2), {"theator-view.png", -1}}, false, {false, true, false, false},
         {60, 523}, {60, 403}},
        {"Cricket", Cricket::table, {mapPlace(3)}, false, {false, true, false, false, false}, {754, 716}, {854, 715}},
        {"BasketBall", BasketBall::table, {mapPlace(1)}, true, {false, true, true, false}, {60, 80}, {180, 80}},
        {"FootBall", FootBall::table, {mapPlace(6)}, false, {false, false, false}, {60, 523}, {60, 403}},
        {"Swiming", Swiming::table, {mapPlace(14)}, false, {false, false, false, false}, {61, 59}, {180, 59}},
        {"Farm", Farm::table, {mapPlace(7)}, false, {true, true, false, false}, {60, 523}, {60, 403}},
        {"BedRoom", BedRoom::table, {mapPlace(9), {"bedroom.png", -1}}, false, {true, true, false, false}, {60, 542},
         {60, 440}},
    };
    return places;
}

void playTablePlace(scrubtest::GameLink& game, const TablePlace& c, const PlayHooks& hooks) {
    const VenueDef def = c.table();
    ASSERT_EQ(c.centreBurstAfter.size(), def.groups.size());
    DriverPlayer player(game);
    ASSERT_TRUE(player.game().started());

    // ---- the way there: title screen, map, hub ----------------------------
    ASSERT_NO_FATAL_FAILURE(player.walkToMap());
    for (const Stop& stop : c.route) {
        SceneDump d = player.dump();
        const DumpedNode* target = d.tree.find([&](const DumpedNode& n) {
            return n.type == "MenuItem" && n.image == stop.image && (stop.tag < 0 || n.tag == stop.tag);
        });
        ASSERT_NE(target, nullptr) << stop.image << " in " << d.scene;
        player.tap(*target);
        player.send("frames 1");
    }
    ASSERT_TRUE(player.reach(c.name)) << "the route does not lead to " << c.name;

    // The banner shrinks the place towards its top edge within 1 s.
    player.send("host-scale " + std::to_string(kBanner));
    player.send("wait 1.3");
    SceneDump d = player.dump();
    ASSERT_EQ(d.scene, c.name);
    const DumpedNode* layer = placeLayer(d, c.name);
    ASSERT_NE(layer, nullptr);
    ASSERT_NEAR(layer->scaleY, kBanner, 1e-3);

    auto counterText = [&](const DumpedNode& l) {
        const DumpedNode* counter = l.find([](const DumpedNode& n) { return n.type == "Label" && n.z == 12; });
        return counter ? counter->text : std::string("<none>");
    };
    EXPECT_EQ(counterText(*layer), std::to_string(def.litter.numbers.size()));

    // The frame's buttons where this place puts them (one-item menus at z 100).
    for (auto [image, at] : {std::pair{"Setting_More.png", c.moreGames}, std::pair{"Setting_Rate-Us.png", c.rateUs}}) {
        auto menus = layer->childrenWhere([&](const DumpedNode& n) {
            return n.type == "Menu" && n.z == 100 && !n.children.empty() && n.children[0].image == image;
        });
        ASSERT_EQ(menus.size(), 1u) << image;
        EXPECT_TRUE(near(menus[0]->x, at[0]) && near(menus[0]->y, at[1]))
            << image << " at (" << menus[0]->x << ", " << menus[0]->y << ")";
    }

    // The place starts with nothing held: a drag from empty ground to the bin moves no piece.
    {
        auto onLitter = [&](float x, float y) {
            for (size_t i = 0; i < def.litter.numbers.size(); ++i) {
                const DumpedNode* p = childWithImage(*layer, def.litter.file(i));
                if (p && x >= p->box[0] && x <= p->box[2] && y >= p->box[1] && y <= p->box[3]) return true;
            }
            return false;
        };
        const DumpedNode* first = childWithImage(*layer, def.litter.file(0));
        ASSERT_NE(first, nullptr);
        const float homeX = first->x, homeY = first->y;
        const DumpedNode* zone = childWithImage(*layer, "demo.png");
        ASSERT_NE(zone, nullptr);
        const float toX = zone->midX(), toY = zone->midY();
        float fromX = -1, fromY = -1;
        for (auto [x, y] : {std::pair{700.f, 700.f}, {512.f, 740.f}, {900.f, 650.f}, {300.f, 720.f}})
            if (!onLitter(x, y)) {
                fromX = x;
                fromY = y;
                break;
            }
        ASSERT_GE(fromX, 0) << "no empty ground to start a drag from";
        player.down(fromX, fromY);
        player.move(toX, toY);
        d = player.dump();
        layer = placeLayer(d, c.name);
        ASSERT_NE(layer, nullptr);
        first = childWithImage(*layer, def.litter.file(0));
        EXPECT_TRUE(near(first->x, homeX) && near(first->y, homeY)) << "piece 0 followed a drag from empty ground";
        player.up(toX, toY);
        EXPECT_EQ(counterText(*layer), std::to_string(def.litter.numbers.size()));
    }

    // ---- the litter, highest index first so the finger always takes the piece it aims at
    const DumpedNode* dropZone = childWithImage(*layer, "demo.png");
    ASSERT_NE(dropZone, nullptr);
    const float binX = dropZone->midX(), binY = dropZone->midY();
    for (size_t i = def.litter.numbers.size(); i-- > 0;) {
        const std::string image = def.litter.file(i);
        bool dropped = false;
        // The middle of the piece; where a frame button lies over it, other points of its box.
        for (float f : {0.5f, 0.25f, 0.75f}) {
            const DumpedNode* piece = childWithImage(*layer, image);
            ASSERT_NE(piece, nullptr) << image;
            const float x = piece->box[0] + f * (piece->box[2] - piece->box[0]);
            const float y = piece->box[1] + f * (piece->box[3] - piece->box[1]);
            player.down(x, y);
            player.move(binX, binY);
            player.up(binX, binY);
            d = player.dump();
            layer = placeLayer(d, c.name);
            ASSERT_NE(layer, nullptr);
            if ((dropped = childWithImage(*layer, image)->tag == 1)) break;
        }
        ASSERT_TRUE(dropped) << "piece " << i << " (" << image << ") will not go into the bin";
        EXPECT_EQ(counterText(*layer), std::to_string(i)) << "after piece " << i;
    }
    {
        const DumpedNode* counter = layer->find([](const DumpedNode& n) { return n.type == "Label" && n.z == 12; });
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->scaleX, 0) << "the counter is put away with the last piece";
    }
    {
        const DumpedNode* burst = layer->find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->active && near(burst->x, kW / 2) && near(burst->y, kH / 2), c.centreBurstAfterLitter)
            << "centre burst when the litter is gone";
    }

    // ---- each group with its tool -------------------------------------------
    for (size_t g = 0; g < def.groups.size(); ++g) {
        const ToolSlot slot = def.groups[g].tool;
        if (g + 1 == def.groups.size()) callHook(hooks.endBegins);
        player.send("wait 1.1");  // the tool slides in within 1 s
        d = player.dump();
        layer = placeLayer(d, c.name);
        ASSERT_NE(layer, nullptr);
        const DumpedNode* tool = childWithImage(*layer, def.tool(slot).picture);
        ASSERT_NE(tool, nullptr) << def.tool(slot).picture;
        const float rackY = kH / 2 - (slot == ToolSlot::Tool4 ? 170 : 0);
        EXPECT_TRUE(near(tool->x, kW / 2 + 450) && near(tool->y, rackY) && tool->actions == 0)
            << "group " << g << ": the tool rests at (" << tool->x << ", " << tool->y << ")";

        // Let go of the tool once: 2 s later an arrow bounces over every patch of
        // the group, also where the arrow went out with a patch of an earlier group.
        player.tap(*tool);
        player.send("wait 2.1");
        d = player.dump();
        layer = placeLayer(d, c.name);
        ASSERT_NE(layer, nullptr);
        {
            auto arrows = layer->childrenWhere([](const DumpedNode& n) { return n.image == "arrow.png"; });
            const size_t patches = def.groups[g].images.numbers.size();
            for (size_t j = 0; j < patches && j < arrows.size(); ++j) {
                const DumpedNode* patch = childWithImage(*layer, def.groups[g].images.file(j));
                ASSERT_NE(patch, nullptr);
                EXPECT_TRUE(arrows[j]->visible && arrows[j]->scaleX == 0.5f && near(arrows[j]->x, patch->x))
                    << "group " << g << ": no arrow " << j << " over " << patch->image << " after letting go of "
                    << def.tool(slot).picture;
            }
        }
        tool = childWithImage(*layer, def.tool(slot).picture);
        ASSERT_NE(tool, nullptr);

        // A burst that still plays at the centre from before (emitters that run
        // for ever where the content pack is missing) cannot tell this group's end.
        const DumpedNode* before = layer->find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
        ASSERT_NE(before, nullptr);
        const bool centreBusy = before->active && near(before->x, kW / 2) && near(before->y, kH / 2);

        player.down(tool->midX(), tool->midY());
        const float drop = CleaningVenue::scrubBoxDrop(slot) * layer->scaleY;
        for (size_t k = 0; k < def.groups[g].images.numbers.size(); ++k) {
            const std::string image = def.groups[g].images.file(k);
            for (int round = 0; round < 3; ++round) {
                const DumpedNode* patch = childWithImage(*layer, image);
                ASSERT_NE(patch, nullptr) << image;
                if (patch->tag == 1) break;
                // A patch of 255 goes in 128 rubs; nearer ones may already be fainter.
                std::string rubs;
                const std::string line = DriverPlayer::touch("move", patch->midX(), patch->midY() + drop);
                for (int m = 0; m < 128; ++m) rubs += line + "\n";
                rubs.pop_back();
                player.send(rubs);
                d = player.dump();
                layer = placeLayer(d, c.name);
                ASSERT_NE(layer, nullptr);
            }
            EXPECT_EQ(childWithImage(*layer, image)->tag, 1) << "group " << g << ": " << image << " stays";
        }
        const DumpedNode* burst = layer->find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
        ASSERT_NE(burst, nullptr);
        const bool atCentre = burst->active && near(burst->x, kW / 2) && near(burst->y, kH / 2);
        if (c.centreBurstAfter[g] || !centreBusy) {
            EXPECT_EQ(atCentre, c.centreBurstAfter[g]) << "centre burst after group " << g;
        }
        EXPECT_EQ(childWithImage(*layer, def.tool(slot).picture)->scaleX, 0) << "group " << g << ": the tool is put away";
        player.up(kW / 2, kH / 2);
    }

    // ---- the celebration, once ------------------------------------------------
    d = player.dump();
    layer = placeLayer(d, c.name);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->childrenWhere([](const DumpedNode& n) { return n.type == "LayerColor"; }).empty())
        << "the overlay comes 1 s after the last patch, not at once";
    player.send("wait 1.1");
    d = player.dump();
    layer = placeLayer(d, c.name);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->childrenWhere([](const DumpedNode& n) { return n.type == "LayerColor"; }).size(), 1u);
    // Going on touching the dimmed place changes nothing; the phase-complete
    // burst starts 2 s after the last patch.
    player.down(kW / 2, kH / 2);
    player.move(kW / 2 + 10, kH / 2);
    player.up(kW / 2 + 10, kH / 2);
    player.send("wait 1.1");
    d = player.dump();
    ASSERT_EQ(d.scene, c.name);
    layer = placeLayer(d, c.name);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->childrenWhere([](const DumpedNode& n) { return n.type == "LayerColor"; }).size(), 1u);
    EXPECT_EQ(layer->childrenWhere([](const DumpedNode& n) { return n.file.rfind("ballon_", 0) == 0; }).size(), 4u);
    const DumpedNode* phase = layer->find([](const DumpedNode& n) { return n.file == "PhaseCompleteParticle.plist"; });
    ASSERT_NE(phase, nullptr);
    EXPECT_TRUE(phase->active && near(phase->x, kW / 2) && near(phase->y, kH / 2)) << "the phase-complete burst";
    callHook(hooks.beforeLeaving);
    player.send("quit");
    EXPECT_EQ(player.game().finish(), 0) << player.game().errorOutput();
    EXPECT_EQ(player.linesSaying("audio effect cheering.mp3"), 1);
    // A table that does not add up says so when the place is built.
    for (const std::string& line : player.game().lines())
        EXPECT_EQ(line.find("venue table"), std::string::npos) << line;
}

} // namespace venuetest
