// The bathroom played in the real game through the headless driver, from the
// House hub to the celebration and on through the next arrow, with the banner
// shrinking the layer to 0.9 first. Every touch is aimed at what the last dump
// shows, so each also checks that the finger meets what the child sees.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/GameLink.h"
#include "tests/venues/cleaning/DriverPlayer.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "tests/venues/cleaning/SceneDumpReader.h"

namespace {

using venuetest::DumpedNode;
using venuetest::SceneDump;

// A picture of the bathroom's layer: its image and, where several share it, its z
// and which of those (in drawing order) it is.
struct Pick {
    std::string image;
    int z = -1;    // -1: any
    // Counted from 0 among the children that pass both the image and the z test, so
    // {"showPoint2.png", 42, 1} is the second showPoint2.png at z 42.
    int nth = 0;
};

// Plays by looking before each touch. Every find asks for a new dump, so positions are read out as
// plain numbers before the next lookup, and a helper that needs two nodes looks twice.
class BathDriver : public venuetest::DriverPlayer {
public:
    using DriverPlayer::DriverPlayer;

    void wait(float s) { send("wait " + std::to_string(s)); }

    // A fresh dump; the BathRoom layer in it (null when the scene is another).
    const DumpedNode* look() { return lookAt("BathRoom"); }

    // Null when the scene is not BathRoom, when no child matches, or when fewer than nth + 1 do.
    // Only the layer's children are searched.
    const DumpedNode* find(const Pick& p) {
        const DumpedNode* layer = look();
        if (!layer) return nullptr;
        auto found = layer->childrenWhere(
            [&](const DumpedNode& n) { return n.image == p.image && (p.z < 0 || n.z == p.z); });
        return int(found.size()) > p.nth ? found[size_t(p.nth)] : nullptr;
    }
    // Sends no touch when the picture is not found and reports false, so callers wrap it in
    // ASSERT_TRUE.
    bool tap(const Pick& p) {
        const DumpedNode* n = find(p);
        if (!n) return false;
        // The qualifier is needed: the tap declared here hides the one in the base class that
        // takes a node.
        DriverPlayer::tap(*n);
        return true;
    }
    // Takes `tool` and drags it onto the target marker.
    void dropOnMarker(const Pick& tool) {
        const DumpedNode* t = find(tool);
        ASSERT_NE(t, nullptr) << tool.image;
        const float tx = t->midX(), ty = t->midY();
        const DumpedNode* m = find({"showPoint.png"});
        ASSERT_NE(m, nullptr);
        // The finger goes down only once both ends of the drag are known, so a failed lookup never
        // leaves a tool held.
        down(tx, ty);
        move(m->midX(), m->midY());
        up(m->midX(), m->midY());
        send("frames 1");
    }
    // Takes `tool`, measures where its rubbing `area` sits from the finger, then
    // keeps the area over the middle of each of `patches` in turn until `done`.
    void rub(const Pick& tool, const Pick& area, const std::vector<Pick>& patches,
             const std::function<bool()>& done) {
        const DumpedNode* t = find(tool);
        ASSERT_NE(t, nullptr) << tool.image;
        const float fx = t->midX(), fy = t->midY();
        down(fx, fy);
        // A move on the spot, so that the area is measured while the tool is held and not where it
        // was parked.
        move(fx, fy);
        const DumpedNode* a = find(area);
        ASSERT_NE(a, nullptr) << area.image;
        // Steering by this offset puts the area, not the finger, on the patch. With the finger at
        // (100, 200) and the area centred at (80, 230) it is (-20, 30); for a patch at (300, 400)
        // the finger then goes to (320, 370).
        const float dx = a->midX() - fx, dy = a->midY() - fy;
        // At most 30 rounds of 16 moves, 480 in all. Since done is asked only between rounds, up
        // to 15 moves may follow the one that finishes the step.
        for (int round = 0; round < 30 && !done(); ++round) {
            const DumpedNode* target = nullptr;
            for (const Pick& p : patches) {
                const DumpedNode* n = find(p);
                // Passes over patches that are finished (tag 1), put away or faded out; the first
                // one left in list order is rubbed.
                if (n && n->tag != 1 && n->scaleX != 0 && n->opacity != 0) {
                    target = n;
                    break;
                }
            }
            // Foam that is rubbed in starts at opacity 0 and so fails the test above; without this
            // fallback it would never be reached. The sink foam gains 2 a move and is finished on
            // move 126, which falls in the eighth round.
            if (!target) target = find(patches.front());
            ASSERT_NE(target, nullptr);
            const float x = target->midX() - dx, y = target->midY() - dy;
            for (int m = 0; m < 16; ++m) move(x, y);
        }
        ASSERT_TRUE(done()) << "rubbing with " << tool.image << " never finished";
        up(fx, fy);
        send("frames 1");
    }
};

} // namespace

namespace venuetest {

// Plays the steps in the order the room unlocks them, since a fixture tapped before its turn opens
// nothing. The endBegins hook runs just before the tap on marker A, beforeLeaving once the
// celebration is up and before the next arrow is tapped.
void playBathRoom(scrubtest::GameLink& game, const PlayHooks& hooks) {
    BathDriver p(game);
    ASSERT_TRUE(p.game().started());

    // ---- title screen, map, House hub ----------------------------------------------
    ASSERT_NO_FATAL_FAILURE(p.walkToMap());
    for (auto [image, tag] : {std::pair{"DemoLevel.png", 9}, std::pair{"bathroom.png", -1}}) {
        // Looked up anew on each pass, because the first tap leads to the screen that holds the
        // second item.
        p.look();
        const DumpedNode* target = venuetest::menuItem(p.lastDump(), image, tag);
        ASSERT_NE(target, nullptr) << image << " in " << p.lastDump().scene;
        p.down(target->midX(), target->midY());
        p.up(target->midX(), target->midY());
        p.send("frames 2");
    }
    // The lambda runs only on failure and adds the game's output to the message, each line cut to
    // 200 characters.
    ASSERT_FALSE(p.game().readLineStartingWith("scene BathRoom", 30).empty()) << [&] {
        std::string tail;
        for (const std::string& l : p.game().lines()) tail += l.substr(0, 200) + "\n";
        return tail;
    }();

    p.send("host-scale 0.9");
    // Lets the shrinking end before anything is aimed at; positions read during it would be out of
    // date by the time of the touch.
    p.wait(1.3f);
    {
        const DumpedNode* layer = p.look();
        ASSERT_NE(layer, nullptr);
        ASSERT_NEAR(layer->scaleY, 0.9, 1e-3);
    }
    // The next arrow leads nowhere yet.
    const std::string decorationAsked = "scene BathRoomDecoration";
    // Nothing is checked here. The count of decoration requests near the end shows that this tap
    // asked for none.
    ASSERT_TRUE(p.tap({"Setting_Back.png", 300}));
    // A node that is not found gives -1. The checks below wait for 0, 1 or 255, so an absent node
    // never passes for a finished step.
    auto value = [&](const Pick& pick, auto field) {
        const DumpedNode* n = p.find(pick);
        return n ? field(*n) : -1.0f;
    };
    auto tag = [](const DumpedNode& n) { return float(n.tag); };
    auto scale = [](const DumpedNode& n) { return n.scaleX; };
    auto opacity = [](const DumpedNode& n) { return float(n.opacity); };

    // ---- the room ---------------------------------------------------------------------
    for (int i = 4; i >= 0; --i) {
        // From BathRoom_31.png down to BathRoom_27.png.
        const std::string image = "BathRoom_" + std::to_string(27 + i) + ".png";
        const DumpedNode* piece = p.find({image});
        ASSERT_NE(piece, nullptr) << image;
        const float x = piece->midX(), y = piece->midY();
        const DumpedNode* zone = p.find({"demo.png"});
        ASSERT_NE(zone, nullptr);
        p.down(x, y);
        p.move(zone->midX(), zone->midY());
        p.up(zone->midX(), zone->midY());
        EXPECT_EQ(value({image}, tag), 1) << image << " did not go into the bin";
    }
    p.wait(1.1f);
    p.rub({"BathRoom_35.png"}, {"CloseNormal.png", 0, 0}, {{"BathRoom_201.png"}, {"BathRoom_202.png"}},
          [&] { return value({"BathRoom_35.png"}, scale) == 0; });
    // Finishing with B35 sends B36 sliding to the rack; it has to be parked before its position is
    // read.
    p.wait(1.1f);
    p.rub({"BathRoom_36.png"}, {"CloseNormal.png", 1}, {{"BathRoom_12.png"}, {"BathRoom_13.png"}},
          [&] { return value({"BathRoom_36.png"}, tag) == 1; });
    p.wait(1.1f);
    // The rubbing boxes share CloseNormal.png: at z 0 the first is B35's and the second the
    // vacuum's, while B36's is at z 1 and the toilet brush's at z 13.
    p.rub({"VacumeCleaner.png"}, {"CloseNormal.png", 0, 1}, {{"Vacume_BathRoom_4.png"}},
          [&] { return value({"VacumeCleaner.png"}, scale) == 0; });
    p.wait(1.5f);
    p.dropOnMarker({"BathRoom_42.png"});
    EXPECT_EQ(value({"BathRoom_42.png"}, tag), 1) << "the spray is on the marker";
    p.wait(3.1f);
    p.rub({"BathRoom_44.png"}, {"demo1.png"}, {{"BathRoom_2.png"}, {"BathRoom_3.png"}},
          [&] { return value({"BathRoom_44.png"}, tag) == 1; });
    p.wait(1.1f);
    // The wollyball is looked up at z 0 to be taken, and at z 10 for its offset and its finished
    // tag. The mirror's wollyball has the same picture at z 21.
    const Pick roomWolly{"Tools_Wollyball_4.png", 10};
    p.rub({"Tools_Wollyball_4.png", 0}, roomWolly,
          {{"BathRoom_4.png"}, {"BathRoom_5.png"}, {"BathRoom_6.png"}, {"BathRoom_7.png"}},
          [&] { return value(roomWolly, tag) == 1; });

    // ---- the toilet -------------------------------------------------------------------
    ASSERT_TRUE(p.tap({"Tool_BathRoom_5.png"}));
    EXPECT_EQ(value({"ToiletSeat_1.png"}, scale), 1) << "the toilet is open";
    p.dropOnMarker({"ToiletSeat_8.png"});
    EXPECT_EQ(value({"ToiletSeat_8.png"}, tag), 1);
    p.rub({"ToiletSeat_9.png"}, {"CloseNormal.png", 13}, {{"ToiletSeat_6.png"}},
          [&] { return value({"ToiletSeat_14.png"}, opacity) == 255; });
    // The flush brings out the spray that the next drop needs.
    ASSERT_TRUE(p.tap({"ToiletSeat_15.png"}));
    p.wait(1.1f);
    p.dropOnMarker({"ToiletSeat_10.png", 13});
    EXPECT_EQ(value({"ToiletSeat_10.png", 13}, tag), 1);
    p.wait(2.1f);
    p.rub({"ToiletSeat_11.png"}, {"ToiletSeat_11.png"}, {{"ToiletSeat_20.png"}},
          [&] { return value({"ToiletSeat_20.png"}, opacity) == 0; });
    // The close-up shuts by itself after the cloth is done, and the mirror's fixture can be tapped
    // only once it is back.
    p.wait(3.1f);
    EXPECT_EQ(value({"ToiletSeat_1.png"}, scale), 0) << "the toilet is closed";
    EXPECT_EQ(value({"Tool_BathRoom_6.png"}, scale), 1) << "the fixtures are back";

    // ---- the mirror -------------------------------------------------------------------
    ASSERT_TRUE(p.tap({"Tool_BathRoom_6.png"}));
    EXPECT_EQ(value({"mirror.png"}, scale), 1);
    p.dropOnMarker({"ToiletSeat_10.png", 21});
    p.wait(2.1f);
    // The glass is asked, not the smears: it counts as done when either smear is gone, and the
    // other then stays as it was.
    p.rub({"Tools_Wollyball_4.png", 21}, {"Tools_Wollyball_4.png", 21}, {{"Mirror_7.png"}, {"Mirror_6.png"}},
          [&] { return value({"mirror.png"}, tag) == 1; });
    p.wait(3.1f);

    // ---- the sink ---------------------------------------------------------------------
    ASSERT_TRUE(p.tap({"Tool_BathRoom_7.png"}));
    EXPECT_EQ(value({"Sink_1.png"}, scale), 1);
    p.dropOnMarker({"Sink_12.png"});
    EXPECT_EQ(value({"Sink_12.png"}, tag), 1);
    p.wait(3.1f);
    p.rub({"Sink_14.png"}, {"Sink_14.png"}, {{"Sink_16.png"}}, [&] { return value({"Sink_13.png"}, scale) == 1; });
    {
        const DumpedNode* handle = p.find({"Sink_13.png"});
        ASSERT_NE(handle, nullptr);
        const float x = handle->midX(), y = handle->midY();
        p.down(x, y);
        // Washing advances with each move event even when the finger stays in place. The tag is
        // read after every 20 moves, up to 200 in all.
        for (int round = 0; round < 10 && value({"Sink_8.png"}, tag) != 1; ++round)
            for (int m = 0; m < 20; ++m) p.move(x, y);
        p.up(x, y);
        ASSERT_EQ(value({"Sink_8.png"}, tag), 1) << "the water never washed the sink";
    }
    p.wait(3.1f);

    // ---- the bathtub ------------------------------------------------------------------
    ASSERT_TRUE(p.tap({"Tool_BathRoom_3.png"}));
    EXPECT_EQ(value({"BathTub_1.png"}, scale), 1);
    p.dropOnMarker({"BathTub_8.png"});
    EXPECT_EQ(value({"BathTub_8.png"}, tag), 1);
    p.wait(3.1f);
    p.rub({"BathTub_9.png"}, {"BathTub_9.png"}, {{"BathTub_10.png"}},
          [&] { return value({"BathTub_10.png"}, tag) == 1; });
    // Same picture and same z, so only the drawing order tells the two markers apart.
    const Pick markerA{"showPoint2.png", 42, 0}, markerB{"showPoint2.png", 42, 1};
    ASSERT_TRUE(p.tap(markerB));
    EXPECT_EQ(value(markerB, tag), 1);
    // Marker A refuses a tap while the water that marker B started is still running in: 1 s is too
    // soon, 3.1 s is enough.
    p.wait(3.1f);
    callHook(hooks.endBegins);
    ASSERT_TRUE(p.tap(markerA));
    EXPECT_EQ(value(markerA, tag), 1);

    // ---- the celebration and the way on ---------------------------------------------
    p.wait(1.1f);
    {
        const DumpedNode* layer = p.look();
        ASSERT_NE(layer, nullptr);
        // The overlay comes 1 s after marker A, so it is up by now, and there must be exactly one.
        EXPECT_EQ(layer->childrenWhere([](const DumpedNode& n) { return n.type == "LayerColor"; }).size(), 1u);
    }
    // Together with the wait before it this makes 2.1 s since marker A; until the tub has drained
    // the arrow does nothing.
    p.wait(1.0f);  // the tub has drained
    EXPECT_EQ(p.linesSaying(decorationAsked), 0) << "the next arrow was live too early";
    callHook(hooks.beforeLeaving);
    ASSERT_TRUE(p.tap({"Setting_Back.png", 300}));
    p.send("frames 2");
    p.send("quit");
    EXPECT_EQ(p.game().finish(), 0) << p.game().errorOutput();
    // Exactly one request over the whole run: the tap just made, and not the one at the start.
    EXPECT_EQ(p.linesSaying(decorationAsked), 1);
    EXPECT_EQ(p.linesSaying("audio effect cheering.mp3"), 1);
}

} // namespace venuetest
