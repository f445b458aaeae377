#include "venues/decoration/DecorationScene.h"

#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/Bursts.h"

namespace {
constexpr float kGlideSeconds = 5;

// Each button is as large as its strip's window, whatever its picture's size,
// and shows the picture in its middle: one button fills the strip at a time.
void fillCell(eng::ui::Button* button, const eng::ui::ListView* strip) {
    button->setContentSize(strip->getContentSize());
}
} // namespace

bool DecorationScene::isChoice(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return false;
    // A null sender or one that is not a node gives null here and is refused, so callers may cast
    // the sender to a node after a true result.
    auto* button = dynamic_cast<eng::Node*>(sender);
    return button && button->getNumberOfRunningActions() == 0;
}

void DecorationScene::addBackground(const std::string& picture) {
    const float w = visible_size.width, h = visible_size.height;
    // On a screen 1024 wide the centres are 512, -512 and 1536. The side step is a fixed 1024,
    // whatever the screen width.
    const float xs[] = {w / 2, w / 2 - 1024, w / 2 + 1024};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* background = eng::Sprite::create(picture);
        background->setPosition(xs[i], h / 2);
        // Only the middle picture, i = 0, stays unmirrored, so each side picture meets it with the
        // same edge of the image.
        background->setFlippedX(i != 0);
        addChild(background);
    }
}

eng::ui::ListView* DecorationScene::addStrip(const StripDef& def) {
    eng::ui::ListView* strip = eng::ui::ListView::create();
    strip->setDirection(def.direction);
    strip->setBounceEnabled(true);
    strip->setScrollBarEnabled(false);
    strip->setContentSize(def.size);
    strip->setItemsMargin(def.margin);
    // A strip is placed by its bottom-left corner, so the backing panels frame it.
    strip->setAnchorPoint({0, 0});
    strip->setPosition(def.at);
    addChild(strip);
    return strip;
}

eng::ui::Button* DecorationScene::addStripButton(eng::ui::ListView* strip, const std::string& picture, int tag,
                                                 eng::ui::Widget::TouchCallback callback) {
    eng::ui::Button* button = eng::ui::Button::create(picture, picture);
    fillCell(button, strip);
    button->setTag(tag);
    button->addTouchEventListener(std::move(callback));
    strip->pushBackCustomItem(button);
    return button;
}

void DecorationScene::reskin(eng::ui::Button* button, const std::string& picture) {
    // A new picture gives the button that picture's size: it gets its cell's back.
    const eng::Size cell = button->getContentSize();
    button->loadTextures(picture, picture);
    button->setContentSize(cell);
}

void DecorationScene::glideToStart(eng::ui::ListView* strip) {
    // Places the buttons just added first, since the jump to the far end depends on the length of
    // the content.
    strip->doLayout();
    if (strip->getDirection() == eng::ui::ListView::Direction::Horizontal) {
        strip->jumpToRight();
        strip->scrollToLeft(kGlideSeconds, true);
    } else {
        strip->jumpToBottom();
        strip->scrollToTop(kGlideSeconds, true);
    }
}

eng::ParticleSystem* DecorationScene::addBurst() { return ::addBurst(this, Burst::ToolComplete, 50); }

