#pragma once
// Where the back key and the panel's menu button lead. The two factories belong
// to the menus (the venue map and the main screen); the frame only calls them.

#include <functional>

namespace eng {
class Scene;
}

eng::Scene* createLevelScreenScene();
eng::Scene* createMainScreenScene();

// Once the host's back dialog has been confirmed (Is_keyBackClicked), takes the
// answer and fades (0.3 s) to the scene that `destination` builds. Returns true
// when it took an answer. Two polls running in the same frame cannot both take it.
bool leaveIfBackConfirmed(const std::function<eng::Scene*()>& destination);
