#pragma once
// The application delegate: sets up the view, frame rate and design size at
// launch and starts the first scene; the frame animation stops in the
// background and restarts in the foreground.

#include "engine/jni/JniTypes.h"

#include "engine/director/Application.h"

class AppDelegate : public eng::Application {
public:
    // Registers the game's native callbacks for a host in the same process.
    AppDelegate();
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The native entry hook the platform glue calls once when the library is loaded:
// logs its own name and creates the one application delegate.
extern "C" void eng_android_app_init(JNIEnv* env);

// What the platform glue does when the host loads the library and the surface is
// ready: the entry hook, then the application's launch. False (logged under
// `logTag`) when the hook made no application.
bool launchApplication(const char* logTag);
