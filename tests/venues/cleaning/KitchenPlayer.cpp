// The kitchen played in the real game through the headless driver: from the
// title screen through the map and the house to the kitchen, the four tools of
// the room, the sink, the cooker hood and the oven, to one celebration. The
// banner shrinks the layer to 0.9 of its height first, so every touch also
// shows that the finger meets what it sees. Each touch is aimed at what the
// last dump shows; the waits of the place are checked in virtual time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/GameLink.h"
#include "tests/venues/cleaning/DriverPlayer.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "tests/venues/cleaning/SceneDumpReader.h"

namespace {

using venuetest::DriverPlayer;
using venuetest::menuItem;
using venuetest::DumpedNode;
using venuetest::SceneDump;

constexpr float kBanner = 0.9f;
constexpr float kDesignW = 1024, kDesignH = 768;

// What a dump showed of one node, kept after the next dump replaces it.
using Seen = std::optional<DumpedNode>;

bool isShown(const Seen& n) { return n && n->scaleX != 0; }

// The kitchen through the driver, looked at by picture.
class KitchenDriver : public DriverPlayer {
public:
    using DriverPlayer::DriverPlayer;

    void wait(double seconds) { send("wait " + std::to_string(seconds)); }
    // Finger down on `what`, `times` moves to (x, y), finger up there.
    void drag(const DumpedNode& what, float x, float y, int times = 1) {
        down(what.midX(), what.midY());
        moves(times, x, y);
        up(x, y);
    }

    // A fresh dump of the running scene; `layer` is the kitchen's own layer in it.
    const DumpedNode& look() {
        layer_ = lookAt("Kitchen");
        static const DumpedNode none;
        return layer_ ? *layer_ : none;
    }
    double time() const { return double(lastDump().frame) / 60; }

    // The kitchen's child showing `image` that also passes `also`, from the last look.
    Seen child(const std::string& image, const std::function<bool(const DumpedNode&)>& also = {}) const {
        if (!layer_) return std::nullopt;
        auto found =
            layer_->childrenWhere([&](const DumpedNode& n) { return n.image == image && (!also || also(n)); });
        return found.empty() ? Seen() : Seen(*found.front());
    }
    int childrenOfType(const std::string& type) const {
        return layer_ ? int(layer_->childrenWhere([&](const DumpedNode& n) { return n.type == type; }).size()) : 0;
    }

private:
    const DumpedNode* layer_ = nullptr;
};

} // namespace

namespace venuetest {

void playKitchen(scrubtest::GameLink& game, const PlayHooks& hooks) {
    KitchenDriver k(game);
    ASSERT_TRUE(k.game().started());

    // ---- title screen, map, house, kitchen -----------------------------------------
    ASSERT_NO_FATAL_FAILURE(k.walkToMap());
    k.look();
    const DumpedNode* house = menuItem(k.lastDump(), "DemoLevel.png", 9);
    ASSERT_NE(house, nullptr);
    k.tap(*house);
    ASSERT_TRUE(k.reach("House"));
    k.send("frames 1");
    k.look();
    const DumpedNode* door = menuItem(k.lastDump(), "kitchen.png");
    ASSERT_NE(door, nullptr);
    k.tap(*door);
    ASSERT_TRUE(k.reach("Kitchen"));

    k.send("host-scale " + std::to_string(kBanner));
    k.wait(1.3);
    const DumpedNode* layer = &k.look();
    ASSERT_EQ(k.lastDump().scene, "Kitchen");
    ASSERT_NEAR(layer->scaleY, kBanner, 1e-3);
    // The frame's buttons at design (60, 523) and (60, 401).
    for (auto [image, y] : {std::pair{"Setting_More.png", 523.f}, std::pair{"Setting_Rate-Us.png", 401.f}}) {
        auto menus = layer->childrenWhere(
            [&](const DumpedNode& n) { return n.type == "Menu" && !n.children.empty() && n.children[0].image == image; });
        ASSERT_EQ(menus.size(), 1u) << image;
        EXPECT_NEAR(menus[0]->x, 60, 0.05) << image;
        EXPECT_NEAR(menus[0]->y, y, 0.05) << image;
    }
    // The three tap zones are invisible whatever their pictures show.
    for (const char* zone : {"FakeSink.png", "OvenDemo.png"}) {
        auto zones = layer->childrenWhere([&](const DumpedNode& n) { return n.image == zone; });
        ASSERT_FALSE(zones.empty()) << zone;
        for (const DumpedNode* z : zones) EXPECT_EQ(z->opacity, 0) << zone;
    }
    auto sinkZone = [&] { return k.child("FakeSink.png"); };
    auto chimneyZone = [&] {
        return k.child("FakeSink.png", [&](const DumpedNode& n) { return n.y > sinkZone()->y; });
    };
    auto shownNow = [&](const char* image) { return isShown(k.child(image)); };

    // Zones tapped before their turn open nothing.
    for (const Seen& zone : {sinkZone(), chimneyZone(), k.child("OvenDemo.png")}) {
        ASSERT_TRUE(zone);
        k.tap(*zone);
    }
    k.look();
    for (const char* view : {"SinkKitchen_1.png", "Chimney_2.png", "Oven_1.png"})
        EXPECT_FALSE(shownNow(view)) << view << " opened before its turn";

    // ---- the spray tour --------------------------------------------------------------
    const Seen spray = k.child("Kitchen_36.png");
    const Seen marker = k.child("showPoint.png");
    ASSERT_TRUE(spray);
    ASSERT_TRUE(marker);
    const float rackX = spray->midX(), rackY = spray->midY();
    // Let go short of the marker: back to the rack.
    k.drag(*spray, 512, 300);
    k.look();
    EXPECT_NEAR(k.child("Kitchen_36.png")->midX(), rackX, 0.5);
    EXPECT_NEAR(k.child("Kitchen_36.png")->midY(), rackY, 0.5);
    k.drag(*k.child("Kitchen_36.png"), marker->midX(), marker->midY());
    k.look();
    const double dropped = k.time();
    EXPECT_FALSE(shownNow("showPoint.png")) << "the marker goes when the bottle is on it";
    ASSERT_GT(k.child("Kitchen_36.png")->actions, 0) << "the bottle did not start its tour";

    // The last spray fires 18 s after the drop, at the last spot.
    auto lastSpray = [&] {
        auto sprays = k.lastDump().tree.find([](const DumpedNode& n) { return n.name == "Kitchen"; })->childrenWhere(
            [](const DumpedNode& n) { return n.file == "SprayToilet.plist"; });
        return sprays.size() == 10 ? Seen(*sprays.back()) : Seen();
    };
    k.wait(17.9 - (k.time() - dropped));
    k.look();
    ASSERT_TRUE(lastSpray());
    EXPECT_FALSE(lastSpray()->active) << "at " << k.time() - dropped << " s";
    k.wait(0.2);
    k.look();
    EXPECT_TRUE(lastSpray()->active) << "at " << k.time() - dropped << " s";
    const Seen spot109 = k.child("Kitchen_109.png");
    ASSERT_TRUE(spot109);
    EXPECT_NEAR(lastSpray()->x, spot109->x + 110, 0.5);
    EXPECT_NEAR(lastSpray()->y, spot109->y + 60, 0.5);

    // The tour takes 19 s; the sponge and the arrows come at 20 s.
    k.wait(18.9 - (k.time() - dropped));
    k.look();
    EXPECT_TRUE(shownNow("Kitchen_36.png")) << "at " << k.time() - dropped << " s";
    k.wait(0.2);
    k.look();
    EXPECT_FALSE(shownNow("Kitchen_36.png")) << "at " << k.time() - dropped << " s";
    EXPECT_FALSE(shownNow("Kitchen_44.png"));
    k.wait(20.1 - (k.time() - dropped));
    k.look();
    EXPECT_TRUE(shownNow("Kitchen_44.png")) << "at " << k.time() - dropped << " s";
    auto arrowsShown = [&] {
        int n = 0;
        for (const DumpedNode* a : k.lastDump().tree.find([](const DumpedNode& x) { return x.name == "Kitchen"; })
                                       ->childrenWhere([](const DumpedNode& x) { return x.image == "arrow.png"; }))
            n += a->scaleX > 0.4f && a->visible;
        return n;
    };
    EXPECT_EQ(arrowsShown(), 10);

    // ---- sponge, cloth: ten spots each -------------------------------------------------
    auto rubSpots = [&](const char* toolImage, int wantTag) {
        k.look();
        const Seen tool = k.child(toolImage);
        ASSERT_TRUE(isShown(tool)) << toolImage;
        k.down(tool->midX(), tool->midY());
        for (int i = 0; i < 10; ++i) {
            const std::string foam = "Kitchen_" + std::to_string(301 + i) + ".png";
            for (int round = 0; round < 3 && k.child(foam)->tag != wantTag; ++round) {
                std::string moves;
                for (int m = 0; m < 130; ++m)
                    moves += "move " + std::to_string(k.child(foam)->midX()) + " " +
                             std::to_string(k.child(foam)->midY()) + "\n";
                moves.pop_back();
                k.send(moves);
                k.look();
            }
            EXPECT_EQ(k.child(foam)->tag, wantTag) << toolImage << " on " << foam;
        }
        k.up(512, 700);
    };
    rubSpots("Kitchen_44.png", 1);
    const double foamed = k.time();
    EXPECT_FALSE(shownNow("Kitchen_44.png"));
    EXPECT_TRUE(shownNow("Kitchen_35.png"));
    EXPECT_EQ(k.child("Kitchen_305.png")->opacity, 255);
    // The arrows come back 20 s after the last foam.
    EXPECT_EQ(arrowsShown(), 0);
    k.wait(19.8 - (k.time() - foamed));
    k.look();
    EXPECT_EQ(arrowsShown(), 0) << "at " << k.time() - foamed << " s";
    k.wait(0.4);
    k.look();
    EXPECT_EQ(arrowsShown(), 10) << "at " << k.time() - foamed << " s";

    rubSpots("Kitchen_35.png", 2);
    EXPECT_FALSE(shownNow("Kitchen_35.png"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(k.child("Kitchen_" + std::to_string(301 + i) + ".png")->opacity, 0);
        EXPECT_EQ(k.child("Kitchen_" + std::to_string(100 + i) + ".png")->opacity, 1) << "grease fades with its foam";
    }

    // ---- the brush: four patches of mud, its scrub box 140 below the finger ---------------
    ASSERT_TRUE(shownNow("Kitchen_46.png"));
    {
        const Seen brush = k.child("Kitchen_46.png");
        k.down(brush->midX(), brush->midY());
        const float drop = 140 * kBanner;
        for (int i = 0; i < 4; ++i) {
            const std::string mud = "Kitchen_" + std::to_string(200 + i) + ".png";
            for (int round = 0; round < 3 && k.child(mud)->tag != 1; ++round) {
                std::string moves;
                for (int m = 0; m < 130; ++m)
                    moves += "move " + std::to_string(k.child(mud)->midX()) + " " +
                             std::to_string(k.child(mud)->midY() + drop) + "\n";
                moves.pop_back();
                k.send(moves);
                k.look();
            }
            EXPECT_EQ(k.child(mud)->tag, 1) << mud;
        }
        k.up(512, 700);
    }
    EXPECT_FALSE(shownNow("Kitchen_46.png"));
    EXPECT_EQ(k.child("Kitchen_46.png")->tag, 1);

    // ---- the sink ------------------------------------------------------------------------
    k.wait(4.1);
    k.look();
    {
        const Seen arrow = k.child("arrow.png");
        ASSERT_TRUE(arrow);
        EXPECT_NEAR(arrow->scaleX, 0.5, 1e-3) << "arrow 0 points at the sink";
    }
    k.tap(*chimneyZone());
    k.look();
    EXPECT_FALSE(shownNow("Chimney_2.png")) << "the hood opened before the sink";
    k.tap(*sinkZone());
    k.look();
    ASSERT_TRUE(shownNow("SinkKitchen_1.png"));
    ASSERT_TRUE(shownNow("SinkKitchen_7.png")) << "the drip";
    k.tap(*k.child("SinkKitchen_5.png"));
    k.look();
    EXPECT_FALSE(shownNow("SinkKitchen_7.png")) << "the valve stops the drip";
    const Seen tapBox = k.child("CloseNormal.png", [](const DumpedNode& n) { return n.z == 12; });
    ASSERT_TRUE(tapBox);
    // While the valve turns the tap box does nothing.
    k.tap(*tapBox);
    k.look();
    EXPECT_EQ(k.child("CloseNormal.png", [](const DumpedNode& n) { return n.z == 12; })->tag, 0);
    // The zone lies over the basin; tapped again it must not start the drip again.
    k.tap(*sinkZone());
    k.look();
    EXPECT_FALSE(shownNow("SinkKitchen_7.png")) << "a second tap on the open sink's zone restarted the drip";
    EXPECT_EQ(k.child("showPoint.png")->x, k.child("CloseNormal.png", [](const DumpedNode& n) { return n.z == 12; })->x)
        << "the marker stays on the tap box";
    k.wait(2.1);
    k.tap(*k.child("CloseNormal.png", [](const DumpedNode& n) { return n.z == 12; }));
    k.look();
    EXPECT_EQ(k.child("CloseNormal.png", [](const DumpedNode& n) { return n.z == 12; })->tag, 1);
    EXPECT_FALSE(shownNow("SinkKitchen_8.png")) << "the new faucet shows 2 s later";
    k.wait(2.1);
    k.look();
    ASSERT_TRUE(shownNow("SinkKitchen_8.png"));
    const Seen oldFaucet = k.child("SinkKitchen_6.png");
    ASSERT_TRUE(oldFaucet);
    k.drag(*k.child("SinkKitchen_8.png"), oldFaucet->midX(), oldFaucet->midY());
    k.look();
    ASSERT_EQ(k.child("SinkKitchen_6.png")->tag, 1) << "the new faucet would not go on";
    k.wait(4.1);
    k.look();
    EXPECT_FALSE(shownNow("SinkKitchen_1.png"));

    // ---- the cooker hood -------------------------------------------------------------------
    k.tap(*k.child("OvenDemo.png"));
    k.look();
    EXPECT_FALSE(shownNow("Oven_1.png")) << "the oven opened before the hood";
    k.tap(*chimneyZone());
    k.look();
    ASSERT_TRUE(shownNow("Chimney_2.png"));
    auto wire = [&](const std::string& image) {
        return k.child(image, [](const DumpedNode& n) { return n.opacity == 255; });
    };
    auto socket = [&](const std::string& image) {
        return k.child(image, [](const DumpedNode& n) { return n.opacity != 255; });
    };
    // Dropped anywhere else, a wire goes back to the bundle.
    const float bundleX = wire("Wire1.png")->x, bundleY = wire("Wire1.png")->y;
    k.drag(*wire("Wire1.png"), 100, 100);
    k.look();
    EXPECT_EQ(wire("Wire1.png")->x, bundleX);
    EXPECT_EQ(wire("Wire1.png")->y, bundleY);
    for (const char* image : {"Wire1.png", "Wire4.png", "Wire3.png", "Wire2.png"}) {
        ASSERT_TRUE(isShown(wire(image))) << image << " is not out yet";
        ASSERT_TRUE(isShown(socket(image))) << "the socket of " << image;
        k.drag(*wire(image), socket(image)->midX(), socket(image)->midY());
        k.look();
        EXPECT_EQ(wire(image)->tag, 1) << image << " did not plug in";
    }
    k.wait(4.1);
    k.look();
    EXPECT_FALSE(shownNow("Chimney_2.png"));

    // ---- the oven ------------------------------------------------------------------------
    k.tap(*k.child("OvenDemo.png"));
    k.look();
    ASSERT_TRUE(shownNow("Oven_1.png"));
    auto tray = [&] { return k.child("Oven_4.png", [](const DumpedNode& n) { return n.z == 20; }); };
    auto traySocket = [&] { return k.child("Oven_4.png", [](const DumpedNode& n) { return n.z == 2; }); };
    k.tap(*k.child("Oven_12.png"));
    k.wait(5.1);
    k.look();
    ASSERT_TRUE(isShown(tray())) << "the tray shows once the pot is gone";
    EXPECT_LT(k.child("Oven_12.png")->midY(), 0) << "the pot left the screen";
    k.drag(*tray(), traySocket()->midX(), traySocket()->midY());
    k.look();
    ASSERT_TRUE(shownNow("Oven_6.png")) << "the steamer comes with the tray in place";
    const Seen grease = k.child("Oven_11.png");
    const Seen steamer = k.child("Oven_6.png");
    // The steamer's box rides (-51, 291) from the finger. The finger stays down
    // and goes on moving over the grease long after the celebration is up.
    const float overX = grease->midX() + 51, overY = grease->midY() - 291 * kBanner;
    callHook(hooks.endBegins);
    k.down(steamer->midX(), steamer->midY());
    k.move(overX, overY);
    k.look();
    EXPECT_EQ(k.child("Oven_11.png")->tag, 1) << "the grease stays";
    EXPECT_EQ(k.childrenOfType("LayerColor"), 0) << "the celebration comes 1 s later";

    // In that second the finished oven takes no touch: the tray, tapped, shows no
    // blinking socket, and dragged back in, brings no steamer out.
    k.up(overX, overY);
    const Seen placedTray = tray();
    ASSERT_TRUE(isShown(placedTray));
    k.tap(*placedTray);
    k.look();
    EXPECT_FALSE(isShown(traySocket())) << "a tap on the finished oven's tray showed its socket";
    EXPECT_EQ(traySocket()->actions, 0) << "the finished oven's socket blinks";
    k.drag(*tray(), traySocket()->midX(), traySocket()->midY(), 3);
    k.look();
    EXPECT_FALSE(shownNow("Oven_6.png")) << "the tray put back brought the steamer out again";
    EXPECT_FALSE(shownNow("Oven_5.png")) << "the tray put back brought the steamer's head out again";
    EXPECT_EQ(k.childrenOfType("LayerColor"), 0) << "the celebration comes 1 s after the finish";
    // The finger goes down again where the steamer waited and rubs on.
    k.down(steamer->midX(), steamer->midY());
    k.move(overX, overY);

    // ---- one celebration ------------------------------------------------------------------
    k.wait(1.1);
    k.look();
    EXPECT_EQ(k.childrenOfType("LayerColor"), 1);
    for (int i = 0; i < 20; ++i) k.move(overX + float(i % 3), overY);
    k.wait(1.1);
    k.look();
    // The phase-complete burst starts 2 s after the finish, at the centre.
    const DumpedNode* phase = k.lastDump().tree.find([](const DumpedNode& n) { return n.file == "PhaseCompleteParticle.plist"; });
    ASSERT_NE(phase, nullptr);
    EXPECT_TRUE(phase->active);
    EXPECT_NEAR(phase->x, kDesignW / 2, 0.05);
    EXPECT_NEAR(phase->y, kDesignH / 2, 0.05);
    // The shine has turned and gone, and the grease went with it: the balloons
    // rise over a clean oven, which itself leaves a second later.
    EXPECT_FALSE(shownNow("Oven_11.png")) << "the grease outlasts the shine that covered it";
    EXPECT_TRUE(shownNow("Oven_1.png")) << "the oven leaves 3 s after the finish";
    for (int i = 0; i < 20; ++i) k.move(overX, overY + float(i % 3));
    k.up(overX, overY);
    k.wait(1.1);
    k.look();
    ASSERT_EQ(k.lastDump().scene, "Kitchen");
    EXPECT_EQ(k.childrenOfType("LayerColor"), 1);
    callHook(hooks.beforeLeaving);
    k.send("quit");
    EXPECT_EQ(k.game().finish(), 0) << k.game().errorOutput();
    EXPECT_EQ(k.linesSaying("audio effect cheering.mp3"), 1);
}

} // namespace venuetest
