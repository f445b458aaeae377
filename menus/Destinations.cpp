// The back key's and the panel menu button's destinations, built through the
// scenes' own factories (not through GameController::createScene).

#include "frame/Destinations.h"

#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"

eng::Scene* createLevelScreenScene() { return LevelScreen::createScene(); }
eng::Scene* createMainScreenScene() { return MainScreen::createScene(); }
