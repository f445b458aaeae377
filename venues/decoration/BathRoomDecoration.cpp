/*
 * Builds a room whose fittings change their look through two linked strips of buttons. init lays
 * out the sprites, panels, strips and burst; after that the two button callbacks do the work.
 * ItemUse stores the tapped category in selectedCategory and repaints the variant buttons, and
 * SideItemUse reads it to choose which fitting to redress and where the burst plays. One category
 * index serves kFittings, the fitting sprites, their stored positions and the category buttons'
 * tags, so these must keep the same order.
 */
#include "venues/decoration/BathRoomDecoration.h"

#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Design.h"
#include "frame/SceneWithLayer.h"
#include "frame/SettingsPanel.h"

// In category order: the category buttons are Bath_Btn_11.png .. Bath_Btn_16.png.
const std::array<BathRoomDecoration::Fitting, BathRoomDecoration::kCategories> BathRoomDecoration::kFittings = {{
    {"BathTub", 840, 229},
    {"Carpet", 542, 131},
    {"Mirror", 542, 447},
    {"Shower", 268, 360},
    {"Sink", 542, 310},
    {"Toilet", 194, 292},
}};

namespace {

constexpr const char* kName = "BathRoomDecoration";
constexpr int kFirstCategoryButton = 11;

} // namespace

eng::Scene* BathRoomDecoration::createScene() { return sceneWithLayer<BathRoomDecoration>(); }

BathRoomDecoration* BathRoomDecoration::create() { return eng::makeAutoreleased<BathRoomDecoration>(); }

// Looks count from 1 and follow the name directly: category 4, look 3 gives Sink3.png.
std::string BathRoomDecoration::fittingPicture(int category, int k) {
    return eng::formatString("%s%d.png", kFittings[size_t(category)].name, k);
}

// The hyphen keeps button pictures apart from room pictures: category 4, variant 3 gives
// Sink-3.png, not Sink3.png.
std::string BathRoomDecoration::variantButtonPicture(int category, int k) {
    return eng::formatString("%s-%d.png", kFittings[size_t(category)].name, k);
}

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToLevelScreen, {60, 80}, {180, 80}};

bool BathRoomDecoration::init() {
    if (!eng::Layer::init()) return false;
    setName(kName);
    addPlayareaPanel(this, setting_BathRoomDecoration);
    // Read before anything is placed, since the positions below are worked out from w and h.
    visible_size = visibleSize();
    const float w = visible_size.width, h = visible_size.height;
    beginFrame();

    addBackground("bathroom-BG.jpg");

    // The room is the 1024 x 768 composition centred in the visible area.
    const eng::Vec2 base(w / 2 - 512, h / 2 - 384);
    for (int i = 0; i < kCategories; ++i) {
        // In a visible area of 1280 x 768, base is (128, 0) and the bathtub stands at (968, 229).
        // The position is kept because SideItemUse plays its burst there.
        fittingPositions[size_t(i)] = base + eng::Vec2(kFittings[size_t(i)].x, kFittings[size_t(i)].y);
        eng::Sprite* fitting = eng::Sprite::create(fittingPicture(i, 1));
        fitting->setPosition(fittingPositions[size_t(i)]);
        addChild(fitting);
        fittings[size_t(i)] = fitting;
    }

    // Backing panels: one turned along the category strip at the top, one upright
    // behind the variant strip on the right.
    categoryPanel = eng::Sprite::create("Sink_11.png");
    categoryPanel->setPosition(w / 2 + 150, h - 100);
    categoryPanel->setScale(1.2f, 1.0f);
    categoryPanel->setRotation(90);
    addChild(categoryPanel);
    variantPanel = eng::Sprite::create("Sink_11.png");
    variantPanel->setPosition(centrePlus(440, 160));
    addChild(variantPanel);

    categoryStrip = addStrip({eng::ui::ListView::Direction::Horizontal, {350, 180}, {w / 2 - 30, h / 2 + 200}, 50});
    for (int i = 0; i < kCategories; ++i)
        categoryButtons[size_t(i)] = addStripButton(
            categoryStrip, eng::formatString("Bath_Btn_%d.png", kFirstCategoryButton + i), i,
            [this](eng::Ref* sender, eng::ui::TouchEventType type) { ItemUse(sender, type); });

    variantStrip = addStrip({eng::ui::ListView::Direction::Vertical, {170, 380}, centrePlus(360, -30), 50});
    // The buttons open on category 0, matching the initial selectedCategory, so a variant tapped
    // before any category dresses the bathtub. Tags run from 0 and pictures from 1, hence j + 1.
    for (int j = 0; j < kVariants; ++j)
        variantButtons[size_t(j)] = addStripButton(
            variantStrip, variantButtonPicture(0, j + 1), j,
            [this](eng::Ref* sender, eng::ui::TouchEventType type) { SideItemUse(sender, type); });

    toolCompleteBurst = addBurst();

    glideToStart(categoryStrip);
    glideToStart(variantStrip);

    // The layer's own finger only says where it came down and keeps the touch.
    listenToOneFinger({.down = [](eng::Vec2) { return true; },
                       .logTag = kName,
                       .downLog = "onTouchBegan touchLoc Vec2= %f, %f"});
    finishFrame(kFrame, setting_BathRoomDecoration);
    return true;
}

void BathRoomDecoration::ItemUse(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (!isChoice(sender, type)) return;
    const int category = static_cast<eng::Node*>(sender)->getTag();
    // The tag goes on to index kFittings and the fitting arrays with no further test, so one out
    // of range must stop here, leaving the selection as it was.
    if (category < 0 || category >= kCategories) return;
    selectedCategory = category;
    // Only the variant buttons change: the room waits for a look to be chosen.
    for (int j = 0; j < kVariants; ++j) reskin(variantButtons[size_t(j)], variantButtonPicture(category, j + 1));
}

void BathRoomDecoration::SideItemUse(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (!isChoice(sender, type)) return;
    const int tag = static_cast<eng::Node*>(sender)->getTag();
    if (tag < 0 || tag >= kVariants) return;
    eng::Sprite* fitting = fittings[size_t(selectedCategory)];
    // Changing the texture of the existing sprite leaves its place in the room alone. Tag 0 loads
    // look 1, so the starting look can be chosen again.
    fitting->setTexture(fittingPicture(selectedCategory, tag + 1));
    toolCompleteBurst->setPosition(fittingPositions[size_t(selectedCategory)]);
    toolCompleteBurst->resetSystem();
}

