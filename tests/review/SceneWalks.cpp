#include "tests/review/SceneWalks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/venues/cleaning/DriverPlayer.h"
#include "tests/venues/cleaning/SceneDumpReader.h"

namespace reviewwalks {
namespace {

using venuetest::DumpedNode;
using venuetest::SceneDump;

constexpr float kBanner = 0.9f;

class Walker : public venuetest::DriverPlayer {
public:
    using DriverPlayer::DriverPlayer;

    // Taps the first node showing `image` (of `type` when given); false when none shows.
    bool tapImage(const std::string& image, const std::string& type = "") {
        SceneDump d = dump();
        const DumpedNode* n = d.tree.find([&](const DumpedNode& c) {
            return c.image == image && c.visible && (type.empty() || c.type == type);
        });
        if (!n) return false;
        tap(*n);
        return true;
    }

    // Taps a toggle near its top edge: under the banner that part of it lies
    // highest above where the unscaled layer has it.
    bool tapToggle(const std::string& image) {
        SceneDump d = dump();
        const DumpedNode* n = d.tree.find([&](const DumpedNode& c) { return c.image == image && c.type == "Sprite"; });
        if (!n) return false;
        tapAt(n->midX(), n->box[1] + 0.9f * (n->box[3] - n->box[1]));
        return true;
    }

    // Drags the strip holding `image` until its button is well inside the strip's
    // window, then taps it; false when it never gets there.
    bool chooseInStrip(const std::string& image) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            SceneDump d = dump();
            const DumpedNode* strip = d.tree.find([&](const DumpedNode& n) {
                return n.type == "ListView" && n.find([&](const DumpedNode& b) { return b.image == image; });
            });
            if (!strip) return false;
            const DumpedNode* b = strip->find([&](const DumpedNode& c) { return c.image == image; });
            const float m = 20;
            if (b->midX() >= strip->box[0] + m && b->midX() <= strip->box[2] - m && b->midY() >= strip->box[1] + m &&
                b->midY() <= strip->box[3] - m) {
                tap(*b);
                return true;
            }
            const bool across = strip->box[2] - strip->box[0] > strip->box[3] - strip->box[1];
            const float x0 = strip->midX(), y0 = strip->midY();
            const float x1 = across ? x0 + (x0 - b->midX()) : x0, y1 = across ? y0 : y0 + (y0 - b->midY());
            down(x0, y0);
            for (int i = 1; i <= 12; ++i) move(x0 + (x1 - x0) * i / 12, y0 + (y1 - y0) * i / 12);
            up(x1, y1);
            send("wait 0.5");  // a strip dragged past its end springs back
        }
        return false;
    }

    // Opens a scene by its number from the title screen, under the banner, settled.
    void open(int id, const std::string& scene) {
        send("wait 2.1");
        ASSERT_TRUE(reach("MainScreen"));
        send("open-scene " + std::to_string(id));
        send("frames 1");
        ASSERT_TRUE(reach(scene));
        send("host-scale " + std::to_string(kBanner));
        send("wait 5.2");  // the strips' glide and the banner's shrink are over
    }
};

} // namespace

void walkMenus(scrubtest::GameLink& game, const Moment& moment) {
    Walker w(game);
    w.send("wait 1");
    moment("splash");
    w.send("wait 1.1");
    ASSERT_TRUE(w.reach("MainScreen"));
    w.send("wait 0.6");
    moment("title screen, panel unfolded");
    ASSERT_TRUE(w.tapImage("play-btn.png"));
    ASSERT_TRUE(w.reach("LevelScreen"));
    w.send("wait 2.5");
    moment("map, zoomed out");
    w.tapAt(661, 657);  // the house
    ASSERT_TRUE(w.reach("House"));
    w.send("wait 1.5");
    moment("House hub");
    w.send("key 6");
    w.send("frames 5");
    w.send("host KeybackCalled");
    w.send("frames 2");
    ASSERT_TRUE(w.reach("LevelScreen"));
    w.send("wait 3");
    w.tapAt(888, 658);  // the club house
    ASSERT_TRUE(w.reach("ClubHouse"));
    w.send("wait 1.5");
    moment("ClubHouse hub");
    w.tapAt(50, 700);  // the settings panel unfolds
    w.send("wait 1.5");
    moment("ClubHouse, settings unfolded");
}

void walkBathRoomDecoration(scrubtest::GameLink& game, const Moment& moment) {
    Walker w(game);
    w.open(18, "BathRoomDecoration");
    moment("as built");
    const char* fittings[] = {"BathTub", "Carpet", "Mirror", "Shower", "Sink", "Toilet"};
    for (int i = 0; i < 6; ++i) {
        const std::string category = "Bath_Btn_" + std::to_string(11 + i) + ".png";
        ASSERT_TRUE(w.chooseInStrip(category)) << category;
        w.send("wait 0.6");
        moment(std::string("the ") + fittings[i] + "'s looks");
        // A second look of each, and the last one of every other fitting.
        for (int k : {i % 2 == 0 ? 2 : 5, 3}) {
            const std::string look = std::string(fittings[i]) + "-" + std::to_string(k) + ".png";
            ASSERT_TRUE(w.chooseInStrip(look)) << look;
            w.send("wait 1.2");
            if (k != 3) moment(look + " applied");
        }
    }
    moment("every fitting changed");
}

void walkCarDecoration(scrubtest::GameLink& game, const Moment& moment) {
    Walker w(game);
    w.open(19, "CarDecoration");
    moment("as built");
    ASSERT_TRUE(w.tapToggle("car-btn-2.png"));
    w.send("wait 0.6");
    moment("the bodies' list");
    for (int k : {3, 5}) {
        ASSERT_TRUE(w.chooseInStrip("Car_Decore_" + std::to_string(k) + ".png")) << "body " << k;
        w.send("wait 1.2");
        moment("body " + std::to_string(k));
    }
    ASSERT_TRUE(w.tapToggle("wheel-btn-2.png"));
    w.send("wait 0.6");
    moment("the wheels' list");
    for (int k : {2, 4}) {
        ASSERT_TRUE(w.chooseInStrip("Car_Decore_" + std::to_string(k + 5) + ".png")) << "wheel " << k;
        w.send("wait 1.2");
        moment("wheel " + std::to_string(k));
    }
}

} // namespace reviewwalks
