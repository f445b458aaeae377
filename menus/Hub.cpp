/*
 * Builds a hub's layer from its HubDef and turns taps on the room buttons into scene changes. The
 * scenery, buttons and touch listener are set up between beginFrame and finishFrame. A button's
 * tag is its index in roomScenes_, which is how call_Setting_Option gets from the sender to a
 * scene id.
 */
#include "menus/Hub.h"

#include "core/GameController.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "frame/Design.h"
#include "frame/SettingsPanel.h"
#include "menus/PictureButton.h"

bool Hub::buildHub(const HubDef& def) {
    setName(def.name);
    addPlayareaPanel(this, *def.panelSlot);

    visible_size = visibleSize();
    const float w = visible_size.width, h = visible_size.height;
    beginFrame();

    // The copies stand 1024 points apart; at a width of 1024 their centres are 512, -512 and 1536.
    // The outer two are mirrored, so the same edge of the picture meets at each seam.
    const float backgroundX[] = {w / 2, w / 2 - 1024, w / 2 + 1024};
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* background = eng::Sprite::create("lvl-BG.jpg");
        background->setPosition(backgroundX[i], h / 2);
        background->setFlippedX(i != 0);
        addChild(background, 0);
    }

    eng::Sprite* character = eng::Sprite::create("lvl-char.png");
    character->setPosition(w / 2 + def.characterDx, h / 2 - 40);
    addChild(character, 0);

    std::vector<eng::MenuItem*> items;
    roomScenes_.clear();
    for (const HubRoom& room : def.rooms) {
        eng::MenuItemSprite* button =
            pictureButton(room.picture, [this](eng::Ref* sender) { call_Setting_Option(sender); });
        button->setPosition(w / 2 + room.dx, h / 2 + room.dy);
        // The tag is taken before the push, so the first button gets 0. It matches the index in
        // roomScenes_ only if roomButtons starts empty, so build a layer once.
        button->setTag(int(roomButtons.size()));
        roomButtons.push_back(button);
        roomScenes_.push_back(room.sceneId);
        items.push_back(button);
    }

    for (const HubView& view : def.views) {
        eng::Sprite* sprite = eng::Sprite::create(view.picture);
        sprite->setPosition(w / 2 + view.dx, h / 2 + view.dy);
        addChild(sprite, 0);
        roomViews.push_back(sprite);
    }

    eng::Menu* menu = eng::Menu::createWithArray(items);
    menu->setPosition(0, 0);
    addChild(menu, 10);

    touchListener = eng::EventListenerTouchOneByOne::create();
    touchListener->onTouchBegan = [this](eng::Touch* t, eng::Event* e) { return onTouchBegan(t, e); };
    eng::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touchListener, this);

    SceneFrameConfig frame;
    frame.back = SceneFrameConfig::BackKey::ToLevelScreen;
    frame.moreGamesAt = def.moreGamesAt;
    frame.rateUsAt = def.rateUsAt;
    // The hubs carry the completion view but never run it.
    frame.panel = *def.panelSlot;
    finishFrame(frame);
    return true;
}

int Hub::sceneForRoom(int tag) const {
    // With three rooms the tags 0 to 2 are valid; 3 or a negative tag gives -1, and the caller
    // then opens nothing.
    if (tag < 0 || size_t(tag) >= roomScenes_.size()) return -1;
    return roomScenes_[size_t(tag)];
}

void Hub::call_Setting_Option(eng::Ref* sender) {
    eng::Node* button = pulseTappedButton(sender);
    // Null means the tap is to be ignored, which keeps a quick second tap from creating the scene
    // twice.
    if (!button) return;
    const int id = sceneForRoom(button->getTag());
    if (id >= 0) GameController::getInstance()->createScene(id, 0, 0);
}
