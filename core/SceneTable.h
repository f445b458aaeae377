#pragma once
// The table behind GameController::createScene: for each scene id, how the scene
// is handed to the director and the factory that builds it. The table itself is
// in core/GameController.cpp.

#include <span>

namespace eng {
class Scene;
}

enum class SceneSwitch {
    RunFirst,  // the first scene of the run (Director::runWithScene)
    Fade,      // replaces the running scene through a 0.5 s fade
    Replace,   // replaces the running scene at once
};

struct SceneEntry {
    int id;
    SceneSwitch how;
    eng::Scene* (*factory)();  // null while the scene class does not exist yet
};

// Every id that leads somewhere, once each.
std::span<const SceneEntry> sceneTable();
// The entry for `id`, or null when the id leads nowhere (4, below 0, above 21).
const SceneEntry* findSceneEntry(int id);
// Builds the entry's scene and hands it to the director; false when nothing was built.
bool switchToScene(const SceneEntry& entry);
