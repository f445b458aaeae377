#pragma once
// The few JNI names the platform-neutral code uses: the environment and object
// pointers of the entry hook and of the host's natives, and the export markers.
//
// Where a jni.h is at hand (a JDK found by the build, which defines SCRUB_HAVE_JNI_H,
// or the Android NDK) it is the one used. Elsewhere these declarations stand in, so
// building and playing the game needs no JDK. They only ever appear in extern "C"
// functions, whose symbol names carry no types, so a library built with them links
// with a host built against any jni.h.

#if defined(SCRUB_HAVE_JNI_H) || defined(__ANDROID__)
#include <jni.h>
#else
struct JNIEnv_;
using JNIEnv = JNIEnv_;
class _jobject;
using jobject = _jobject*;
#define JNIEXPORT __attribute__((visibility("default")))
#define JNICALL
#endif
