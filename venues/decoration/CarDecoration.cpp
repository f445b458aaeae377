/*
 * Builds a scene where tapping one of two toggles opens a list of looks and tapping a look changes
 * the sprites on screen. init() creates the sprites and both lists. After that a finger-down goes
 * through onFingerDown to flip, while a lifted list button calls its own handler. The toggle
 * sprites' tags hold the open or closed state, and flip keeps tag, picture and list scale in step.
 * The tag of a list button is its zero-based index, from which the handlers build the picture
 * name.
 */
#include "venues/decoration/CarDecoration.h"

#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Design.h"
#include "frame/SceneWithLayer.h"
#include "frame/SettingsPanel.h"

namespace {

constexpr const char* kName = "CarDecoration";
// List buttons 1..5 show the bodies, 6..10 the wheels.
constexpr int kFirstBodyButton = 1;
// Equals kFirstBodyButton + kLooks. If kLooks grows, this has to move too, or the last bodies and
// the first wheels share pictures.
constexpr int kFirstWheelButton = 6;

eng::Sprite* addSpriteAt(eng::Node* parent, const std::string& picture, eng::Vec2 at) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

} // namespace

eng::Scene* CarDecoration::createScene() { return sceneWithLayer<CarDecoration>(); }

CarDecoration* CarDecoration::create() { return eng::makeAutoreleased<CarDecoration>(); }

// Where the back key leads and where the frame's two buttons stand.
constexpr FrameLayout kFrame{SceneFrameConfig::BackKey::ToLevelScreen, {60, 526.00037f}, {60, 426.00037f}};

bool CarDecoration::init() {
    if (!eng::Layer::init()) return false;
    setName(kName);
    addPlayareaPanel(this, setting_CarDecoration);
    // Set before addBackground, which reads this member to place its three pictures.
    visible_size = visibleSize();
    const float w = visible_size.width, h = visible_size.height;
    beginFrame();

    addBackground("car-view_bg.jpg");
    car = addSpriteAt(this, "car_2.png", centrePlus(0, 100));
    // The wheels' places are fractions of a 1024 by 768 screen: at that size this one sits at x
    // 731.6, at twice the width at x 1463.3.
    frontWheel = addSpriteAt(this, "tyer_1.png", {w / 1024 * 731.6405f, h / 768 * 352.0537f});
    rearWheel = addSpriteAt(this, "tyer_1.png", {w / 1024 * 307.3374f, h / 768 * 355.0488f});
    carButton = addSpriteAt(this, "car-btn-2.png", centrePlus(-200, -200));
    // The starting tag has to agree with the closed picture and the list's scale of 0, since flip
    // decides from the tag alone.
    carButton->setTag(kClosed);
    wheelButton = addSpriteAt(this, "wheel-btn-2.png", centrePlus(200, -200));
    wheelButton->setTag(kClosed);
    toolCompleteBurst = addBurst();

    // Both lists stand at the same place, hidden until a toggle opens one.
    const StripDef listDef{eng::ui::ListView::Direction::Vertical, {170, 380}, centrePlus(330, -30), 40};
    bodyList = addStrip(listDef);
    for (int k = 0; k < kLooks; ++k)
        bodyButtons[size_t(k)] = addStripButton(
            bodyList, eng::formatString("Car_Decore_%d.png", kFirstBodyButton + k), k,
            [this](eng::Ref* sender, eng::ui::TouchEventType type) { SideItemUse(sender, type); });
    wheelList = addStrip(listDef);
    for (int k = 0; k < kLooks; ++k)
        wheelButtons[size_t(k)] = addStripButton(
            wheelList, eng::formatString("Car_Decore_%d.png", kFirstWheelButton + k), k,
            [this](eng::Ref* sender, eng::ui::TouchEventType type) { WheelItemUse(sender, type); });
    // Runs after the buttons are in, because glideToStart lays the list out and jumps to its far
    // end before scrolling back.
    for (eng::ui::ListView* list : {bodyList, wheelList}) {
        glideToStart(list);  // the glide runs while the list is still hidden
        list->setScale(0);
    }

    listenToOneFinger({.down = [this](eng::Vec2 at) { return onFingerDown(at); },
                       .logTag = kName,
                       .downLog = "onTouchBegan touchLoc Vec2= %f, %f",
                       .upLog = "DustPos[]=Vec2(visibleSize.width/1024*%f,visibleSize.height/768*%f);"});
    finishFrame(kFrame, setting_CarDecoration);
    return true;
}

CarDecoration::Toggle CarDecoration::carToggle() const {
    return {carButton, bodyList, "car-btn-1.png", "car-btn-2.png"};
}

CarDecoration::Toggle CarDecoration::wheelToggle() const {
    return {wheelButton, wheelList, "wheel-btn-1.png", "wheel-btn-2.png"};
}

// With the car list open, a tap on the wheel toggle finds kClosed, so wheels open and the car side
// is reset. A second tap finds kOpen and both end closed. At most one list is therefore at scale
// 1, which matters as they share one place.
void CarDecoration::flip(const Toggle& mine, const Toggle& other) {
    const bool opening = mine.button->getTag() != kOpen;
    mine.button->setTexture(opening ? mine.openPicture : mine.closedPicture);
    mine.button->setTag(opening ? kOpen : kClosed);
    other.button->setTexture(other.closedPicture);
    other.button->setTag(kClosed);
    other.list->setScale(0);
    mine.list->setScale(opening ? 1 : 0);
}

// The toggles are children of this layer, which the banner may have scaled.
bool CarDecoration::onFingerDown(eng::Vec2 at) {
    if (carButton->getBoundingBox().containsPoint(at)) flip(carToggle(), wheelToggle());
    if (wheelButton->getBoundingBox().containsPoint(at)) flip(wheelToggle(), carToggle());
    return true;
}

void CarDecoration::SideItemUse(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (!isChoice(sender, type)) return;
    // Tags run from 0 to 4 and pictures from 1 to 5, so the third button, tag 2, gives car_3.png.
    const int k = static_cast<eng::Node*>(sender)->getTag() + 1;
    car->setTexture(eng::formatString("car_%d.png", k));
}

void CarDecoration::WheelItemUse(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (!isChoice(sender, type)) return;
    // One name serves both tyres, so they can't differ.
    const std::string picture = eng::formatString("tyer_%d.png", static_cast<eng::Node*>(sender)->getTag() + 1);
    frontWheel->setTexture(picture);
    rearWheel->setTexture(picture);
    toolCompleteBurst->setPosition(centrePlus(0, 0));
    toolCompleteBurst->resetSystem();
}
