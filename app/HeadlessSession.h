#pragma once
// The game wired to run without a window, one script line at a time: the script
// driver, the host activity in process, audio that reports what it plays, the
// settings store, the content pack and the headless platform. Besides the
// driver's own commands the script can play the host activity:
//   host NAME         the host calls the game's native method NAME
//   host-scale F      what "getScaleLevel" answers from now on
//   host-remove NAME  the host lacks the Java method NAME from now on
// and, for tests only, open a scene without playing the way to it:
//   open-scene ID     asks GameController for scene ID, as a button of the game would
//
// The headless binary feeds it a whole script; a test or a benchmark in the same
// process hands its driver one line at a time. It installs the engine's
// process-wide services, so one lives at a time; its end takes them down again.

#include <memory>

#include "app/AppOptions.h"
#include "engine/driver/ScriptDriver.h"
#include "host/InProcessHost.h"

namespace eng {
class HeadlessBackend;
}

class HeadlessSession {
public:
    // Every output line goes to `out`, from the first (a damaged store, say) on.
    HeadlessSession(const AppOptions& options, eng::ScriptDriver::LineSink out);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    eng::ScriptDriver& driver() { return driver_; }

private:
    eng::ScriptDriver driver_;
    host::InProcessHost host_;
    std::unique_ptr<eng::HeadlessBackend> backend_;
};
