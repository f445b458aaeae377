#pragma once
// The host bridge into a real Java VM: static methods are found with FindClass
// and GetStaticMethodID and called with CallStatic*Method on the calling
// thread's JNI environment (a thread the VM does not know yet is attached, and
// detached again when it ends).
//
// A class or method the host lacks fails the lookup quietly: the pending
// ClassNotFoundException / NoSuchMethodError is cleared. A Java exception thrown
// by a host method is cleared after the call and logged once per method name,
// so it never reaches the Java caller of the native that made the call.

#include <jni.h>

#include <mutex>
#include <set>
#include <string>

#include "engine/jni/HostBridge.h"

namespace eng {

class JniHostBridge final : public HostBridge {
public:
    explicit JniHostBridge(JavaVM* vm) : vm_(vm) {}

    bool getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override;
    void callStaticVoidMethod(const StaticMethodInfo& info) override;
    void callStaticVoidMethodLong(const StaticMethodInfo& info, int64_t argument) override;
    float callStaticFloatMethod(const StaticMethodInfo& info) override;
    void releaseClass(StaticMethodInfo& info) override;

    // The VM this library was loaded into (saved by JNI_OnLoad); null outside a VM.
    static JavaVM* javaVM();
    // The calling thread's environment in `vm`, attaching the thread if needed; null if that fails.
    static JNIEnv* environment(JavaVM* vm);

private:
    // Clears an exception the last call left pending; true when there was one.
    bool clearPendingException(JNIEnv* env, const StaticMethodInfo& info);

    JavaVM* vm_;
    std::mutex reportedMutex_;
    std::set<std::string> reported_;
};

} // namespace eng

// Called by the VM when it loads this library: saves the VM and installs a
// JniHostBridge as eng::hostBridge().
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
