/*
 * Describes a hub of two rooms and leaves the building to buildHub, which adds children and so
 * runs after the base layer's init.
 */
#include "menus/ClubHouse.h"

#include "frame/Design.h"
#include "frame/SceneWithLayer.h"
#include "frame/SettingsPanel.h"

eng::Scene* ClubHouse::createScene() { return sceneWithLayer<ClubHouse>(); }

ClubHouse* ClubHouse::create() { return eng::makeAutoreleased<ClubHouse>(); }

bool ClubHouse::init() {
    if (!eng::Layer::init()) return false;
    // Room order sets the tags: gym-view.png gets 0 and opens scene 21, theator-view.png gets 1
    // and opens 20.
    HubDef def{
        "ClubHouse",
        &setting_ClubHouse,
        250,
        {
            {"gym-view.png", -200, 180, 21},
            {"theator-view.png", -200, -180, 20},
        },
        {},  // the buttons are the views here
        designPoint(60, 523),
        designPoint(60, 703),
    };
    return buildHub(def);
}
