/*
 * Carries the game's calls to static Java methods through JNI. JNI_OnLoad saves the VM and
 * installs the bridge; after that each call asks environment() for the JNIEnv of the current
 * thread, attaching the thread if needed. A caller looks a method up, calls it with the filled
 * info and then releases the class. Exceptions are cleared before control returns to the game,
 * because most JNI functions must not be called while one is pending.
 */
#include "engine/jni/JniHostBridge.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/base/Log.h"

namespace eng {

namespace {

JavaVM*& savedVM() {
    static JavaVM* vm = nullptr;
    return vm;
}

// Detaches a thread we attached when that thread ends.
struct ThreadAttachment {
    // Stays null on threads that the VM already knew, so only a thread attached by environment()
    // is detached at its end.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachment;

// The exception's toString(), or a plain description if even that fails.
std::string describeThrowable(JNIEnv* env, jthrowable throwable) {
    // The caller must have cleared the pending exception first, since this makes further JNI
    // calls. Each of them can throw as well, and is cleared in turn so that this fallback text
    // remains.
    std::string text = "a Java exception";
    if (!throwable) return text;
    jclass type = env->GetObjectClass(throwable);
    jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        toString = nullptr;
    }
    if (toString) {
        auto description = static_cast<jstring>(env->CallObjectMethod(throwable, toString));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (description) {
            const char* chars = env->GetStringUTFChars(description, nullptr);
            if (env->ExceptionCheck()) env->ExceptionClear();
            if (chars) {
                text = chars;
                env->ReleaseStringUTFChars(description, chars);
            }
        }
        if (description) env->DeleteLocalRef(description);
    }
    if (type) env->DeleteLocalRef(type);
    return text;
}

} // namespace

JavaVM* JniHostBridge::javaVM() { return savedVM(); }

// A JNIEnv belongs to one thread, so it is fetched for each call and not kept. Returns null when
// there is no VM or the thread cannot be attached.
JNIEnv* JniHostBridge::environment(JavaVM* vm) {
    if (!vm) return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK) return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED) {
        logPrint(LogPriority::Error, kEngineLogTag, "JNI: GetEnv failed (%d)", static_cast<int>(status));
        return nullptr;
    }
    JNIEnv* attached = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK || !attached) {
        logPrint(LogPriority::Error, kEngineLogTag, "JNI: could not attach this thread to the Java VM");
        return nullptr;
    }
    // Set only after a successful attach; it arms the detach at thread exit. Later calls on this
    // thread get JNI_OK from GetEnv and do not attach again.
    attachment.vm = vm;
    return attached;
}

bool JniHostBridge::getStaticMethodInfo(StaticMethodInfo& info, const char* classPath, const char* methodName,
                                        const char* signature) {
    if (!classPath || !methodName || !signature) return false;
    JNIEnv* env = environment(vm_);
    if (!env) return false;

    // A class or method the host lacks leaves ClassNotFoundException / NoSuchMethodError pending.
    jclass type = env->FindClass(classPath);
    if (env->ExceptionCheck() || !type) {
        env->ExceptionClear();
        if (type) env->DeleteLocalRef(type);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(type, methodName, signature);
    if (env->ExceptionCheck() || !method) {
        env->ExceptionClear();
        env->DeleteLocalRef(type);
        return false;
    }
    // This is a local reference, valid only on the thread that made it, so the calls and
    // releaseClass must happen on this same thread.
    info.classRef = type;
    info.methodId = method;
    info.className = classPath;
    info.methodName = methodName;
    info.signature = signature;
    return true;
}

// Returns true when the call just made threw. Only the first exception for each method name is
// logged, so a method that fails every frame does not flood the log.
bool JniHostBridge::clearPendingException(JNIEnv* env, const StaticMethodInfo& info) {
    if (!env->ExceptionCheck()) return false;
    jthrowable throwable = env->ExceptionOccurred();
    // Cleared before describeThrowable, which calls toString() in Java.
    env->ExceptionClear();
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(reportedMutex_);
        // The lock covers just the set; the Java call and the logging happen outside it.
        first = reported_.insert(info.methodName).second;
    }
    if (first) {
        std::string what = describeThrowable(env, throwable);
        logPrint(LogPriority::Warn, kEngineLogTag, "JNI: host method %s threw %s (cleared; reported once)",
                 info.methodName.c_str(), what.c_str());
    }
    if (throwable) env->DeleteLocalRef(throwable);
    return true;
}

void JniHostBridge::callStaticVoidMethod(const StaticMethodInfo& info) {
    JNIEnv* env = environment(vm_);
    if (!env || !info.classRef || !info.methodId) return;
    env->CallStaticVoidMethod(static_cast<jclass>(info.classRef), static_cast<jmethodID>(info.methodId));
    clearPendingException(env, info);
}

void JniHostBridge::callStaticVoidMethodLong(const StaticMethodInfo& info, int64_t argument) {
    JNIEnv* env = environment(vm_);
    if (!env || !info.classRef || !info.methodId) return;
    // The argument travels as a C vararg, so it is cast to jlong, the 64-bit type that a Java long
    // parameter is read as.
    env->CallStaticVoidMethod(static_cast<jclass>(info.classRef), static_cast<jmethodID>(info.methodId),
                              static_cast<jlong>(argument));
    clearPendingException(env, info);
}

float JniHostBridge::callStaticFloatMethod(const StaticMethodInfo& info) {
    constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();
    JNIEnv* env = environment(vm_);
    if (!env || !info.classRef || !info.methodId) return kNoValue;
    jfloat value =
        env->CallStaticFloatMethod(static_cast<jclass>(info.classRef), static_cast<jmethodID>(info.methodId));
    // After an exception the returned number means nothing, so NaN is given in its place.
    if (clearPendingException(env, info)) return kNoValue;
    return value;
}

// Clears both fields even if no environment is available, so a second release does nothing and
// later calls with this info are skipped.
void JniHostBridge::releaseClass(StaticMethodInfo& info) {
    if (info.classRef) {
        if (JNIEnv* env = environment(vm_)) env->DeleteLocalRef(static_cast<jclass>(info.classRef));
    }
    info.classRef = nullptr;
    info.methodId = nullptr;
}

} // namespace eng

// The VM calls this when it loads the library. The returned version is the one environment() asks
// GetEnv for.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    eng::savedVM() = vm;
    eng::setHostBridge(std::make_unique<eng::JniHostBridge>(vm));
    return JNI_VERSION_1_6;
}
