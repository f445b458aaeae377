/*
 * Records the most recently constructed Application, so that getInstance() can reach it without
 * owning it.
 */
#include "engine/director/Application.h"

namespace eng {

namespace {
Application*& instanceSlot() {
    static Application* instance = nullptr;
    return instance;
}
} // namespace

Application::Application() { instanceSlot() = this; }

Application::~Application() {
    // Clears the slot only if it still names this object, so destroying an older instance leaves a
    // newer one registered.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

Application* Application::getInstance() { return instanceSlot(); }

} // namespace eng
