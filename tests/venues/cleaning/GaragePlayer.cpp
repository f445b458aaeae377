// The car wash played in the real game through the headless driver, from the
// title screen over the map to the celebration and the next arrow, with the
// host's banner shrinking the scene first: every touch is aimed at what the
// dump shows on the screen, so a finger that misses what it sees fails here.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/GameLink.h"
#include "tests/venues/cleaning/DriverPlayer.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "tests/venues/cleaning/SceneDumpReader.h"

namespace {

using venuetest::DumpedNode;
using venuetest::near;
using venuetest::SceneDump;

constexpr float kBanner = 0.9f;
// The next arrow's way on: the car decoration starts.
constexpr const char* kNextSceneStarted = "scene CarDecoration";

// The garage seen through the driver: the last dump, and touches at scene points.
class GarageDriver : public venuetest::DriverPlayer {
public:
    using DriverPlayer::DriverPlayer;

    // Dumps the running scene and keeps it; the garage's layer (or nullptr).
    const DumpedNode* look() { return lookAt("Garage"); }
    // The first node showing `image` in the last dump (nullptr when none).
    const DumpedNode* node(const std::string& image) const {
        return lastDump().tree.find([&](const DumpedNode& n) { return n.image == image; });
    }
    const DumpedNode* bar() const {
        return lastDump().tree.find([](const DumpedNode& n) { return n.type == "ProgressTimer"; });
    }

    // Touches the middle of what shows `image` and keeps the finger down.
    void press(const std::string& image) {
        const DumpedNode* n = node(image);
        ASSERT_NE(n, nullptr) << image;
        down(n->midX(), n->midY());
    }
    int linesContaining(const std::string& text) { return game().linesContaining(text); }
    int nextSceneAsked() { return linesContaining(kNextSceneStarted); }
};

} // namespace

namespace venuetest {

void playGarage(scrubtest::GameLink& game, const PlayHooks& hooks) {
    GarageDriver g(game);
    ASSERT_TRUE(g.game().started());

    // ---- the way there: title screen, map ------------------------------------
    g.send("host-scale " + std::to_string(kBanner));
    ASSERT_NO_FATAL_FAILURE(g.walkToMap());
    g.look();
    const DumpedNode* place = venuetest::menuItem(g.lastDump(), "DemoLevel.png", 8);
    ASSERT_NE(place, nullptr);
    g.tapAt(place->midX(), place->midY());
    g.send("frames 1");
    ASSERT_TRUE(g.reach("Garage"));
    // For its first 3 s the brush is a point on the row; a tap right there (while
    // the banner has not shrunk the scene yet) must not stop it from coming.
    g.look();
    const DumpedNode* brush = g.node("brush-use.png");
    ASSERT_NE(brush, nullptr);
    ASSERT_EQ(brush->scaleX, 0);
    g.tapAt(brush->box[0], brush->box[1]);

    g.send("wait 1.3");
    const DumpedNode* layer = g.look();
    ASSERT_NE(layer, nullptr);
    ASSERT_NEAR(layer->scaleY, kBanner, 1e-3) << "the banner shrinks the garage";

    // The next arrow does nothing before the polish.
    const DumpedNode* arrow = g.node("Setting_Back.png");
    ASSERT_NE(arrow, nullptr);
    const float arrowX = arrow->midX(), arrowY = arrow->midY();
    g.tapAt(arrowX, arrowY);

    // ---- brush ------------------------------------------------------------------
    g.send("wait 1.8");  // 3 s after the build
    g.look();
    brush = g.node("brush-use.png");
    ASSERT_EQ(brush->scaleX, 1) << "the brush never showed";
    const DumpedNode* dust = g.node("dasek2.png");
    ASSERT_NE(dust, nullptr);
    const float dustX = dust->midX(), dustY = dust->midY();
    g.press("brush-use.png");
    g.moves(127, dustX, dustY);
    g.look();
    EXPECT_EQ(g.node("dasek2.png")->opacity, 1);
    brush = g.node("brush-use.png");
    EXPECT_TRUE(near(brush->midX(), dustX) && near(brush->midY(), dustY))
        << "the brush is drawn at (" << brush->midX() << ", " << brush->midY() << "), the finger is at (" << dustX
        << ", " << dustY << ")";
    g.moves(1, dustX, dustY);
    g.up(dustX, dustY);
    g.look();
    EXPECT_EQ(g.node("dasek2.png")->scaleX, 0) << "the dust layer is gone";
    EXPECT_EQ(g.node("brush-use.png")->scaleX, 0) << "the brush is put away";

    // ---- water spray: drawn 760 right of and 90 below the finger -------------
    g.send("wait 3.3");
    g.look();
    const DumpedNode* sprayButton = g.node("water-sprey-btn.png");
    ASSERT_NE(sprayButton, nullptr);
    EXPECT_TRUE(near(sprayButton->x, 512)) << "the water spray's button has rolled in";
    const DumpedNode* mud = g.node("dasek1.png");
    const float mudX = mud->midX(), mudY = mud->midY();
    g.press("water-sprey-btn.png");
    g.moves(1, mudX, mudY);
    g.look();
    const DumpedNode* spray = g.node("water-sprey-use.png");
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->visible && near(spray->midX(), mudX + 760) && near(spray->midY(), mudY - 90 * kBanner))
        << "the spray is drawn at (" << spray->midX() << ", " << spray->midY() << ")";
    g.moves(127, mudX, mudY);
    g.up(mudX, mudY);
    g.look();
    mud = g.node("dasek1.png");
    EXPECT_TRUE(mud->tag == 1 && mud->scaleX == 0) << "the mud is washed off";
    const DumpedNode* toolBurst = g.lastDump().tree.find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
    ASSERT_NE(toolBurst, nullptr);
    EXPECT_TRUE(toolBurst->active && near(toolBurst->x, 512) && near(toolBurst->y, 384));

    // ---- dryer: 100 moves anywhere, lifting the finger keeps the percentage ----
    g.send("wait 3.3");
    g.look();
    ASSERT_NE(g.bar(), nullptr);
    EXPECT_EQ(g.bar()->scaleX, 1) << "the bar shows 3.2 s after the spray";
    EXPECT_EQ(g.node("steam_progress.png")->scaleX, 1);
    EXPECT_EQ(g.bar()->percentage, 0);
    g.press("dryer-btn.png");
    g.moves(50, 150, 700);  // far from the car
    g.up(150, 700);
    g.look();
    EXPECT_EQ(g.bar()->percentage, 50);
    EXPECT_FALSE(g.node("dryer-1.png")->visible) << "the dryer is put away with the finger";
    g.press("dryer-btn.png");
    g.moves(49, 150, 700);
    g.look();
    EXPECT_EQ(g.bar()->percentage, 99);
    EXPECT_NE(g.node("dryer-1.png")->tag, 1);
    g.moves(1, 150, 700);
    g.up(150, 700);
    g.look();
    EXPECT_EQ(g.node("dryer-1.png")->tag, 1) << "dried after 100 moves";
    const float barX = g.bar()->x;
    g.send("wait 2.1");
    g.look();
    EXPECT_TRUE(g.bar()->scaleX == 0 && near(g.bar()->x, barX + 500)) << "the bar slides away";

    // ---- polisher: every press starts the bar again --------------------------
    g.send("wait 3.1");  // the clean button rolls in 2 s after the drying, in 3 s
    g.look();
    EXPECT_TRUE(near(g.node("clean-btn.png")->x, 512)) << "the clean button has rolled in";
    g.press("clean-btn.png");
    g.look();
    EXPECT_TRUE(g.bar()->scaleX == 1 && near(g.bar()->x, barX)) << "the bar is back";
    g.moves(30, 300, 600);
    g.up(300, 600);
    g.look();
    EXPECT_EQ(g.bar()->percentage, 30);
    g.press("clean-btn.png");
    g.look();
    EXPECT_EQ(g.bar()->percentage, 0) << "a new press restarts the polish";
    g.moves(99, 300, 600);
    g.look();
    const DumpedNode* polisher = g.node("ToolCarShine.png");
    EXPECT_TRUE(polisher->visible && polisher->actions == 1) << "the polisher spins while it works";
    EXPECT_EQ(g.bar()->percentage, 99);
    callHook(hooks.endBegins);
    g.moves(1, 300, 600);
    g.up(300, 600);
    g.look();
    polisher = g.node("ToolCarShine.png");
    EXPECT_TRUE(polisher->tag == 1 && !polisher->visible) << "polished after 100 moves of one press";
    EXPECT_EQ(g.nextSceneAsked(), 0) << "the next arrow answered before the polish";
    EXPECT_TRUE(g.lastDump().tree.find([](const DumpedNode& n) { return n.type == "LayerColor"; }) == nullptr)
        << "the celebration waits 1 s";

    // ---- the celebration, and the next arrow beside it ------------------------
    g.send("wait 1.1");
    layer = g.look();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->childrenWhere([](const DumpedNode& n) { return n.type == "LayerColor"; }).size(), 1u);
    EXPECT_EQ(layer->childrenWhere([](const DumpedNode& n) { return n.file.rfind("ballon_", 0) == 0; }).size(), 4u);
    callHook(hooks.beforeLeaving);
    // The dimming covers the scene but leaves the arrow's corner free.
    g.tapAt(arrowX, arrowY);
    g.send("frames 1");
    g.send("quit");
    EXPECT_EQ(g.game().finish(), 0) << g.game().errorOutput();
    EXPECT_EQ(g.nextSceneAsked(), 1) << "the next arrow leads to the car decoration";
    EXPECT_EQ(g.linesContaining("audio effect cheering.mp3"), 1);
}

} // namespace venuetest
