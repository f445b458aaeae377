// The game in a desktop window: SDL2 drawing and input, SDL2_mixer sound, and the
// host activity's stand-in drawing its dialogs and banner over the game.

#include <memory>

#include "app/AppDelegate.h"
#include "app/AppOptions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/HostBridge.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "host/DesktopHost.h"
#include "host/InProcessHost.h"

namespace {

constexpr const char* kTag = "desktop";
constexpr const char* kWindowTitle = "Scrubbleton";

} // namespace

int runDesktop(const AppOptions& options) {
    eng::DesktopOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    eng::parseRendererChoice(options.renderer, window.renderer);  // checked with the other options
    eng::DesktopBackend backend(window);
    if (!backend.openWindow(kWindowTitle)) {
        eng::logPrint(eng::LogPriority::Error, kTag, "no window could be opened; try --headless");
        return 1;
    }

    host::InProcessHost host;
    host::DesktopHost dialogs(host, resolvedBanner(options));
    eng::setHostBridge(host.makeBridge());
    backend.setOverlay(&dialogs);

    auto* sound = new eng::SdlAudioEngine();
    eng::setAudioEngine(std::unique_ptr<eng::AudioEngine>(sound));
    // Away from the screen nothing is heard; the game's own pause state is kept.
    backend.onBackground = [sound](bool background) {
        if (background) sound->suspend();
        else sound->resume();
    };

    eng::setStore(std::make_unique<eng::KeyValueStore>(resolvedStorePath(options)));
    eng::FileUtils::getInstance().setContentRoot(resolvedContentDir(options));
    eng::setPlatformBackend(&backend);
    eng::Director::getInstance()->onSceneStarted = [](eng::Scene* scene) {
        eng::logPrint(eng::LogPriority::Info, kTag, "scene %s", scene->getDisplayName().c_str());
    };

    int code = launchApplication(kTag) ? backend.run() : 1;

    eng::Director::getInstance()->onSceneStarted = nullptr;
    eng::Director::getInstance()->reset();
    backend.setOverlay(nullptr);
    eng::setAudioEngine(nullptr);
    eng::setPlatformBackend(nullptr);
    eng::setHostBridge(nullptr);
    return code;
}
