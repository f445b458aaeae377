// Both decoration scenes played in the real game through the headless driver,
// under a 0.9 banner: every category and every look of the bathroom, every body
// and every wheel of the car, each tap aimed at what the last dump shows (strips
// are dragged until the button is in their window), then the way out through the
// back key or the panel's menu button.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/venues/cleaning/SceneDumpReader.h"
#include "venues/decoration/BathRoomDecoration.h"

namespace {

using scrubtest::GameProcess;
using venuetest::DumpedNode;
using venuetest::SceneDump;

constexpr float kBanner = 0.9f;

bool near(float a, float b) { return std::fabs(a - b) < 0.05f; }
// (x, y) lies in the node's box, at least `margin` inside its edges.
bool inside(const DumpedNode& n, float x, float y, float margin) {
    return x >= n.box[0] + margin && x <= n.box[2] - margin && y >= n.box[1] + margin && y <= n.box[3] - margin;
}

// The `count` buttons of the strip showing `image` each fill a cell of `w` x `h`
// design points (seen under the layer's scale), the picture they show in its middle.
void expectCells(const DumpedNode& layer, const std::string& image, size_t count, float w, float h) {
    SCOPED_TRACE("the strip of " + image);
    const DumpedNode* strip = layer.find([&](const DumpedNode& n) {
        return n.type == "ListView" && n.find([&](const DumpedNode& b) { return b.image == image; });
    });
    ASSERT_NE(strip, nullptr);
    std::vector<const DumpedNode*> buttons;
    strip->find([&](const DumpedNode& n) {
        if (n.type == "Button") buttons.push_back(&n);
        return false;
    });
    EXPECT_EQ(buttons.size(), count);
    for (const DumpedNode* b : buttons) {
        SCOPED_TRACE(b->image);
        EXPECT_NEAR(b->box[2] - b->box[0], w * layer.scaleX, 0.05) << "the cell's width";
        EXPECT_NEAR(b->box[3] - b->box[1], h * layer.scaleY, 0.05) << "the cell's height";
        auto pictures = b->childrenWhere([](const DumpedNode& n) { return n.type == "Sprite" && n.visible; });
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0]->image, b->image);
        EXPECT_NEAR(pictures[0]->midX(), b->midX(), 0.05) << "the picture is not centred across";
        EXPECT_NEAR(pictures[0]->midY(), b->midY(), 0.05) << "the picture is not centred up and down";
    }
}

// The game in a pipe, opened on one scene.
class Play {
public:
    explicit Play(const std::string& store) : game_({"--store", store}) {}
    GameProcess& game() { return game_; }

    void send(const std::string& lines) { game_.send(lines); }
    bool reach(const std::string& scene) { return game_.reachScene(scene); }
    SceneDump dump() {
        send("dump");
        SceneDump d = venuetest::readSceneDump(game_.readLineStartingWith("dump "));
        EXPECT_TRUE(d.ok) << d.error;
        return d;
    }
    void touch(const char* what, float x, float y) {
        send(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void tap(float x, float y) {
        touch("down", x, y);
        touch("up", x, y);
        send("frames 1");
    }
    void tap(const DumpedNode& n) { tap(n.midX(), n.midY()); }
    void drag(float x0, float y0, float x1, float y1) {
        touch("down", x0, y0);
        for (int i = 1; i <= 12; ++i) touch("move", x0 + (x1 - x0) * i / 12, y0 + (y1 - y0) * i / 12);
        touch("up", x1, y1);
        send("wait 0.5");  // a strip dragged past its end springs back
    }

    // The scene's layer in the last dump.
    const DumpedNode& layer(const SceneDump& d, const std::string& name) {
        const DumpedNode* l = d.tree.find([&](const DumpedNode& n) { return n.type == "Layer" && n.name == name; });
        return l ? *l : missing_;
    }

    // Drags the strip holding the button of `image` until that button's middle is in
    // the strip's window, and taps it. False when it never shows.
    bool chooseInStrip(const std::string& scene, const std::string& image) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            SceneDump d = dump();
            const DumpedNode* strip = layer(d, scene).find([&](const DumpedNode& n) {
                return n.type == "ListView" && n.find([&](const DumpedNode& b) { return b.image == image; });
            });
            if (!strip) return false;
            const DumpedNode* button = strip->find([&](const DumpedNode& b) { return b.image == image; });
            // A finger on the very edge of the window may miss what it shows.
            if (inside(*strip, button->midX(), button->midY(), 20)) {
                tap(*button);
                return true;
            }
            const bool across = strip->box[2] - strip->box[0] > strip->box[3] - strip->box[1];
            const float dx = across ? strip->midX() - button->midX() : 0;
            const float dy = across ? 0 : strip->midY() - button->midY();
            drag(strip->midX(), strip->midY(), strip->midX() + dx, strip->midY() + dy);
        }
        return false;
    }

    // Back to the venue map: the host's dialog is confirmed.
    bool confirmLeaving() {
        send("host KeybackCalled");
        send("frames 2");
        return reach("LevelScreen");
    }

    // Waits for the title screen, then opens the scene directly.
    bool open(int id, const std::string& scene) {
        send("wait 2.1");
        if (!reach("MainScreen")) return false;
        send("open-scene " + std::to_string(id));
        send("frames 1");
        if (!reach(scene)) return false;
        send("host-scale " + std::to_string(kBanner));
        send("wait 5.2");  // the strips' glide and the banner's shrink are over
        return true;
    }

    int linesSaying(const std::string& line) const { return game_.linesSaying(line); }

private:
    GameProcess game_;
    DumpedNode missing_;
};

class DecorationPlayTest : public ::testing::Test {
protected:
    void SetUp() override { scratch_ = GameProcess::scratchDir(); }
    void TearDown() override { std::filesystem::remove_all(scratch_); }
    std::string store() const { return scratch_ + "/store"; }
    std::string scratch_;
};

TEST_F(DecorationPlayTest, TheBathroomTriesEveryLookOfEveryFitting) {
    const std::string name = "BathRoomDecoration";
    Play play(store());
    ASSERT_TRUE(play.game().started());
    ASSERT_TRUE(play.open(18, name));

    SceneDump d = play.dump();
    ASSERT_NEAR(play.layer(d, name).scaleY, kBanner, 1e-3);

    // The fittings by where they stand (the room fills the window here).
    auto fittingImages = [&](const DumpedNode& layer) {
        std::vector<std::string> images;
        for (const auto& f : BathRoomDecoration::kFittings) {
            auto at = layer.childrenWhere([&](const DumpedNode& n) { return n.type == "Sprite" && near(n.x, f.x) && near(n.y, f.y); });
            images.push_back(at.size() == 1 ? at[0]->image : "<" + std::to_string(at.size()) + " sprites>");
        }
        return images;
    };
    std::vector<std::string> expected;
    for (const auto& f : BathRoomDecoration::kFittings) expected.push_back(std::string(f.name) + "1.png");
    EXPECT_EQ(fittingImages(play.layer(d, name)), expected);
    // Whatever their pictures' sizes, the categories fill cells of 350 x 180 and the
    // looks cells of 170 x 380: one of each shows in its panel at a time.
    expectCells(play.layer(d, name), "Bath_Btn_11.png", 6, 350, 180);
    expectCells(play.layer(d, name), "BathTub-1.png", 5, 170, 380);

    for (int i = 0; i < BathRoomDecoration::kCategories; ++i) {
        const std::string fitting = BathRoomDecoration::kFittings[size_t(i)].name;
        SCOPED_TRACE(fitting);
        ASSERT_TRUE(play.chooseInStrip(name, "Bath_Btn_" + std::to_string(11 + i) + ".png"));
        d = play.dump();
        const DumpedNode& layer = play.layer(d, name);
        const DumpedNode* variants = layer.find([&](const DumpedNode& n) {
            return n.type == "ListView" && n.find([&](const DumpedNode& b) { return b.image == fitting + "-1.png"; });
        });
        ASSERT_NE(variants, nullptr) << "the variant buttons do not show the " << fitting;
        for (int j = 0; j < BathRoomDecoration::kVariants; ++j) {
            const DumpedNode* button = variants->find([&](const DumpedNode& b) { return b.type == "Button" && b.tag == j; });
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->image, fitting + "-" + std::to_string(j + 1) + ".png");
        }
        EXPECT_EQ(fittingImages(layer), expected) << "a category alone changes nothing in the room";
        expectCells(layer, fitting + "-1.png", 5, 170, 380);  // new pictures, the same cells

        for (int j = 0; j < BathRoomDecoration::kVariants; ++j) {
            const std::string look = fitting + "-" + std::to_string(j + 1) + ".png";
            ASSERT_TRUE(play.chooseInStrip(name, look)) << look;
            d = play.dump();
            expected[size_t(i)] = fitting + std::to_string(j + 1) + ".png";
            EXPECT_EQ(fittingImages(play.layer(d, name)), expected) << "after " << look;
            const DumpedNode* burst = play.layer(d, name).find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
            ASSERT_NE(burst, nullptr);
            EXPECT_TRUE(burst->active && near(burst->x, BathRoomDecoration::kFittings[size_t(i)].x) &&
                        near(burst->y, BathRoomDecoration::kFittings[size_t(i)].y))
                << "the burst at the " << fitting << " after " << look;
        }
    }

    // The back key goes through the host's dialog (twice per release) to the map.
    play.send("key 6");
    play.send("frames 1");
    play.send("echo back pressed");
    ASSERT_FALSE(play.game().readLineStartingWith("echo back pressed").empty());
    EXPECT_EQ(play.linesSaying("host keybackNativeAdDialog"), 2);
    EXPECT_TRUE(play.confirmLeaving());
    EXPECT_EQ(play.game().finish(), 0);
}

TEST_F(DecorationPlayTest, TheCarTriesEveryBodyAndEveryWheel) {
    const std::string name = "CarDecoration";
    Play play(store());
    ASSERT_TRUE(play.game().started());
    ASSERT_TRUE(play.open(19, name));

    SceneDump d = play.dump();
    ASSERT_NEAR(play.layer(d, name).scaleY, kBanner, 1e-3);
    auto sprite = [&](const DumpedNode& layer, const std::string& image) {
        return layer.childrenWhere([&](const DumpedNode& n) { return n.type == "Sprite" && n.image == image; });
    };
    auto listShowing = [&](const DumpedNode& layer, const std::string& image) {
        const DumpedNode* list = layer.find([&](const DumpedNode& n) {
            return n.type == "ListView" && n.find([&](const DumpedNode& b) { return b.image == image; });
        });
        return list && list->scaleX == 1 && list->scaleY == 1;
    };
    // The toggles are tapped near their top edge: under the banner that part of
    // them lies highest above where the unscaled layer has them.
    auto tapToggle = [&](const std::string& image) {
        SceneDump now = play.dump();
        auto toggle = sprite(play.layer(now, name), image);
        ASSERT_EQ(toggle.size(), 1u) << image;
        play.tap(toggle[0]->midX(), toggle[0]->box[1] + 0.9f * (toggle[0]->box[3] - toggle[0]->box[1]));
    };

    EXPECT_EQ(sprite(play.layer(d, name), "car_2.png").size(), 1u);
    EXPECT_EQ(sprite(play.layer(d, name), "tyer_1.png").size(), 2u);
    tapToggle("car-btn-2.png");
    d = play.dump();
    EXPECT_TRUE(listShowing(play.layer(d, name), "Car_Decore_1.png"));
    // Whatever their pictures' sizes, the looks fill cells of 170 x 380: one at a time.
    expectCells(play.layer(d, name), "Car_Decore_1.png", 5, 170, 380);
    EXPECT_FALSE(listShowing(play.layer(d, name), "Car_Decore_6.png"));
    EXPECT_EQ(sprite(play.layer(d, name), "car-btn-1.png").size(), 1u) << "the open look";

    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(play.chooseInStrip(name, "Car_Decore_" + std::to_string(k) + ".png")) << "body " << k;
        d = play.dump();
        const DumpedNode& layer = play.layer(d, name);
        EXPECT_EQ(sprite(layer, "car_" + std::to_string(k) + ".png").size(), 1u) << "body " << k;
        EXPECT_EQ(sprite(layer, "tyer_1.png").size(), 2u) << "body " << k;
        const DumpedNode* burst = layer.find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
        ASSERT_NE(burst, nullptr);
        EXPECT_FALSE(burst->active) << "a body comes without a burst";
    }

    tapToggle("wheel-btn-2.png");
    d = play.dump();
    EXPECT_FALSE(listShowing(play.layer(d, name), "Car_Decore_1.png"));
    EXPECT_TRUE(listShowing(play.layer(d, name), "Car_Decore_6.png"));
    expectCells(play.layer(d, name), "Car_Decore_6.png", 5, 170, 380);
    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(play.chooseInStrip(name, "Car_Decore_" + std::to_string(k + 5) + ".png")) << "wheel " << k;
        d = play.dump();
        const DumpedNode& layer = play.layer(d, name);
        EXPECT_EQ(sprite(layer, "tyer_" + std::to_string(k) + ".png").size(), 2u) << "wheel " << k;
        EXPECT_EQ(sprite(layer, "car_5.png").size(), 1u) << "wheel " << k;
        const DumpedNode* burst = layer.find([](const DumpedNode& n) { return n.file == "toolComplete.plist"; });
        ASSERT_NE(burst, nullptr);
        EXPECT_TRUE(burst->active && near(burst->x, 512) && near(burst->y, 384)) << "wheel " << k;
    }

    // Out through the panel: the settings button fans out the menu button.
    d = play.dump();
    const DumpedNode* settings = play.layer(d, name).find([](const DumpedNode& n) { return n.image == "Setting_Setting.png" && n.type == "MenuItem"; });
    ASSERT_NE(settings, nullptr);
    play.tap(*settings);
    play.send("wait 1.2");
    d = play.dump();
    const DumpedNode* menu = play.layer(d, name).find([](const DumpedNode& n) { return n.image == "Setting_Menu.png" && n.type == "MenuItem"; });
    ASSERT_NE(menu, nullptr);
    play.tap(*menu);
    play.send("wait 0.6");
    ASSERT_FALSE(play.game().readLineStartingWith("host keybackNativeAdDialog").empty());
    EXPECT_TRUE(play.confirmLeaving());
    EXPECT_EQ(play.game().finish(), 0);
}

TEST_F(DecorationPlayTest, OpenSceneTakesOneWholeNumber) {
    for (const char* line : {"open-scene", "open-scene 18 19", "open-scene eighteen", "open-scene 1.5"}) {
        SCOPED_TRACE(line);
        GameProcess game({"--store", store()});
        ASSERT_TRUE(game.started());
        game.send(line);
        EXPECT_EQ(game.finish(), 2);
    }
}

} // namespace
