// The aeroplane played in the real game through the headless driver, from the
// venue map to the last crack, with the banner shrinking the layer first: every
// button out of turn is tried and refused, each phase is cleared by aiming at
// what the last dump shows, and the wet and dry boundaries, the stopwatch and
// the quiet end are read off the screen.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/GameLink.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "tests/venues/cleaning/DriverPlayer.h"

namespace {

using scrubtest::GameLink;
using venuetest::childWithImage;
using venuetest::DriverPlayer;
using venuetest::DumpedNode;
using venuetest::near;
using venuetest::SceneDump;

constexpr float kBanner = 0.9f;
constexpr float kW = 1024, kH = 768;

std::vector<std::string> series(const char* pattern, int first, int last) {
    std::vector<std::string> out;
    for (int n = first; n <= last; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, pattern, n);
        out.push_back(name);
    }
    return out;
}

// The stopwatch's text read back: minutes -1 when it is not "M : S.SS".
struct Shown {
    int minutes = -1;
    float seconds = 0;
};
Shown readStopwatch(const std::string& text) {
    Shown shown;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d : %f%c", &shown.minutes, &shown.seconds, &tail) != 2) return {};
    char again[48];
    std::snprintf(again, sizeof again, "%d : %0.2f", shown.minutes, double(shown.seconds));
    return again == text ? shown : Shown{};
}

// One phase of the bar as the player sees it.
struct ToolCase {
    const char* name;
    const char* button;
    const char* tool;
    std::vector<std::string> patches;
    float fingerDx, fingerDy;  // from a patch's middle to the finger, in the layer's points
    float toolDx, toolDy;      // from the finger to the middle of the held tool, likewise
    int movesPerPatch;         // enough to take a fresh patch to its end and finish it
    int finishedTag;
};

const ToolCase kPhases[] = {
    {"shower", "clean-tool-2-btn.png", "clean-tool-2.png", series("WaterDry%d.png", 1, 9), 0, 0, 580, -320, 51, 1},
    {"dryer", "clean-tool-1-btn.png", "clean-tool-1.png", series("WaterDry%d.png", 1, 9), 110, -125, 0, 0, 128, 2},
    {"puddle tool", "BtnPuddle.png", "Tools_Wollyball_1.png", series("dask_%d.png", 6, 9), 0, 140, 0, 0, 128, 1},
    {"net tool", "BtnNetRemover.png", "Tools_Wollyball_3.png", series("dask_%d.png", 10, 12), 0, 0, 0, 0, 128, 1},
    {"scratch tool", "screch-remover-btn.png", "screch-remover.png", series("Crack%d.png", 1, 4), 0, 0, 0, 0, 128, 1},
};
enum { kShower, kDryer, kPuddle, kNet, kScratch };

// The plane in a pipe: the last dump and the venue's layer in it.
class PlanePlayer : public DriverPlayer {
public:
    using DriverPlayer::DriverPlayer;

    const DumpedNode* look() {
        layer_ = lookAt("AiroPlane");
        EXPECT_NE(layer_, nullptr) << "running: " << lastDump().scene;
        return layer_;
    }
    // A child of the layer as the last look saw it (fails the test when missing).
    const DumpedNode& node(const std::string& image) {
        static const DumpedNode none;
        const DumpedNode* n = layer_ ? childWithImage(*layer_, image) : nullptr;
        EXPECT_NE(n, nullptr) << image;
        return n ? *n : none;
    }
    std::string stopwatch() {
        const DumpedNode* label =
            layer_ ? layer_->find([](const DumpedNode& n) { return n.type == "Label" && n.z == 1; }) : nullptr;
        return label ? label->text : "<none>";
    }
    // The layer's scale: a point of the layer lies this much further from its anchor on the screen.
    float sx() const { return layer_ ? layer_->scaleX : 1; }
    float sy() const { return layer_ ? layer_->scaleY : 1; }

    // Finger down on a button of the bar (it stays down).
    void press(const char* button) {
        look();
        const DumpedNode& b = node(button);
        down(b.midX(), b.midY());
    }
    // Presses the phase's button and says whether its tool came out (the finger stays down).
    bool toolComesOut(const ToolCase& c) {
        press(c.button);
        look();
        return node(c.tool).scaleX == 1;
    }
    // n moves with the finger where the phase rubs the patch's middle.
    // While the tool is held it shows where the finger is on the screen.
    void rub(const ToolCase& c, const std::string& patch, int n) {
        const DumpedNode& p = node(patch);
        const float x = p.midX() + c.fingerDx * sx(), y = p.midY() + c.fingerDy * sy();
        moves(n, x, y);
        look();
        const DumpedNode& tool = node(c.tool);
        if (tool.scaleX == 0) return;  // the phase is over
        EXPECT_NEAR(tool.midX(), x + c.toolDx * sx(), 0.5) << c.name << " at " << patch;
        EXPECT_NEAR(tool.midY(), y + c.toolDy * sy(), 0.5) << c.name << " at " << patch;
    }
    // Rubs every patch of the phase that is not yet finished.
    void clear(const ToolCase& c) {
        for (const std::string& patch : c.patches)
            for (int round = 0; round < 3 && node(patch).tag != c.finishedTag; ++round) rub(c, patch, c.movesPerPatch);
    }
    bool burstAtCentre(const char* file) {
        const DumpedNode* b = layer_ ? layer_->find([&](const DumpedNode& n) { return n.file == file; }) : nullptr;
        return b && b->active && near(b->x, kW / 2) && near(b->y, kH / 2);
    }
    const DumpedNode* layer() const { return layer_; }

private:
    const DumpedNode* layer_ = nullptr;
};

// Every button after `open` is refused: its tool stays away, even through a drag.
void expectLaterButtonsRefused(PlanePlayer& player, size_t open) {
    for (size_t later = open + 1; later < std::size(kPhases); ++later) {
        const ToolCase& c = kPhases[later];
        EXPECT_FALSE(player.toolComesOut(c)) << c.name << " while the " << kPhases[open].name << " is due";
        player.move(kW / 2, kH / 2);
        player.look();
        EXPECT_EQ(player.node(c.tool).scaleX, 0) << c.name << " while the " << kPhases[open].name << " is due";
        player.up(kW / 2, kH / 2);
    }
}

// A patch taken across its boundary: each row is a number of further contacts
// and what the patch shows after them.
struct Contacts {
    int moves, opacity, tag;
};
void expectBoundary(PlanePlayer& player, const ToolCase& c, const std::string& patch,
                    std::initializer_list<Contacts> rows) {
    int moves = 0;
    for (const Contacts& r : rows) {
        player.rub(c, patch, r.moves);
        moves += r.moves;
        EXPECT_EQ(player.node(patch).opacity, r.opacity) << c.name << ", " << patch << " after " << moves;
        EXPECT_EQ(player.node(patch).tag, r.tag) << c.name << ", " << patch << " after " << moves;
    }
}

} // namespace

namespace venuetest {

void playAiroPlane(scrubtest::GameLink& game, const PlayHooks& hooks) {
    PlanePlayer player(game);
    ASSERT_TRUE(player.game().started());
    ASSERT_NO_FATAL_FAILURE(player.walkToMap());
    {
        SceneDump d = player.dump();
        const DumpedNode* plane = venuetest::menuItem(d, "DemoLevel.png", 0);
        ASSERT_NE(plane, nullptr);
        player.tap(*plane);
    }
    ASSERT_TRUE(player.reach("AiroPlane"));
    player.send("host-scale " + std::to_string(kBanner));
    player.send("wait 1.3");
    ASSERT_NE(player.look(), nullptr);
    ASSERT_NEAR(player.sy(), kBanner, 1e-3);
    EXPECT_EQ(player.stopwatch(), "0:0");

    // A drag before any button moves no tool and wets nothing.
    {
        const DumpedNode& first = player.node("WaterDry1.png");
        const float x = first.midX(), y = first.midY();
        const float showerX = player.node("clean-tool-2.png").x, showerY = player.node("clean-tool-2.png").y;
        player.down(x, y);
        for (int i = 0; i < 10; ++i) player.move(x + 10 * i, y);
        player.up(x + 90, y);
        player.send("wait 1");
        player.look();
        const DumpedNode& shower = player.node("clean-tool-2.png");
        EXPECT_TRUE(near(shower.x, showerX) && near(shower.y, showerY)) << "the hidden shower followed the drag";
        for (const std::string& patch : kPhases[kShower].patches)
            EXPECT_EQ(player.node(patch).opacity, 0) << patch << " was wetted before the shower was taken";
        EXPECT_EQ(player.stopwatch(), "0:0") << "the stopwatch waits for the shower";
    }
    ASSERT_NO_FATAL_FAILURE(expectLaterButtonsRefused(player, kShower));

    // ---- washing ----------------------------------------------------------------
    const ToolCase& shower = kPhases[kShower];
    ASSERT_TRUE(player.toolComesOut(shower));
    {
        const DumpedNode& tool = player.node(shower.tool);
        EXPECT_TRUE(near(tool.x, kW / 2 + 1000) && near(tool.y, kH / 2 - 400)) << tool.x << ", " << tool.y;
    }
    // The stopwatch runs from the press: a minute rolls over to "1 : 0.00".
    player.send("frames 3590");
    std::string beforeRoll, rolled;
    for (int i = 0; i < 30 && rolled.empty(); ++i) {
        player.send("frames 1");
        player.look();
        const std::string text = player.stopwatch();
        if (text.rfind("1 :", 0) == 0) {
            rolled = text;
        } else {
            beforeRoll = text;
        }
    }
    EXPECT_EQ(rolled, "1 : 0.00");
    EXPECT_EQ(readStopwatch(beforeRoll).minutes, 0) << beforeRoll;
    EXPECT_GE(readStopwatch(beforeRoll).seconds, 59.9f) << beforeRoll;

    // Patch 1 is fresh: 50 contacts take it to 250, the 51st makes it fully wet.
    ASSERT_EQ(player.node("WaterDry1.png").opacity, 0);
    expectBoundary(player, shower, "WaterDry1.png", {{50, 250, 0}, {1, 255, 1}});
    // Lifting the finger (a cancelled touch is the same) puts the shower away and
    // keeps the water; the button brings it back where it first came.
    player.send(DriverPlayer::touch("cancel", kW / 2, kH / 2));
    player.look();
    EXPECT_EQ(player.node(shower.tool).scaleX, 0);
    EXPECT_EQ(player.node("WaterDry1.png").opacity, 255);
    EXPECT_TRUE(player.toolComesOut(shower));
    EXPECT_TRUE(near(player.node(shower.tool).x, kW / 2 + 1000) && near(player.node(shower.tool).y, kH / 2 - 400));
    player.clear(shower);
    for (const std::string& patch : shower.patches) EXPECT_EQ(player.node(patch).tag, 1) << patch;
    EXPECT_EQ(player.node(shower.tool).scaleX, 0);
    EXPECT_EQ(player.node(shower.tool).tag, 1);
    EXPECT_TRUE(player.burstAtCentre("toolComplete.plist"));
    // The washing ended once: each puddle grows by one action, and the rest of the drag leaves the shower be.
    for (const std::string& puddle : kPhases[kPuddle].patches) EXPECT_EQ(player.node(puddle).actions, 1) << puddle;
    {
        const float x = player.node(shower.tool).x;
        player.move(kW / 2, kH / 2);
        player.look();
        EXPECT_TRUE(near(player.node(shower.tool).x, x)) << "the finished shower follows the finger";
    }
    player.up(kW / 2, kH / 2);

    // ---- drying: only once the puddles have grown ---------------------------------
    const ToolCase& dryer = kPhases[kDryer];
    player.send("wait 1");
    EXPECT_FALSE(player.toolComesOut(dryer)) << "the dryer came while the puddles grow";
    player.up(kW / 2, kH / 2);
    EXPECT_FALSE(player.toolComesOut(shower)) << "the shower came back after washing";
    player.up(kW / 2, kH / 2);
    player.send("wait 1.1");
    player.look();
    EXPECT_EQ(player.node("dask_6.png").scaleX, 1);
    ASSERT_NO_FATAL_FAILURE(expectLaterButtonsRefused(player, kDryer));
    EXPECT_TRUE(player.toolComesOut(dryer));
    EXPECT_TRUE(near(player.node(dryer.tool).x, kW / 2 + 400) && near(player.node(dryer.tool).y, kH / 2));
    // Patch 1 is still fully wet: 127 contacts take it to 1, the 128th dries it,
    // and a dry patch at 0 stays as it is.
    ASSERT_EQ(player.node("WaterDry1.png").opacity, 255);
    expectBoundary(player, dryer, "WaterDry1.png", {{127, 1, 1}, {1, 0, 2}, {5, 0, 2}});
    const std::vector<std::string> dust = series("DustLayer%d.png", 1, 9);
    for (const std::string& layer : dust) EXPECT_EQ(player.node(layer).scaleX, 1) << layer << " before the drying ends";
    player.clear(dryer);
    for (const std::string& patch : dryer.patches) EXPECT_EQ(player.node(patch).tag, 2) << patch;
    for (const std::string& layer : dust) EXPECT_EQ(player.node(layer).scaleX, 0) << layer << " after drying";
    EXPECT_EQ(player.node(dryer.button).tag, 1);
    EXPECT_EQ(player.node(dryer.tool).scaleX, 0);
    EXPECT_TRUE(player.burstAtCentre("toolComplete.plist"));
    player.up(kW / 2, kH / 2);

    // ---- puddles, nets, cracks: each button opens only after the one before ---------
    for (size_t i : {kPuddle, kNet, kScratch}) {
        const ToolCase& c = kPhases[i];
        ASSERT_NO_FATAL_FAILURE(expectLaterButtonsRefused(player, i));
        const std::string timeBefore = player.stopwatch();
        player.send("wait 1");  // the last burst has died down
        ASSERT_TRUE(player.toolComesOut(c)) << c.name;
        EXPECT_NE(player.stopwatch(), timeBefore) << "the stopwatch runs before the " << c.name;
        if (i == kScratch) callHook(hooks.endBegins);
        player.clear(c);
        for (const std::string& patch : c.patches) {
            EXPECT_EQ(player.node(patch).tag, 1) << patch;
            EXPECT_EQ(player.node(patch).scaleX, 0) << patch;
            EXPECT_FALSE(player.node(patch).visible) << patch;
        }
        EXPECT_EQ(player.node(c.tool).tag, 1) << c.name;
        EXPECT_EQ(player.node(c.tool).scaleX, 0) << c.name;
        EXPECT_TRUE(player.burstAtCentre("toolComplete.plist")) << c.name;
        player.up(kW / 2, kH / 2);
    }

    // ---- the end: the stopwatch stands, one burst, nothing else -------------------
    const std::string finalTime = player.stopwatch();
    EXPECT_EQ(readStopwatch(finalTime).minutes, 1) << finalTime;
    EXPECT_FALSE(player.burstAtCentre("PhaseCompleteParticle.plist")) << "the phase burst waits 2 s";
    player.send("wait 2.1");
    player.look();
    EXPECT_TRUE(player.burstAtCentre("PhaseCompleteParticle.plist"));
    player.send("wait 3");
    ASSERT_NE(player.look(), nullptr);
    EXPECT_EQ(player.stopwatch(), finalTime);
    EXPECT_TRUE(player.layer()->childrenWhere([](const DumpedNode& n) { return n.type == "LayerColor"; }).empty())
        << "the aeroplane has no completion overlay";
    const DumpedNode* busy = player.layer()->find([](const DumpedNode& n) { return n.actions > 0; });
    EXPECT_EQ(busy, nullptr) << "still running an action: " << busy->type << " " << busy->image;
    // Pressing anything now brings no tool back.
    for (const ToolCase& c : kPhases) {
        EXPECT_FALSE(player.toolComesOut(c)) << c.name << " after the end";
        player.up(kW / 2, kH / 2);
    }

    callHook(hooks.beforeLeaving);
    // The back key and the host's yes lead back to the map.
    player.send("key 6\nframes 1\nhost KeybackCalled\nframes 3");
    EXPECT_TRUE(player.reach("LevelScreen"));
    player.send("quit");
    EXPECT_EQ(player.game().finish(), 0) << player.game().errorOutput();
    EXPECT_EQ(player.linesSaying("audio effect cheering.mp3"), 0);
}

} // namespace venuetest
