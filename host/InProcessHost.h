#pragma once
// The host activity's stand-in on the desktop and under the script driver: it
// has every static Java method the game calls (by name and signature), records
// each call, answers "getScaleLevel" with a factor it is given, can be told to
// lack a method, and can call the game's native callbacks by their Java names.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/jni/HostBridge.h"

namespace host {

class InProcessHost {
public:
    InProcessHost();

    bool hasMethod(const std::string& name, const std::string& signature) const;
    // From now on the host lacks this method (every signature).
    void removeMethod(const std::string& name);
    // What "getScaleLevel" returns from now on (1.0 until told otherwise).
    void setScaleLevel(float factor) { scale_ = factor; }
    float scaleLevel() const { return scale_; }

    // One line per event, in order: "host NAME" for each method called,
    // "host-miss NAME" for each failed lookup.
    std::function<void(const std::string& line)> onEvent;
    // Runs after a call of the named method is recorded (the desktop host shows its dialogs here).
    void setHandler(const std::string& name, std::function<void()> handler);

    // The host calls a native method of the game; false when the game has none by that name.
    bool callNative(const std::string& javaName);

    // A bridge for eng::setHostBridge that talks to this host (which must outlive it).
    std::unique_ptr<eng::HostBridge> makeBridge();

    // The argument of the last call that took one ("Submit_Score"); 0 before any.
    int64_t lastLongArgument() const { return lastLongArgument_; }

    // Used by the bridge.
    void recordCall(const std::string& name);
    void recordMiss(const std::string& name);
    void recordArgument(int64_t argument) { lastLongArgument_ = argument; }

private:
    std::set<std::pair<std::string, std::string>> methods_;
    std::map<std::string, std::function<void()>> handlers_;
    float scale_ = 1.0f;
    int64_t lastLongArgument_ = 0;
};

} // namespace host
