// The game in a web page: the page's canvas, touches and keys, WebAudio sound,
// the settings store in the browser's storage and the family host drawing its
// dialogs over the game. The page (web/) has put the content pack in /content
// and the stored settings in its store folder before main runs, and tells the
// store's path through Module.scrubStorePath.

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/web/WebAudioEngine.h"
#include "engine/backend/web/WebBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "host/DesktopHost.h"
#include "host/InProcessHost.h"

namespace {

constexpr const char* kTag = "web";
constexpr const char* kContentDir = "/content";

// clang-format off
EM_JS(char*, page_store_path, (), {
    var path = Module.scrubStorePath || "/store/store";
    var size = lengthBytesUTF8(path) + 1;
    var out = _malloc(size);
    stringToUTF8(path, out, size);
    return out;
});
// The game ended (the exit dialog's yes): a page opened by a script closes;
// any other starts the game again from its beginning.
EM_JS(void, page_game_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
// clang-format on

// Every host method the game calls is logged as "host NAME", as the window logs
// it; the banner poll only when something else came between.
void logHostCalls(host::InProcessHost& host) {
    auto last = std::make_shared<std::string>();
    host.onEvent = [last](const std::string& line) {
        bool poll = line == "host getScaleLevel";
        if (poll && *last == line) return;
        *last = line;
        eng::logPrint(eng::LogPriority::Info, kTag, "%s", line.c_str());
    };
}

} // namespace

int main() {
    // Everything lives as long as the page: the browser runs the loop after main returns.
    auto* backend = new eng::WebBackend();
    auto* host = new host::InProcessHost();
    logHostCalls(*host);
    auto* dialogs = new host::DesktopHost(*host, host::DesktopHost::Style::Family);
    eng::setHostBridge(host->makeBridge());
    backend->setOverlay(dialogs);

    auto* sound = new eng::WebAudioEngine();
    eng::setAudioEngine(std::unique_ptr<eng::AudioEngine>(sound));
    backend->onBackground = [sound](bool background) {
        if (background) sound->suspend();
        else sound->resume();
    };
    backend->onEnded = [] { page_game_ended(); };

    char* storePath = page_store_path();
    eng::setStore(std::make_unique<eng::KeyValueStore>(storePath));
    std::free(storePath);
    eng::FileUtils::getInstance().setContentRoot(kContentDir);
    eng::setPlatformBackend(backend);
    eng::Director::getInstance()->onSceneStarted = [](eng::Scene* scene) {
        eng::logPrint(eng::LogPriority::Info, kTag, "scene %s", scene->getDisplayName().c_str());
    };

    if (!launchApplication(kTag)) return 1;
    backend->start();
    return 0;
}
