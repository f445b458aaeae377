/*
 * Plays a cleaning venue the way a finger would and gives the tests what they need around it:
 * captured log lines, a small made-up venue and a fixture. The player turns venue points into
 * world points and sends them through the director's dispatcher, then reads the outcome from the
 * venue's own counters and from node tags, where 1 means done. A full play clears the litter
 * first, then takes the groups in table order, waiting for each group's tool to come to rest
 * before picking it up. Frames run only when the player asks for them, so waits are counted in
 * frames, not in real time.
 */
#include <cmath>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "tests/venues/cleaning/VenueTest.h"

namespace venuetest {

// ---- log --------------------------------------------------------------------

LogCapture::LogCapture() {
    // The sink holds a pointer to this object, so the capture must stay at one address until its
    // destructor has replaced the sink.
    eng::setLogSink([this](eng::LogPriority, const std::string& tag, const std::string& message) {
        lines.push_back({tag, message});
    });
}

LogCapture::~LogCapture() {
    // This sink captures nothing and can outlive the object. It does not bring back whatever sink
    // was set before the capture, so captures do not nest.
    eng::setLogSink([](eng::LogPriority p, const std::string& tag, const std::string& message) {
        std::fprintf(stderr, "%c/%s: %s\n", eng::logPriorityLetter(p), tag.c_str(), message.c_str());
    });
}

int LogCapture::count(const std::string& message) const {
    int n = 0;
    // Adds 1 for each line whose whole message is equal; the tag plays no part.
    for (const Line& l : lines) n += l.message == message;
    return n;
}

std::vector<std::string> LogCapture::starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Line& l : lines)
        if (l.message.rfind(prefix, 0) == 0) out.push_back(l.message);
    return out;
}

// ---- player -----------------------------------------------------------------

namespace {
eng::EventDispatcher& dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
} // namespace

// The point is in the venue's coordinates, while the dispatcher is given world ones. Press, moves
// and lift of one gesture share the same finger number.
void VenuePlayer::down(eng::Vec2 at) { dispatcher().touchBegan(finger_, venue_.convertToWorldSpace(at)); }
void VenuePlayer::move(eng::Vec2 at) { dispatcher().touchMoved(finger_, venue_.convertToWorldSpace(at)); }
void VenuePlayer::up(eng::Vec2 at) {
    dispatcher().touchEnded(finger_, venue_.convertToWorldSpace(at));
    // The next press gets a new number, so it cannot be mistaken for more of the touch that has
    // just ended.
    ++finger_;
}

void VenuePlayer::frames(int n) {
    // A test that sets stepFrame takes over the whole step. Otherwise a frame is 1/60 s, so
    // frames(60) is one second of game time.
    for (int i = 0; i < n; ++i) {
        if (stepFrame) stepFrame();
        else eng::Director::getInstance()->mainLoop(1.0f / 60);
    }
}

eng::Vec2 VenuePlayer::centreOf(const eng::Node* node) {
    // Callers pass this point straight to down() and move(), so the node's box has to be in the
    // venue's coordinates.
    eng::Rect box = node->getBoundingBox();
    return {box.getMidX(), box.getMidY()};
}

// Returns the touch state seen after the press. That is the index of the piece really taken, which
// may differ from i where pieces overlap, or kIdle if none of the nine points took anything.
int VenuePlayer::dragIntoBin(size_t i) {
    // The middle of the piece first; where a frame button lies over it and takes
    // the tap, other points of its box.
    const eng::Rect box = venue_.litterPiece(i)->getBoundingBox();
    int picked = CleaningVenue::kIdle;
    for (float fy : {0.5f, 0.2f, 0.8f}) {
        for (float fx : {0.5f, 0.2f, 0.8f}) {
            // For a box from x 100 with width 50 the tries run 125, 110, 140, first at mid height,
            // then at 0.2 and 0.8 of the height.
            eng::Vec2 at{box.getMinX() + fx * box.size.width, box.getMinY() + fy * box.size.height};
            down(at);
            picked = venue_.touchState();
            // Leaves with the finger still down, since the drag to the bin has to continue this
            // very press; a miss is lifted below before the next try.
            if (picked != CleaningVenue::kIdle) break;
            up(at);
        }
        if (picked != CleaningVenue::kIdle) break;
    }
    eng::Vec2 target = centreOf(venue_.dropZone());
    move(target);
    up(target);
    return picked;
}

void VenuePlayer::clearLitter() {
    // Where pieces overlap the finger takes the top one, so go by what is left.
    for (int guard = 0; venue_.litterLeft() > 0 && guard < 100; ++guard) {
        // Tag 1 marks a piece already dropped, so this finds the first one still lying about.
        size_t i = 0;
        while (i < venue_.litterCount() && venue_.litterPiece(i)->getTag() == 1) ++i;
        ASSERT_LT(i, venue_.litterCount()) << venue_.def().name << ": counter says litter is left";
        int left = venue_.litterLeft();
        int picked = dragIntoBin(i);
        ASSERT_TRUE(picked >= 0 && size_t(picked) < venue_.litterCount())
            << venue_.def().name << ": touching piece " << i << " picked " << picked;
        // Exactly one piece must go per drag. Without this check a piece that stays put would just
        // be tried again until the guard runs out.
        ASSERT_EQ(venue_.litterLeft(), left - 1) << venue_.def().name << ": piece " << picked << " did not drop";
        frames(2);
    }
    ASSERT_EQ(venue_.litterLeft(), 0);
}

void VenuePlayer::waitForTool(size_t g) {
    eng::Node* tool = venue_.tool(venue_.def().groups[g].tool);
    // Gives up after 240 frames, four seconds, without failing; a tool still on its way then shows
    // up as a failed pick in rubGroup.
    for (int i = 0; i < 240 && tool->getNumberOfRunningActions() > 0; ++i) frames(1);
}

eng::Vec2 VenuePlayer::fingerOver(size_t g, const eng::Node* patch) const {
    // The box that scrubs hangs below the finger by scrubBoxDrop, so the finger goes that much
    // above the patch's centre to lay the box on it.
    return centreOf(patch) + eng::Vec2(0, CleaningVenue::scrubBoxDrop(venue_.def().groups[g].tool));
}

// Cleans the group in one press, without lifting between patches, and returns how many moves that
// took.
int VenuePlayer::rubGroup(size_t g) {
    cleaning::ToolSlot slot = venue_.def().groups[g].tool;
    eng::Vec2 at = centreOf(venue_.tool(slot));
    down(at);
    // EXPECT and not ASSERT here, because a gtest ASSERT returns without a value and this method
    // has to return an int.
    EXPECT_EQ(venue_.touchState(), venue_.def().tool(slot).code)
        << venue_.def().name << ": the tool of group " << g << " was not picked";
    int moves = 0;
    for (size_t k = 0; k < venue_.groupSize(g); ++k) {
        const eng::Node* patch = venue_.dust(g, k);
        // A patch can come clean while the tool rubs a neighbour, as with the two at the same spot
        // in smallDef, and then needs no moves of its own.
        if (patch->getTag() == 1) continue;
        at = fingerOver(g, patch);
        // The finger stays at one point and each move event counts as a rub. The tag is read anew
        // each time because the venue changes it during move().
        for (int guard = 0; patch->getTag() != 1 && guard < 400; ++guard) {
            move(at);
            ++moves;
        }
        EXPECT_EQ(patch->getTag(), 1) << venue_.def().name << ": patch " << k << " of group " << g << " stays";
    }
    EXPECT_TRUE(venue_.groupDone(g)) << venue_.def().name << ": group " << g;
    // Runs before the lift, so a test can look at the venue while the tool is still held.
    if (afterGroup) afterGroup(g);
    up(at);
    return moves;
}

void VenuePlayer::playThrough() {
    clearLitter();
    for (size_t g = 0; g < venue_.groupCount(); ++g) {
        waitForTool(g);
        rubGroup(g);
        frames(2);
    }
    // Just over a second, so that what the last group sets off has time to run.
    frames(62);
}

// ---- a place from any table --------------------------------------------------

cleaning::VenueDef TableVenue::next;

eng::Scene* TableVenue::createScene(const cleaning::VenueDef& def) {
    // sceneWithLayer is given the type alone, so the table waits in this static and has to be
    // there before the layer is built.
    next = def;
    return sceneWithLayer<TableVenue>();
}

cleaning::VenueDef TableVenue::smallDef() {
    using namespace cleaning;
    VenueDef d;
    d.name = "TableVenue";
    d.background = "gym+view-bg.jpg";
    d.litter = {"Dust_Gym_%d.png", {14, 15}};
    d.litterHomes = {C(0, 150), C(300, 150)};
    // The first group has two patches at one spot, and the tools come in the order 2, 4, 1, 3, so
    // code that takes groups by tool number instead of by table order shows up.
    d.groups = {
        {.tool = ToolSlot::Tool2, .images = {"Dust_Gym_%d.png", {10, 11}}, .positions = {C(0, -100), C(0, -100)}},
        {.tool = ToolSlot::Tool4, .images = {"Dust_Gym_%d.png", {21}}, .positions = {C(-250, -100)}},
        {.tool = ToolSlot::Tool1, .images = {"Dust_Gym_%d.png", {2}}, .positions = {C(250, -100)}},
        {.tool = ToolSlot::Tool3, .images = {"Dust_Gym_%d.png", {51}}, .positions = {C(-250, 150)}},
    };
    return d;
}

// ---- fixture ----------------------------------------------------------------

void VenueTest::SetUp() {
    scrubtest::EngineTest::SetUp();
    eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
}

void VenueTest::TearDown() {
    // A test may end with the finger still down; the claim on the place's
    // listener goes with it, or the listener outlives the engine's reset.
    eng::Director::getInstance()->getEventDispatcher().cancelAllTouches();
    scrubtest::EngineTest::TearDown();
}

CleaningVenue* VenueTest::run(eng::Scene* scene) {
    director().runWithScene(scene);
    // One frame lets the scene take over before it is asked for. The result is null when there is
    // no scene, it is empty, or its first child is not a CleaningVenue, so tests must check it.
    frames(1);
    eng::Scene* running = director().getRunningScene();
    if (!running || running->getChildrenCount() == 0) return nullptr;
    return dynamic_cast<CleaningVenue*>(running->getChildren().front());
}

std::string VenueTest::runningName() const {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? running->getDisplayName() : std::string();
}

bool VenueTest::burstAt(const eng::ParticleSystem* burst, eng::Vec2 at) const {
    eng::Vec2 p = burst->getPosition();
    return burst->isActive() && std::fabs(p.x - at.x) < 0.01f && std::fabs(p.y - at.y) < 0.01f;
}

::testing::AssertionResult near(eng::Vec2 a, eng::Vec2 b, float slack) {
    // Slack holds for each axis, not for the distance: with slack 1, (0, 0) and (1, 1) count as
    // near although they lie about 1.41 apart.
    if (std::fabs(a.x - b.x) <= slack && std::fabs(a.y - b.y) <= slack) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

int childrenOfType(const eng::Node* node, const std::string& type) {
    int n = 0;
    // Direct children only, compared by the exact type name.
    for (const eng::Node* child : node->getChildren()) n += type == child->typeName();
    return n;
}

} // namespace venuetest
