// The game in a desktop window: SDL2 drawing and input, SDL2_mixer sound, and the
// host activity's stand-in drawing its dialogs (and, as a phone host, its ads and
// banner) over the game.

#include <cstdio>
#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "app/AppOptions.h"
#include "app/ShownGame.h"
#include "engine/audio/AudioEngine.h"
#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/HostBridge.h"
#include "host/DesktopHost.h"

namespace {

constexpr const char* kTag = "desktop";
constexpr const char* kWindowTitle = "Scrubbleton";
constexpr const char* kWindowIcon = "window-icon.png";

} // namespace

// Opens the window, wires the game to it, runs it and takes the wiring down again. The backend,
// host and dialogs live on this function's stack while process-wide services point at them, so a
// path that returns after wireShownGame must pass through the teardown at the end.
int runDesktop(const AppOptions& options) {
    eng::DesktopOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    eng::parseRendererChoice(options.renderer, window.renderer);  // checked with the other options
    eng::DesktopBackend backend(window);
    // Nothing process-wide is installed yet, so this early return has nothing to undo.
    if (!backend.openWindow(kWindowTitle)) {
        std::fprintf(stderr, "scrubbleton: %s; to play from a script without a window, use --headless\n",
                     backend.windowError().c_str());
        return 1;
    }

    host::InProcessHost host;
    logHostCalls(host, kTag);
    host::DesktopHost dialogs(host, options.phoneHost ? host::DesktopHost::Style::Phone : host::DesktopHost::Style::Family,
                              resolvedBanner(options));
    wireShownGame(kTag, backend, host, dialogs, std::make_unique<eng::SdlAudioEngine>(), resolvedStorePath(options),
                  resolvedContentDir(options));
    // The lookup needs the content root that wireShownGame has just set. A missing icon costs a
    // warning, not the run.
    std::string icon = eng::FileUtils::getInstance().fullPathForFilename(kWindowIcon);
    if (!icon.empty()) backend.setWindowIcon(icon);
    else eng::logPrint(eng::LogPriority::Warn, kTag, "no %s in the content folder: the window keeps SDL's icon", kWindowIcon);

    // A failed launch gives exit code 1 but still goes through the teardown.
    int code = launchApplication(kTag) ? backend.run() : 1;

    eng::Director::getInstance()->onSceneStarted = nullptr;
    // The Director is reset while the sound, platform and host bridge are still installed, so
    // scenes being torn down can still reach them; the services go afterwards.
    eng::Director::getInstance()->reset();
    backend.setOverlay(nullptr);
    host.onEvent = nullptr;
    eng::setAudioEngine(nullptr);
    eng::setPlatformBackend(nullptr);
    eng::setHostBridge(nullptr);
    return code;
}
