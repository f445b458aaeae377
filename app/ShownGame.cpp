/*
 * Installs the two logging callbacks, which keep the `tag` pointer, so its text must outlive them.
 */
#include "app/ShownGame.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

void logHostCalls(host::InProcessHost& host, const char* tag) {
    // Shared ownership keeps the last line alive after this function returns, and copies of the
    // callback share it.
    auto last = std::make_shared<std::string>();
    host.onEvent = [last, tag](const std::string& line) {
        bool poll = line == "host getScaleLevel";
        if (poll && *last == line) return;
        *last = line;
        eng::logPrint(eng::LogPriority::Info, tag, "%s", line.c_str());
    };
}

void logSceneStarts(const char* tag) {
    eng::Director::getInstance()->onSceneStarted = [tag](eng::Scene* scene) {
        eng::logPrint(eng::LogPriority::Info, tag, "scene %s", scene->getDisplayName().c_str());
    };
}
