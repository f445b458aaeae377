/*
 * Wires the game to a script driver in place of a screen, speakers and a phone. The constructor
 * installs the services but does not start the game: the driver holds a launch function, and
 * commands that need the running game call launch() first. Host calls and sound reports go out
 * through the driver's emit(), and the destructor withdraws what refers to this object before its
 * members go.
 */
#include "app/HeadlessSession.h"

#include <climits>

#include "app/AppDelegate.h"
#include "core/GameController.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/jni/HostBridge.h"
#include "engine/math/Narrowing.h"
#include "engine/store/KeyValueStore.h"

namespace {

constexpr const char* kTag = "driver";

// The native methods the host activity calls back into the game.
constexpr const char* kHostCallbacks[] = {"KeybackCalled",     "AppRated",        "TimerStart",
                                          "LevelScreenCalled", "NextLevelCalled", "callCppMethod"};

// Both references are kept inside the commands, so the driver and the host must outlive any
// command run. Each command answers with an error text, or an empty string when there is nothing
// to complain about.
void addHostCommands(eng::ScriptDriver& driver, host::InProcessHost& host) {
    driver.addCommand("host", [&driver, &host](const eng::ScriptLine& line) {
        if (line.argCount() != 1) return std::string("expected: host NAME");
        const std::string& name = line.arg(0);
        bool known = false;
        std::string names;
        for (const char* callback : kHostCallbacks) {
            // The loop does not stop at a match, because the same pass collects the names for the
            // error message.
            known = known || name == callback;
            names += names.empty() ? callback : std::string(", ") + callback;
        }
        if (!known) return "unknown host callback " + name + " (one of " + names + ")";
        // Launching builds the delegate, whose constructor registers the native callbacks, so it
        // has to precede the call into the game. A name refused above starts nothing.
        driver.launch();
        if (!host.callNative(name))
            eng::logPrint(eng::LogPriority::Warn, kTag, "the game has no native method %s", name.c_str());
        return std::string();
    }, false);
    driver.addCommand("host-scale", [&host](const eng::ScriptLine& line) {
        double factor = 0;
        if (line.argCount() != 1) return std::string("expected: host-scale FACTOR");
        if (!eng::ScriptDriver::parseNumber(line.arg(0), factor)) return "not a number: " + line.arg(0);
        // No launch here, so a script can set the factor before the game starts and first asks for
        // it.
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
        // The range is checked on the wide integer, before the cast to int: 4294967297 is refused
        // instead of possibly turning into scene 1.
        if (!eng::ScriptDriver::parseInteger(line.arg(0), id) || id < INT_MIN || id > INT_MAX)
            return "not a scene id: " + line.arg(0);
        driver.launch();
        GameController::getInstance()->createScene(int(id), 0, 0);
        return std::string();
    }, false);
}

} // namespace

HeadlessSession::HeadlessSession(const AppOptions& options, eng::ScriptDriver::LineSink out)
    : driver_(std::move(out), [] { launchApplication(kTag); }) {
    // First, so that everything from here on (a damaged store, say) reaches the output.
    driver_.attachToEngine();

    host_.onEvent = [this](const std::string& line) { driver_.emit(line); };
    // The starting answer, which is 1 unless the options give a factor; host-scale replaces it
    // later.
    host_.setScaleLevel(resolvedBanner(options));
    eng::setHostBridge(host_.makeBridge());
    eng::setAudioEngine(
        std::make_unique<eng::RecordingAudioEngine>([this](const std::string& line) { driver_.emit(line); }));
    // A store that cannot be opened logs why and keeps its values in memory.
    eng::setStore(std::make_unique<eng::KeyValueStore>(resolvedStorePath(options)));
    eng::FileUtils::getInstance().setContentRoot(resolvedContentDir(options));
    backend_ = std::make_unique<eng::HeadlessBackend>(
        eng::Size(float(options.windowWidth), float(options.windowHeight)));
    // The engine gets a plain pointer while this object keeps ownership, so the destructor has to
    // clear it before backend_ is destroyed.
    eng::setPlatformBackend(backend_.get());
    addHostCommands(driver_, host_);
    addSceneCommand(driver_);
}

// The event callback and the audio engine's reports both use driver_, so they are removed while it
// still exists. The director is reset while the backend and host bridge are still installed, and
// those two go last.
HeadlessSession::~HeadlessSession() {
    driver_.detachFromEngine();
    host_.onEvent = nullptr;
    eng::setAudioEngine(nullptr);
    eng::Director::getInstance()->reset();
    eng::setPlatformBackend(nullptr);
    eng::setHostBridge(nullptr);
}
