// A room's close-ups as a table: two made-up views, each a row naming its
// fixture, the tags that shut its door and the tag that leads on, played through
// in their order. Adding a view is its own small part and one row; nothing in
// the other view changes.

#include "venues/cleaning/CloseUps.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempContent.h"

namespace {

// A made-up view: a fixture in the room, a close-up part that opening shows,
// one step that starts its work and one that ends it.
struct MadeUpView {
    eng::Node* fixture = nullptr;
    eng::Node* started = nullptr;  // tag 1 once its first step is done
    eng::Node* done = nullptr;     // tag 1 once it is finished
    int opened = 0;

    void build(eng::Node* room, eng::Vec2 at) {
        fixture = eng::Node::create();
        fixture->setContentSize({100, 100});
        fixture->setPosition(at);
        for (eng::Node** part : {&started, &done}) {
            *part = eng::Node::create();
            room->addChild(*part);
        }
        room->addChild(fixture);
    }
    void open() { ++opened; }
    std::vector<std::string> said;  // what its tools were asked to do, in order
    void firstStep() { started->setTag(1); }
    void lastStep() { done->setTag(1); }
    eng::Vec2 tapPoint() const { return fixture->getPosition() + eng::Vec2(50, 50); }
    // Its tool is held under `code`.
    CloseUpView row(const std::string& name, int code = -1) {
        return {name,
                fixture,
                {started},
                done,
                [this] { open(); },
                [this](eng::Vec2) { said.push_back("pick"); },
                {code},
                [this](int held, eng::Vec2) { said.push_back("drag " + std::to_string(held)); },
                [this](int held) { said.push_back("lift " + std::to_string(held)); }};
    }
};

class CloseUpsTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        room = runEmptyScene();
        lamp.build(room, {100, 100});
        shelf.build(room, {400, 100});
        roomDone = eng::Node::create();
        room->addChild(roomDone);
        views = CloseUps([this] { return roomDone->getTag() == 1; }, {lamp.row("lamp", 5), shelf.row("shelf", 6)});
    }
    // Taps a fixture as the room's dispatch would: every view is tried.
    void tap(eng::Vec2 at) {
        for (size_t i = 0; i < views.size(); ++i) views.tap(i, at);
    }

    eng::Node* room = nullptr;
    eng::Node* roomDone = nullptr;
    MadeUpView lamp, shelf;
    CloseUps views;
};

TEST_F(CloseUpsTest, TwoViewsOpenInTheirOrderEachOnce) {
    struct Step {
        const char* what;
        std::function<void()> act;
        int lampOpened, shelfOpened;
    };
    const std::vector<Step> steps = {
        {"the lamp before the room is done", [&] { tap(lamp.tapPoint()); }, 0, 0},
        {"the room is done", [&] { roomDone->setTag(1); }, 0, 0},
        {"the shelf before the lamp", [&] { tap(shelf.tapPoint()); }, 0, 0},
        {"the lamp", [&] { tap(lamp.tapPoint()); }, 1, 0},
        {"the lamp's first step", [&] { lamp.firstStep(); }, 1, 0},
        {"the lamp again, under way", [&] { tap(lamp.tapPoint()); }, 1, 0},
        {"the shelf while the lamp is under way", [&] { tap(shelf.tapPoint()); }, 1, 0},
        {"the lamp's last step", [&] { lamp.lastStep(); }, 1, 0},
        {"the lamp again, done", [&] { tap(lamp.tapPoint()); }, 1, 0},
        {"the shelf", [&] { tap(shelf.tapPoint()); }, 1, 1},
        {"the shelf's first step", [&] { shelf.firstStep(); }, 1, 1},
        {"the shelf again", [&] { tap(shelf.tapPoint()); }, 1, 1},
        {"a tap beside both fixtures", [&] { tap({300, 300}); }, 1, 1},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(lamp.opened, s.lampOpened) << s.what;
        EXPECT_EQ(shelf.opened, s.shelfOpened) << s.what;
    }
}

// A finger-down tries each view's door, then its tools, in the table's order; a
// move or a lift goes to the view whose tool is held, and to no view for a code
// none of them holds.
TEST_F(CloseUpsTest, TheFingerGoesToTheViewWhoseToolItHolds) {
    roomDone->setTag(1);
    views.press(lamp.tapPoint());
    EXPECT_EQ(lamp.opened, 1);
    EXPECT_EQ(lamp.said, std::vector<std::string>{"pick"});
    EXPECT_EQ(shelf.said, std::vector<std::string>{"pick"});
    EXPECT_TRUE(views.drag(6, {0, 0}));
    EXPECT_TRUE(views.lift(5));
    EXPECT_FALSE(views.drag(7, {0, 0}));
    EXPECT_FALSE(views.lift(7));
    EXPECT_EQ(lamp.said, (std::vector<std::string>{"pick", "lift 5"}));
    EXPECT_EQ(shelf.said, (std::vector<std::string>{"pick", "drag 6"}));
}

// A room whose tools and views overlap gives its own order: the doors, the
// views' tools, the room's tools and the views' second passes come as it lists
// them, each once.
TEST_F(CloseUpsTest, AFingerDownKeepsTheOrderTheRoomGives) {
    roomDone->setTag(1);
    std::vector<std::string> heard;
    auto row = [&](MadeUpView& view, const std::string& name) {
        CloseUpView r = view.row(name);
        r.open = [&heard, name] { heard.push_back(name + " opens"); };
        r.pick = [&heard, name](eng::Vec2) { heard.push_back(name + " tools"); };
        r.pickLate = [&heard, name](eng::Vec2) { heard.push_back(name + " late"); };
        return r;
    };
    const CloseUps ordered([this] { return roomDone->getTag() == 1; }, {row(lamp, "lamp"), row(shelf, "shelf")},
                           {{PressStep::LateTools, 1},
                            {PressStep::Door, 0},
                            {PressStep::Tools, 1},
                            {PressStep::RoomTools},
                            {PressStep::LateTools, 0},
                            {PressStep::Tools, 0}});
    ordered.press(lamp.tapPoint(), [&heard](eng::Vec2) { heard.push_back("room"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"shelf late", "lamp opens", "shelf tools", "room", "lamp late",
                                               "lamp tools"}));
    // Without an order of its own, each view's door then its tools, view by view;
    // no second pass.
    heard.clear();
    lamp.firstStep();
    lamp.lastStep();
    const CloseUps plain([] { return true; }, {row(lamp, "lamp"), row(shelf, "shelf")});
    plain.press(shelf.tapPoint(), [&heard](eng::Vec2) { heard.push_back("room"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"lamp tools", "shelf opens", "shelf tools"}));
}

// Each view numbers its codes in its own header, so a new one can take a number
// already held: the table says so as it is made, and the earlier view keeps the
// code.
TEST_F(CloseUpsTest, TwoViewsHoldingOneCodeAreSaidAndTheEarlierKeepsIt) {
    struct Case {
        int lampCode, shelfCode;
        int complaints;
        std::vector<std::string> lampSaid, shelfSaid;  // after a move under the shelf's code
    };
    const std::vector<Case> cases = {
        {5, 6, 0, {}, {"drag 6"}},
        {5, 5, 1, {"drag 5"}, {}},
    };
    for (const Case& c : cases) {
        lamp.said.clear();
        shelf.said.clear();
        scrubtest::LogCatcher log;
        const CloseUps table([] { return true; }, {lamp.row("lamp", c.lampCode), shelf.row("shelf", c.shelfCode)});
        EXPECT_EQ(log.count("both hold code"), c.complaints) << c.shelfCode;
        EXPECT_EQ(log.count("close-ups lamp and shelf both hold code 5; the lamp keeps it"), c.complaints);
        EXPECT_TRUE(table.drag(c.shelfCode, {0, 0}));
        EXPECT_EQ(lamp.said, c.lampSaid) << c.shelfCode;
        EXPECT_EQ(shelf.said, c.shelfSaid) << c.shelfCode;
    }
}

TEST_F(CloseUpsTest, AFixtureAtScaleZeroOpensNothing) {
    roomDone->setTag(1);
    lamp.fixture->setScale(0);
    tap(lamp.tapPoint());
    EXPECT_EQ(lamp.opened, 0);
    EXPECT_FALSE(views.tap(7, lamp.tapPoint())) << "a row that is not in the table";
}

} // namespace
