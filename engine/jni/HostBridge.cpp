#include "engine/jni/HostBridge.h"

#include <map>
#include <mutex>
#include <utility>

namespace eng {

namespace {

// No host at all: every lookup fails, so callers skip their calls.
class NoHostBridge final : public HostBridge {
public:
    bool getStaticMethodInfo(StaticMethodInfo&, const char*, const char*, const char*) override { return false; }
    void callStaticVoidMethod(const StaticMethodInfo&) override {}
    void callStaticVoidMethodLong(const StaticMethodInfo&, int64_t) override {}
    float callStaticFloatMethod(const StaticMethodInfo&) override { return 1.0f; }
    void releaseClass(StaticMethodInfo& info) override { info.classRef = nullptr; }
};

std::unique_ptr<HostBridge>& bridgeSlot() {
    static std::unique_ptr<HostBridge> bridge = std::make_unique<NoHostBridge>();
    return bridge;
}

// The host may call natives from its own threads while the game registers them at start-up.
struct NativeRegistry {
    std::mutex mutex;
    std::map<std::string, NativeMethods::Function> functions;
};

NativeRegistry& registry() {
    static NativeRegistry instance;
    return instance;
}

} // namespace

HostBridge& hostBridge() { return *bridgeSlot(); }

void setHostBridge(std::unique_ptr<HostBridge> bridge) {
    bridgeSlot() = bridge ? std::move(bridge) : std::make_unique<NoHostBridge>();
}

namespace NativeMethods {

void add(const std::string& javaName, Function function) {
    NativeRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (function) r.functions[javaName] = std::move(function);
    else r.functions.erase(javaName);
}

bool call(const std::string& javaName) {
    Function function;
    {
        NativeRegistry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.functions.find(javaName);
        if (it == r.functions.end()) return false;
        function = it->second;
    }
    // Called outside the lock: a native may itself register or call another.
    function();
    return true;
}

bool has(const std::string& javaName) {
    NativeRegistry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.functions.count(javaName) != 0;
}

} // namespace NativeMethods

} // namespace eng
