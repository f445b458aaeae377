// The game in a desktop window: SDL2 drawing and input, SDL2_mixer sound, and the
// host activity's stand-in drawing its dialogs (and, as a phone host, its ads and
// banner) over the game.

#include <cstdio>
#include <memory>
#include <string>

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
constexpr const char* kWindowIcon = "window-icon.png";

// Every host method the game calls is logged as "host NAME", as the headless
// driver prints it; the banner poll, which asks every frame while no banner is
// known (always, with the family host), only when something else came between.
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

int runDesktop(const AppOptions& options) {
    eng::DesktopOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    eng::parseRendererChoice(options.renderer, window.renderer);  // checked with the other options
    eng::DesktopBackend backend(window);
    if (!backend.openWindow(kWindowTitle)) {
        std::fprintf(stderr, "scrubbleton: %s; to play from a script without a window, use --headless\n",
                     backend.windowError().c_str());
        return 1;
    }

    host::InProcessHost host;
    logHostCalls(host);
    host::DesktopHost dialogs(host, options.phoneHost ? host::DesktopHost::Style::Phone : host::DesktopHost::Style::Family,
                              resolvedBanner(options));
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
    std::string icon = eng::FileUtils::getInstance().fullPathForFilename(kWindowIcon);
    if (!icon.empty()) backend.setWindowIcon(icon);
    else eng::logPrint(eng::LogPriority::Warn, kTag, "no %s in the content folder: the window keeps SDL's icon", kWindowIcon);
    eng::setPlatformBackend(&backend);
    eng::Director::getInstance()->onSceneStarted = [](eng::Scene* scene) {
        eng::logPrint(eng::LogPriority::Info, kTag, "scene %s", scene->getDisplayName().c_str());
    };

    int code = launchApplication(kTag) ? backend.run() : 1;

    eng::Director::getInstance()->onSceneStarted = nullptr;
    eng::Director::getInstance()->reset();
    backend.setOverlay(nullptr);
    host.onEvent = nullptr;
    eng::setAudioEngine(nullptr);
    eng::setPlatformBackend(nullptr);
    eng::setHostBridge(nullptr);
    return code;
}
