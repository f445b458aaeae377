#pragma once
// The host's calls into the game. A host in a Java VM finds the six exported JNI
// functions by name (Java_<activity class>_KeybackCalled and so on); a host in
// the same process calls them through eng::NativeMethods, by their Java names,
// once registerNativeCallbacks() has run.
//
// Only KeybackCalled and AppRated do something: each stores true into its flag
// (bridge/HostFlags.h), which the main thread polls. The other four exist
// because the host declares them.

#include "engine/jni/JniTypes.h"

#ifndef SCRUB_JNI_PREFIX
#error "SCRUB_JNI_PREFIX (the JNI name prefix of the host activity class) comes from the build"
#endif

#define SCRUB_JNI_JOIN_(prefix, method) prefix##_##method
#define SCRUB_JNI_JOIN(prefix, method) SCRUB_JNI_JOIN_(prefix, method)
// The exported name of the host activity's native `method`.
#define SCRUB_JNI_NATIVE(method) SCRUB_JNI_JOIN(SCRUB_JNI_PREFIX, method)

extern "C" {
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(KeybackCalled)(JNIEnv* env, jobject caller);
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(AppRated)(JNIEnv* env, jobject caller);
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(TimerStart)(JNIEnv* env, jobject caller);
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(LevelScreenCalled)(JNIEnv* env, jobject caller);
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(NextLevelCalled)(JNIEnv* env, jobject caller);
JNIEXPORT void JNICALL SCRUB_JNI_NATIVE(callCppMethod)(JNIEnv* env, jobject caller);
}

// Registers the six natives with eng::NativeMethods under their Java names.
// Called by the application delegate; running it again changes nothing.
void registerNativeCallbacks();
