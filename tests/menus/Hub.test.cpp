/*
 * Checks the two hub scenes, House and ClubHouse, through the Hub class they share. A test starts
 * a scene with show, acts on the hub by a tap, the back key or a direct call, then runs frames,
 * because a change of scene shows up in sceneName() only after a frame. The director, the stored
 * panels and the back key flag are shared between rounds, so a test that shows several hubs resets
 * the director in between. A hub or button pointer from before a reset must not be used after it.
 */
#include "menus/Hub.h"

#include <functional>

#include "engine/director/GLView.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "menus/ClubHouse.h"
#include "menus/House.h"
#include "tests/menus/MenusTest.h"

namespace {

using menustest::MenusTest;

class HubTest : public MenusTest {
protected:
    // Any name but House starts the ClubHouse. A missing child or one of another class gives null;
    // the check is an EXPECT because an ASSERT cannot stand in a function that returns a value.
    Hub* show(const std::string& name) {
        start(name == "House" ? House::createScene() : ClubHouse::createScene());
        auto* hub = dynamic_cast<Hub*>(director().getRunningScene()->getChildByName(name));
        EXPECT_NE(hub, nullptr) << name;
        return hub;
    }
};

// One room button: its hub and tag, its look and place, and the scene it leads to. Tags start
// again at 0 in each hub, so a tag means nothing without the hub's name.
struct RoomCase {
    const char* hub;
    int tag;
    const char* picture;
    float dx, dy;  // from the centre
    int sceneId;
    const char* scene;
};
constexpr RoomCase kRooms[] = {
    {"House", 0, "bedroom.png", -300, 240, 15, "BedRoom"},
    {"House", 1, "kitchen.png", -80, 0, 17, "Kitchen"},
    {"House", 2, "bathroom.png", -300, -240, 16, "BathRoom"},
    {"ClubHouse", 0, "gym-view.png", -200, 180, 21, "Gym"},
    {"ClubHouse", 1, "theator-view.png", -200, -180, 20, "Theater"},
};

TEST_F(HubTest, RoomButtonsOpenTheirRooms) {
    for (const RoomCase& c : kRooms) {
        // Rooms still being written have no scene yet: then the tap only pulses.
        const std::string built = sceneBuiltFor(c.sceneId);
        if (!built.empty()) {
            EXPECT_EQ(built, c.scene) << "scene id " << c.sceneId;
        }

        Hub* hub = show(c.hub);
        ASSERT_EQ(hub->sceneForRoom(c.tag), c.sceneId) << c.hub << " " << c.tag;
        // The tag is also the index into roomButtons. The ASSERT above has already stopped the
        // test if the tag does not lead to the expected room.
        eng::MenuItemSprite* button = hub->roomButtons[size_t(c.tag)];
        EXPECT_EQ(button->getNormalImageName(), c.picture);
        EXPECT_EQ(button->getPosition(), centrePlus(c.dx, c.dy));
        frames(1);
        // Cleared after the first frame, so that sounds from the scene's start are not taken for
        // sounds of the tap.
        audio.clear();
        tap(button->getPosition());
        // Has to be read before the next frame: where the room exists, that frame replaces the hub
        // and the button goes with it.
        EXPECT_GT(button->getNumberOfRunningActions(), 0u) << c.picture << " pulses";
        frames(1);
        EXPECT_EQ(sceneName(), built.empty() ? c.hub : built) << c.picture;
        // Lines for other audio, such as music, may appear; just sound effects are refused.
        for (const std::string& line : audio)
            EXPECT_EQ(line.rfind("audio effect ", 0), std::string::npos) << "a room opens silently: " << line;
        director().reset();
    }
}

TEST_F(HubTest, ARoomButtonIgnoresTapsWhilePulsing) {
    for (const char* name : {"House", "ClubHouse"}) {
        director().reset();
        Hub* hub = show(name);
        eng::MenuItemSprite* button = hub->roomButtons[0];
        // Where the room exists it replaces the hub at the next frame, and the hub
        // with its buttons is gone: both calls come before that frame.
        hub->call_Setting_Option(button);
        ASSERT_EQ(button->getNumberOfRunningActions(), 1u) << name;
        hub->call_Setting_Option(button);
        EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << name << ": the second tap started a second pulse";
        frames(1);
    }
}

TEST_F(HubTest, HouseShowsAViewBesideEachRoom) {
    Hub* house = show("House");
    ASSERT_EQ(house->roomViews.size(), 3u);
    // The views do not follow the order of the room tags: the kitchen comes first here, while tag
    // 0 is the bedroom.
    const std::pair<const char*, eng::Vec2> views[] = {
        {"kitchen-view.png", centrePlus(-380, 0)},
        {"bedroom-view.png", centrePlus(0, 240)},
        {"bathroom-view.png", centrePlus(0, -240)},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(house->roomViews[i]->getImageName(), views[i].first);
        EXPECT_EQ(house->roomViews[i]->getPosition(), views[i].second);
    }
    director().reset();
    EXPECT_TRUE(show("ClubHouse")->roomViews.empty());
}

// The frame buttons: House's x is in points (962 at the design size), the others are design points.
TEST_F(HubTest, FrameButtonsSitWhereEachHubPutsThem) {
    // At twice the design size the ClubHouse values simply double: 60 and 523 become 120 and 1046.
    // House doubles in y, 623 to 1246, but its x is 450 plus half of the width times the scale:
    // 450 + 1024 * 1 / 2 = 962, and 450 + 2048 * 2 / 2 = 2498.
    struct Case {
        const char* hub;
        float w, h;
        eng::Vec2 more, rate;
    } cases[] = {
        {"House", 1024, 768, {962, 623}, {962, 723}},
        {"House", 2048, 1536, {450 + 2048 * 2 / 2.0f, 1246}, {450 + 2048 * 2 / 2.0f, 1446}},
        {"ClubHouse", 1024, 768, {60, 523}, {60, 703}},
        {"ClubHouse", 2048, 1536, {120, 1046}, {120, 1406}},
    };
    for (const Case& c : cases) {
        director().reset();
        // The view must be in place before show, as the hub sets its positions while it is built.
        // Window and design size are equal, so no further scaling mixes into the numbers.
        auto* view = new eng::GLView("test", eng::Size(c.w, c.h));
        view->setDesignResolutionSize(c.w, c.h, eng::ResolutionPolicy::ExactFit);
        director().setOpenGLView(view);
        // Gives up the reference that came with new; from here on the view is left to the
        // director.
        view->release();
        Hub* hub = show(c.hub);
        std::vector<eng::Vec2> found;
        // The frame buttons are not exposed by name, so they are picked out by z order 100 and a
        // single child. Comparing whole lists also fixes their number and their order, more before
        // rate.
        for (eng::Node* child : hub->getChildren())
            if (child->getLocalZOrder() == 100 && child->getChildrenCount() == 1) found.push_back(child->getPosition());
        EXPECT_EQ(found, (std::vector<eng::Vec2>{c.more, c.rate})) << c.hub << " at " << c.w;
    }
}

TEST_F(HubTest, PanelIsStoredForTheHub) {
    Hub* house = show("House");
    ASSERT_NE(setting_House, nullptr);
    EXPECT_EQ(setting_House->getParent(), house);
    EXPECT_EQ(setting_House->getPosition(), designPoint(-50, 600));
    EXPECT_EQ(setting_House->getLocalZOrder(), 500);
    // The house pointer and its panel are done with here; the checks below use the new hub.
    director().reset();
    Hub* club = show("ClubHouse");
    ASSERT_NE(setting_ClubHouse, nullptr);
    EXPECT_EQ(setting_ClubHouse->getParent(), club);
    // The hubs never celebrate: nothing is scheduled that would build the completion view.
    seconds(5);
    EXPECT_FALSE(club->isScheduled("ComleteView"));
    for (eng::Node* child : club->getChildren()) EXPECT_NE(child->getLocalZOrder(), 999);
}

// The back key of a hub and the menu button of its panel both lead to the map.
TEST_F(HubTest, BackKeyAndPanelMenuLeadToTheMap) {
    for (const char* name : {"House", "ClubHouse"}) {
        director().reset();
        show(name);
        frames(1);
        releaseBackKey();
        EXPECT_EQ(sceneName(), name) << "the host's dialog is not confirmed yet";
        frames(10);
        EXPECT_EQ(sceneName(), name);
        // Stands for the player confirming the host's dialog. Nothing is called, so the hub has to
        // notice the flag while frames run. It must be false again before the next round, or that
        // hub would leave during the ten frames in which it is expected to stay.
        Is_keyBackClicked = true;
        frames(2);
        EXPECT_EQ(sceneName(), "LevelScreen") << name;
    }
    director().reset();
    // Drops the calls made by the back key above, so that the count below covers the panel alone.
    host.calls.clear();
    show("ClubHouse");
    Setting_Playarea* panel = setting_ClubHouse;
    ASSERT_NE(panel, nullptr);
    // Calls the handler directly, so the panel need not be opened or its button be within reach of
    // a tap.
    panel->panel_clicked(panel->buttons[1]);  // the menu button
    // Gives the button's delayed work time to run before the host's calls are counted.
    seconds(0.6f);
    EXPECT_EQ(hostCalls("keybackNativeAdDialog"), 1);
    Is_keyBackClicked = true;
    frames(2);
    EXPECT_EQ(sceneName(), "LevelScreen");
}

} // namespace
