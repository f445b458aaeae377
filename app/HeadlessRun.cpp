// The game without a window, driven by a script (see engine/driver/ScriptDriver.h).
// Besides the driver's own commands the script can play the host activity:
//   host NAME         the host calls the game's native method NAME
//   host-scale F      what "getScaleLevel" answers from now on
//   host-remove NAME  the host lacks the Java method NAME from now on
// and, for tests only, open a scene without playing the way to it:
//   open-scene ID     asks GameController for scene ID, as a button of the game would

#include <climits>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/AppDelegate.h"
#include "app/AppOptions.h"
#include "core/GameController.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/jni/HostBridge.h"
#include "engine/math/Narrowing.h"
#include "engine/store/KeyValueStore.h"
#include "host/InProcessHost.h"

// Shots are drawn by the desktop backend's software renderer; a build without it
// answers `shot` with a warning that drawing is not available.
#if SCRUB_DESKTOP
#include "engine/backend/sdl/SoftwareShot.h"
#endif

namespace {

constexpr const char* kTag = "driver";

// The native methods the host activity calls back into the game.
constexpr const char* kHostCallbacks[] = {"KeybackCalled",     "AppRated",        "TimerStart",
                                          "LevelScreenCalled", "NextLevelCalled", "callCppMethod"};

void addHostCommands(eng::ScriptDriver& driver, host::InProcessHost& host) {
    driver.addCommand("host", [&driver, &host](const eng::ScriptLine& line) {
        if (line.argCount() != 1) return std::string("expected: host NAME");
        const std::string& name = line.arg(0);
        bool known = false;
        std::string names;
        for (const char* callback : kHostCallbacks) {
            known = known || name == callback;
            names += names.empty() ? callback : std::string(", ") + callback;
        }
        if (!known) return "unknown host callback " + name + " (one of " + names + ")";
        driver.launch();
        if (!host.callNative(name))
            eng::logPrint(eng::LogPriority::Warn, kTag, "the game has no native method %s", name.c_str());
        return std::string();
    }, false);
    driver.addCommand("host-scale", [&host](const eng::ScriptLine& line) {
        double factor = 0;
        if (line.argCount() != 1) return std::string("expected: host-scale FACTOR");
        if (!eng::ScriptDriver::parseNumber(line.arg(0), factor)) return "not a number: " + line.arg(0);
        host.setScaleLevel(eng::narrowToFloat(factor));
        return std::string();
    }, false);
    driver.addCommand("host-remove", [&host](const eng::ScriptLine& line) {
        if (line.argCount() != 1) return std::string("expected: host-remove NAME");
        host.removeMethod(line.arg(0));
        return std::string();
    }, false);
}

// A test-only shortcut to a scene whose way there another scene holds (the
// decoration scenes open from the bathroom's and the garage's next arrows).
void addSceneCommand(eng::ScriptDriver& driver) {
    driver.addCommand("open-scene", [&driver](const eng::ScriptLine& line) {
        long long id = 0;
        if (line.argCount() != 1) return std::string("expected: open-scene ID");
        if (!eng::ScriptDriver::parseInteger(line.arg(0), id) || id < INT_MIN || id > INT_MAX)
            return "not a scene id: " + line.arg(0);
        driver.launch();
        GameController::getInstance()->createScene(int(id), 0, 0);
        return std::string();
    }, false);
}

void writeLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int runHeadless(const AppOptions& options) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::fprintf(stderr, "scrubbleton: cannot read the script %s\n", options.script.c_str());
            return 1;
        }
        script = &file;
    }

    eng::ScriptDriver driver(writeLine, [] { launchApplication(kTag); });
    driver.setFlush([] { std::fflush(stdout); });
    // First, so that everything from here on (a damaged store, say) reaches the output.
    driver.attachToEngine();

    host::InProcessHost host;
    host.onEvent = [&driver](const std::string& line) { driver.emit(line); };
    host.setScaleLevel(resolvedBanner(options));
    eng::setHostBridge(host.makeBridge());
    eng::setAudioEngine(
        std::make_unique<eng::RecordingAudioEngine>([&driver](const std::string& line) { driver.emit(line); }));
    // A store that cannot be opened logs why and keeps its values in memory.
    eng::setStore(std::make_unique<eng::KeyValueStore>(resolvedStorePath(options)));
    eng::FileUtils::getInstance().setContentRoot(resolvedContentDir(options));
    eng::HeadlessBackend backend(eng::Size(float(options.windowWidth), float(options.windowHeight)));
    eng::setPlatformBackend(&backend);
    addHostCommands(driver, host);
    addSceneCommand(driver);
#if SCRUB_DESKTOP
    // A shot is drawn off screen by the window's own drawing code, at the frame size.
    driver.setShotHook([&options](const std::string& path) {
        return eng::writeSceneShot(path, options.windowWidth, options.windowHeight);
    });
#endif

    int code = driver.run(*script);

    // Nothing more reaches the output once the script is over.
    std::fflush(stdout);
    driver.detachFromEngine();
    host.onEvent = nullptr;
    eng::setAudioEngine(nullptr);
    eng::Director::getInstance()->reset();
    eng::setPlatformBackend(nullptr);
    eng::setHostBridge(nullptr);
    return code;
}
