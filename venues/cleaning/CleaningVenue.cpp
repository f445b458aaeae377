/*
 * Builds and runs one cleaning room from a VenueDef table. init lays out the background, litter,
 * dust, tools, bin, arrows and hints, then hands a single finger to the down, move and up
 * handlers. Those handlers share touch_state: a value below the number of litter pieces is the
 * index of the piece held, and other values are matched against the tools' codes. Each dust group
 * is tied to a tool slot, and a tool counts as held only if its slot has both a sprite and a
 * group.
 */
#include "venues/cleaning/CleaningVenue.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>

#include "core/GameController.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "frame/Design.h"
#include "frame/SettingsPanel.h"
#include "frame/Bursts.h"

using cleaning::ToolSlot;

namespace cleaning {

// The pattern is a printf format that takes one int, so "dust_%d.png" with the number 19 gives
// "dust_19.png". An index past the end gives an empty string, and a name longer than 255
// characters is cut short.
std::string ImageSeries::file(size_t i) const {
    if (i >= numbers.size()) return {};
    char name[256];
    std::snprintf(name, sizeof name, pattern.c_str(), numbers[i]);
    return name;
}

// Both ends are included: numbers(3, 6) gives 3, 4, 5, 6. If first is greater than last the list
// is empty.
std::vector<int> numbers(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

} // namespace cleaning

namespace {

constexpr eng::Vec2 kBinAt{120, 200};
constexpr eng::Vec2 kDropZoneAt{120, 300};
constexpr eng::Vec2 kCounterAt{120, 170};

eng::Sprite* addSprite(eng::Node* parent, const std::string& file, eng::Vec2 at, int z = 0) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

} // namespace

CleaningVenue::CleaningVenue(cleaning::VenueDef def) : def_(std::move(def)) {}

// The order matters: visible_ must be set before the table's positions are resolved against it,
// and litter and dust must exist before addFixtures, which reads the litter count, the first
// litter home and the group sizes.
bool CleaningVenue::init() {
    if (!SceneFrame::init()) return false;
    setName(def_.name);
    Setting_Playarea* panel = def_.panelSlot ? addPlayareaPanel(this, *def_.panelSlot) : nullptr;
    beginFrame();
    visible_ = ::visibleSize();
    checkDef();

    addBackground();
    addLitter();
    addDust();
    addFixtures();
    addSiblingArrow();

    OneFinger finger{.down = [this](eng::Vec2 at) { return onFingerDown(at); },
                     .move = [this](eng::Vec2 at) { onFingerMove(at); },
                     .up = [this](eng::Vec2) { onFingerUp(); },
                     .logTag = def_.name};
    if (def_.logTouchDown) finger.downLog = "onTouchBegan touchLoc Vec2= %f, %f";
    if (def_.positionLog.enabled) finger.sayOnUp = [this](eng::Vec2 location) { logReleasePosition(location); };
    listenToOneFinger(std::move(finger));

    finishFrame({SceneFrameConfig::BackKey::ToLevelScreen, def_.moreGamesAt, def_.rateUsAt}, panel);
    return true;
}

// A table that does not add up is a programming slip: say so once and build
// what it does describe (groups as long as their shortest list, enough arrows).
void CleaningVenue::checkDef() const {
    // Only logs; building goes on afterwards, so the add functions must cope with lists of unequal
    // length themselves.
    auto complain = [&](const char* what, size_t a, size_t b) {
        eng::logPrint(eng::LogPriority::Error, def_.name, "venue table: %s (%zu vs %zu)", what, a, b);
    };
    if (def_.litter.numbers.size() != def_.litterHomes.size())
        complain("litter numbers and homes differ", def_.litter.numbers.size(), def_.litterHomes.size());
    std::set<ToolSlot> slots;
    for (const auto& g : def_.groups) {
        if (g.images.numbers.size() != g.positions.size())
            complain("dust numbers and positions differ", g.images.numbers.size(), g.positions.size());
        if (!slots.insert(g.tool).second) complain("two groups share a tool", slots.size(), def_.groups.size());
    }
    std::set<int> codes;
    for (const auto& t : def_.tools) {
        // onFingerMove tests for a litter index before it looks for a tool. With 12 pieces of
        // litter, a tool coded 5 would be taken for piece 5, so codes must lie outside 0 to 11 and
        // differ from kIdle.
        if (t.code == kIdle || (t.code >= 0 && size_t(t.code) < def_.litter.numbers.size()))
            complain("tool code clashes with a litter index or the idle value", size_t(t.code), def_.litter.numbers.size());
        if (!codes.insert(t.code).second) complain("two tools share a code", size_t(t.code), codes.size());
    }
    if (!def_.creationOrder.empty() && def_.creationOrder.size() != def_.groups.size())
        complain("creation order does not name every group", def_.creationOrder.size(), def_.groups.size());
}

// The side copies are mirrored and sit 1024 either side of the middle one, so matching edges meet
// when the picture is 1024 wide. All three share z 0, so the two branches differ only in the order
// of adding.
void CleaningVenue::addBackground() {
    const float w = visible_.width, h = visible_.height;
    auto side = [&](float dx) { addSprite(this, def_.background, {w / 2 + dx, h / 2})->setFlippedX(true); };
    auto middle = [&] { addSprite(this, def_.background, {w / 2, h / 2}); };
    if (def_.backgroundSidesFirst) {
        side(-1024);
        side(1024);
        middle();
    } else {
        middle();
        side(-1024);
        side(1024);
    }
}

// litter_ and litterHome_ grow together, so one index, the same one touch_state carries, finds
// both a piece and its home.
void CleaningVenue::addLitter() {
    size_t count = std::min(def_.litter.numbers.size(), def_.litterHomes.size());
    for (size_t i = 0; i < count; ++i) {
        litterHome_.push_back(def_.litterHomes[i].in(visible_));
        litter_.push_back(addSprite(this, def_.litter.file(i), litterHome_.back()));
    }
    litter_left = int(count);
}

void CleaningVenue::addDust() {
    groups_.resize(def_.groups.size());
    std::vector<size_t> order;
    if (def_.creationOrder.size() == def_.groups.size()) {
        // This order affects only when sprites are added. groups_ keeps the table's own indexing,
        // which groupOfSlot_ relies on.
        for (int g : def_.creationOrder)
            if (g >= 0 && size_t(g) < groups_.size()) order.push_back(size_t(g));
    }
    // Falls back to table order when the list is absent or loses entries to the range check: with
    // three groups, {2, 0, 7} drops the 7, leaves two entries and becomes 0, 1, 2.
    if (order.size() != groups_.size()) {
        order.clear();
        for (size_t g = 0; g < groups_.size(); ++g) order.push_back(g);
    }
    for (size_t g : order) {
        const cleaning::DustGroupDef& gd = def_.groups[g];
        size_t count = std::min(gd.images.numbers.size(), gd.positions.size());
        for (size_t k = 0; k < count; ++k) {
            groups_[g].positions.push_back(gd.positions[k].in(visible_));
            groups_[g].sprites.push_back(addSprite(this, gd.images.file(k), groups_[g].positions.back()));
        }
    }
    for (size_t g = 0; g < groups_.size(); ++g) {
        // The first group to name a tool owns its slot; a later group with the same tool still
        // gets its sprites but does not replace the owner.
        int& owner = groupOfSlot_[cleaning::slotIndex(def_.groups[g].tool)];
        if (owner < 0) owner = int(g);
    }
}

void CleaningVenue::addFixtures() {
    const float w = visible_.width, h = visible_.height;
    // Tools start beyond the right edge: on a width of 1024 they are at x 2048, while their rack
    // place is at 962.
    auto addTool = [&](ToolSlot s, float y) {
        tools_[cleaning::slotIndex(s)] = addSprite(this, def_.tool(s).picture, {2 * w, y});
    };

    dropZone_ = addSprite(this, "demo.png", kDropZoneAt);
    addTool(ToolSlot::Tool2, h / 2);
    scrubBoxA_ = addSprite(this, "demo1.png", {2 * w, h / 2 - scrubBoxDrop(ToolSlot::Tool2)});
    addTool(ToolSlot::Tool4, h / 2 - 170);
    binBack_ = addSprite(this, "dustbeen-2.png", kBinAt);
    binFront_ = addSprite(this, "dustbeen-1.png", kBinAt, 11);
    addTool(ToolSlot::Tool1, h / 2);

    counter_ = eng::Label::createWithBMFont("game_level_text.fnt", std::to_string(litter_left));
    counter_->setColor(eng::Color3B::blue());
    counter_->setPosition(kCounterAt);
    addChild(counter_, 12);

    scrubBoxB_ = addSprite(this, "demo1.png", {2 * w, h / 2 - scrubBoxDrop(ToolSlot::Tool1)}, 1);
    scrubBoxB_->setRotation(60);
    scrubBoxA_->setOpacity(0);
    dropZone_->setOpacity(0);
    scrubBoxB_->setOpacity(0);

    addTool(ToolSlot::Tool3, h / 2);
    // The fifth tool gets a sprite only when a dust group uses it, and starts at scale 0.
    if (groupOfTool(ToolSlot::Fifth) >= 0) {
        addTool(ToolSlot::Fifth, h / 2);
        tool(ToolSlot::Fifth)->setScale(0);
    }

    // There is at least one arrow for each sprite of the largest group: an arrowCount of 6 with
    // groups of 4 and 9 gives 9 arrows. A negative count is taken as 0.
    size_t arrows = size_t(std::max(def_.arrowCount, 0));
    for (const DustGroup& g : groups_) arrows = std::max(arrows, g.sprites.size());
    for (size_t j = 0; j < arrows; ++j) {
        eng::Sprite* a = addSprite(this, "arrow.png", {});
        a->setScale(0);
        a->setRotation(270);
        arrows_.push_back(a);
    }

    eng::Vec2 handAt = litterHome_.empty() ? centre() : litterHome_[0] + eng::Vec2(0, -25);
    hintHand_ = addSprite(this, "hand.png", handAt, 20);
    hintHand_->setScale(0.6f);
    if (!litter_.empty()) startHintLoop(size_t(hint_index));

    toolBurst_ = addBurst(this, Burst::ToolComplete, def_.emitterZ);
    phaseBurst_ = addBurst(this, Burst::PhaseComplete, def_.emitterZ);

    // A place without litter starts with its first tool.
    if (litter_.empty()) endLitterPhase();
}

void CleaningVenue::addSiblingArrow() {
    // sibling_ is not assigned here without a sibling, which is why onFingerDown checks the
    // pointer first.
    if (!def_.sibling.present) return;
    sibling_ = addSprite(this, def_.sibling.picture, def_.sibling.at.in(visible_), def_.sibling.z);
    sibling_->setRotation(def_.sibling.rotation);
}

// ---- touch dispatch ---------------------------------------------------------

bool CleaningVenue::onFingerDown(eng::Vec2 at) {
    // The new place only replaces this one at the start of the next frame, so the
    // rest of this touch still runs here.
    if (sibling_ && sibling_->getBoundingBox().containsPoint(at))
        GameController::getInstance()->createScene(def_.sibling.sceneId, 0, 0);
    pickLitter(at);
    // Every slot is offered the touch in slot order, with no stop at the first hit.
    for (int s = 0; s < cleaning::kToolSlotCount; ++s) pickTool(ToolSlot(s), at);
    return true;
}

// Returns a slot index, not a tool code, or -1 when no usable tool matches touch_state.
int CleaningVenue::toolHeld() const {
    for (int s = 0; s < cleaning::kToolSlotCount; ++s)
        if (tools_[s] && groupOfSlot_[s] >= 0 && def_.tools[s].code == touch_state) return s;
    return -1;
}

void CleaningVenue::onFingerMove(eng::Vec2 at) {
    // The sign is tested before the cast, since a negative value turned into size_t would become
    // huge.
    if (touch_state >= 0 && size_t(touch_state) < litter_.size()) {
        dragLitter(at);
    } else if (int s = toolHeld(); s >= 0) {
        dragTool(ToolSlot(s), at);
    }
}

void CleaningVenue::onFingerUp() {
    if (touch_state >= 0 && size_t(touch_state) < litter_.size()) {
        releaseLitter(size_t(touch_state));
    } else if (int s = toolHeld(); s >= 0) {
        releaseTool(ToolSlot(s));
    }
}

// The line has the shape of an entry of a position table, so a finger can place dirt.
void CleaningVenue::logReleasePosition(eng::Vec2 location) {
    eng::logPrint(eng::LogPriority::Debug, def_.name,
                  "DustPos[%d]=Vec2(visibleSize.width/1024*%f,visibleSize.height/768*%f%s",
                  def_.positionLog.firstIndex + log_counter, location.x, location.y,
                  def_.positionLog.asStatement ? ");" : "");
    // Advances the index for the next line: with firstIndex 10, successive releases are logged as
    // 10, 11, 12.
    ++log_counter;
}

// ---- tools' fixed places ------------------------------------------------------

float CleaningVenue::scrubBoxDrop(ToolSlot s) {
    // How far below its tool's centre a scrub box sits; 0 for tools that have no box.
    switch (s) {
        case ToolSlot::Tool2: return 170;
        case ToolSlot::Tool1: return 140;
        default: return 0;
    }
}

eng::Sprite* CleaningVenue::scrubBoxOf(ToolSlot s) const {
    switch (s) {
        case ToolSlot::Tool2: return scrubBoxA_;
        case ToolSlot::Tool1: return scrubBoxB_;
        default: return nullptr;
    }
}

// Tools without a box of their own rub with their whole sprite.
eng::Sprite* CleaningVenue::rubbingArea(ToolSlot s) const {
    eng::Sprite* box = scrubBoxOf(s);
    return box ? box : tool(s);
}

// On a 1024 by 768 view Tool4 rests at (962, 214) and the others at (962, 384), the same heights
// addFixtures gave them, so only x differs from the starting place.
eng::Vec2 CleaningVenue::rackPosition(ToolSlot s) const {
    float y = visible_.height / 2 - (s == ToolSlot::Tool4 ? 170 : 0);
    return {visible_.width / 2 + 450, y};
}

// Keeps the box at the same drop as in addFixtures: at height 768, Tool2's box rests at y 214 and
// Tool1's at 244.
eng::Vec2 CleaningVenue::rackScrubBoxPosition(ToolSlot s) const {
    return {visible_.width / 2 + 450, visible_.height / 2 - scrubBoxDrop(s)};
}
