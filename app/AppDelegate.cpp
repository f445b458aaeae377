/*
 * Brings the game up inside a running process. launchApplication() runs the entry hook, whose new
 * delegate registers the native callbacks, then sets the GL attributes and finishes the launch,
 * which prepares the view and asks for the splash scene. The desktop and headless runs install
 * their platform backend, store and content root before they call it.
 */
#include "app/AppDelegate.h"

#include <memory>

#include "bridge/NativeCallbacks.h"
#include "core/GameController.h"
#include "core/SceneIds.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"

namespace {

// The one application delegate of the process.
std::unique_ptr<AppDelegate>& delegateSlot() {
    // Built on the first call rather than at program start, so it depends on no other file's
    // static initialisation.
    static std::unique_ptr<AppDelegate> slot;
    return slot;
}

} // namespace

extern "C" void eng_android_app_init(JNIEnv*) {
    eng::logPrint(eng::LogPriority::Debug, "main", "eng_android_app_init");
    // The new delegate is in place before the old one goes, so there is always one.
    auto fresh = std::make_unique<AppDelegate>();
    delegateSlot() = std::move(fresh);
}

bool launchApplication(const char* logTag) {
    eng_android_app_init(nullptr);
    eng::Application* app = eng::Application::getInstance();
    if (!app) {
        eng::logPrint(eng::LogPriority::Error, logTag, "the entry hook made no application; nothing runs");
        return false;
    }
    // Has to come before the launch step, which may create the view these attributes are for.
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    return true;
}

AppDelegate::AppDelegate() { registerNativeCallbacks(); }

void AppDelegate::initGLContextAttrs() {
    eng::GLContextAttrs attrs;
    attrs.red = 8;
    attrs.green = 8;
    attrs.blue = 8;
    attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisampling = 0;
    eng::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // A view that is already there is kept; a later launch only gives it the frame interval and
    // design size again.
    if (!director->getOpenGLView()) {
        director->setOpenGLView(eng::GLView::create("Scrubbleton"));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);
    if (eng::GLView* view = director->getOpenGLView()) {
        // Exact fit: the design space is stretched to the frame on each axis.
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
    } else {
        eng::logPrint(eng::LogPriority::Error, "main", "no view could be made; running without one");
    }
    // Asked for with or without a view, so a failed view is logged but does not stop the launch.
    GameController::getInstance()->createScene(kSceneSplash, 0, 0);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
