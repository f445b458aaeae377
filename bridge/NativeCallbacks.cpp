#include "bridge/NativeCallbacks.h"

#include "bridge/HostFlags.h"
#include "engine/jni/HostBridge.h"

// These may run on the host's thread: they only store into the atomic flags.
extern "C" {

JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(KeybackCalled)(JNIEnv*, jobject) { Is_keyBackClicked = true; }
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(AppRated)(JNIEnv*, jobject) { Is_App_Rated = true; }
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(TimerStart)(JNIEnv*, jobject) {}
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(LevelScreenCalled)(JNIEnv*, jobject) {}
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(NextLevelCalled)(JNIEnv*, jobject) {}
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(callCppMethod)(JNIEnv*, jobject) {}

} // extern "C"

void registerNativeCallbacks() {
    // The in-process host goes through the same exported functions as a Java host.
    eng::NativeMethods::add("KeybackCalled", [] { SCRUB_JNI_NATIVE(KeybackCalled)(nullptr, nullptr); });
    eng::NativeMethods::add("AppRated", [] { SCRUB_JNI_NATIVE(AppRated)(nullptr, nullptr); });
    eng::NativeMethods::add("TimerStart", [] { SCRUB_JNI_NATIVE(TimerStart)(nullptr, nullptr); });
    eng::NativeMethods::add("LevelScreenCalled", [] { SCRUB_JNI_NATIVE(LevelScreenCalled)(nullptr, nullptr); });
    eng::NativeMethods::add("NextLevelCalled", [] { SCRUB_JNI_NATIVE(NextLevelCalled)(nullptr, nullptr); });
    eng::NativeMethods::add("callCppMethod", [] { SCRUB_JNI_NATIVE(callCppMethod)(nullptr, nullptr); });
}
