#pragma once
// Calls from the game into the host application's static methods, in the shape
// of the JNI: look a static method up by class path, name and signature, call it
// as a static void or static float method, release the class reference.
//
// Two bridges exist: one into a real Java VM (JniHostBridge) and one into a host
// in the same process (InProcessHostBridge, used on the desktop and by the script
// driver). The host's calls back into the game are native functions registered
// by name (NativeMethods).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

struct StaticMethodInfo {
    void* classRef = nullptr;   // jclass for the JNI bridge
    void* methodId = nullptr;   // jmethodID for the JNI bridge
    std::string className, methodName, signature;
};

class HostBridge {
public:
    virtual ~HostBridge() = default;
    // Fills `info` and returns true when the class has the static method; false (and
    // no other effect) when it does not.
    virtual bool getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                                     const char* signature) = 0;
    virtual void callStaticVoidMethod(const StaticMethodInfo& info) = 0;
    virtual void callStaticVoidMethodLong(const StaticMethodInfo& info, int64_t argument) = 0;
    // NaN when the host method did not return normally (it threw).
    virtual float callStaticFloatMethod(const StaticMethodInfo& info) = 0;
    virtual void releaseClass(StaticMethodInfo& info) = 0;
};

// The bridge in use. Before one is set, every lookup fails (there is no host).
// Loading the library into a Java VM installs a JniHostBridge (JNI_OnLoad).
HostBridge& hostBridge();
// nullptr goes back to no host.
void setHostBridge(std::unique_ptr<HostBridge> bridge);

// Native functions the host may call, by their Java method name ("KeybackCalled").
// A host in a real Java VM finds the exported JNI functions by their own names;
// this registry is how a host in the same process reaches the same functions.
// Safe to use from any thread.
namespace NativeMethods {
using Function = std::function<void()>;
// Adds or replaces the native of that name (an empty function removes it).
void add(const std::string& javaName, Function function);
// Calls it and returns true, or returns false when no such native exists.
bool call(const std::string& javaName);
bool has(const std::string& javaName);
} // namespace NativeMethods

} // namespace eng
