#include "menus/House.h"

#include "frame/Design.h"
#include "frame/SceneWithLayer.h"
#include "frame/SettingsPanel.h"

eng::Scene* House::createScene() { return sceneWithLayer<House>(); }

House* House::create() { return eng::makeAutoreleased<House>(); }

bool House::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size win = winSize();
    // The frame buttons' x is in points, not a design coordinate: 962 at the design size.
    const float buttonX = 450 + (win.width / 1024 * visibleSize().width) / 2;
    HubDef def{
        "House",
        &setting_House,
        300,
        {
            {"bedroom.png", -300, 240, 15},
            {"kitchen.png", -80, 0, 17},
            {"bathroom.png", -300, -240, 16},
        },
        {
            // Beside their buttons: the kitchen's to the left, the others to the right.
            {"kitchen-view.png", -380, 0},
            {"bedroom-view.png", 0, 240},
            {"bathroom-view.png", 0, -240},
        },
        eng::Vec2(buttonX, win.height / 768 * 623),
        eng::Vec2(buttonX, win.height / 768 * 723),
    };
    return buildHub(def);
}
