/*
 * Sizes a root node to the window at init and finds a display name among its children when it has
 * none.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/WindowSize.h"

namespace eng {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(windowSize());
    return true;
}

std::string Scene::getDisplayName() const {
    if (!getName().empty()) return getName();
    const auto& children = getChildren();
    // The first child added, whatever its z.
    const Node* first = nullptr;
    // setLocalZOrder renews the arrival number, so a child whose z changed counts as a later
    // arrival.
    for (const Node* child : children)
        if (!first || child->getOrderOfArrival() < first->getOrderOfArrival()) first = child;
    return first ? first->getName() : std::string();
}

} // namespace eng
