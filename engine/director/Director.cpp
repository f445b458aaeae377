/*
 * Keeps one running scene and swaps it for another between frames, so a scene is never torn down
 * in the middle of its own update. A request waits in pending_ until the next mainLoop, where
 * applyPendingScene takes the old scene out and brings the new one in, directly or through a fade.
 * Each scene pointer the director holds stands for one reference, passed from slot to slot, except
 * fadeIn_, which shares the one in running_.
 */
#include "engine/director/Director.h"
#include "engine/scene/WindowSize.h"

#include "engine/base/Log.h"
#include "engine/director/GLView.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// The pointer sits in a function-local static, so it can be set even while other files' globals
// are still being initialised. The backend is not owned here.
PlatformBackend*& backendSlot() {
    static PlatformBackend* backend = nullptr;
    return backend;
}
} // namespace

void setPlatformBackend(PlatformBackend* backend) { backendSlot() = backend; }
PlatformBackend* platformBackend() { return backendSlot(); }

// The dispatcher ranks scene-graph listeners by the running scene's drawing order;
// new scenes and layers take the window's size from here, and every node its
// actions, callbacks and listeners.
Director::Director() {
    // These callbacks and the services pointer refer to this object without owning it, which holds
    // because the single instance is never destroyed.
    dispatcher_.setSceneSource([this] { return getRunningScene(); });
    setWindowSizeSource([this] { return getWinSize(); });
    setNodeServices(&services_);
}

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* instance = new Director();
    return instance;
}

void Director::setOpenGLView(GLView* view) {
    if (view == view_) return;
    // The new view is retained before the old one is released, so it survives even if the old one
    // held its last reference.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_ ? view_->getDesignResolutionSize() : Size(1024, 768); }
Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : Size(1024, 768); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

// Takes over a reference its caller already holds. running_ is set before onEnter, so code run
// from there already sees this scene as the running one.
void Director::startScene(Scene* scene) {
    running_ = scene;
    scene->onEnter();
    if (onSceneStarted) onSceneStarted(scene);
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    startScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_ && !fadeIn_) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    // With requests A then B in one frame, A is released here and only B starts. Asking twice for
    // the same scene is harmless, since the new reference was taken first.
    if (pending_) pending_->release();  // the later request wins
    pending_ = scene;
}

Scene* Director::getRunningScene() const { return running_; }

bool Director::getFadeState(FadeState& state) const {
    if (!fadeIn_) return false;
    state.outgoing = fadeOut_;
    state.incoming = fadeIn_;
    // With a duration of 2 and 0.5 elapsed this gives 0.25; a zero duration counts as complete
    // instead of dividing by zero.
    state.progress = fadeDuration_ > 0 ? float(fadeElapsed_ / fadeDuration_) : 1.0f;
    if (state.progress > 1) state.progress = 1;
    state.color = fadeColor_;
    return true;
}

void Director::applyPendingScene() {
    if (!pending_) return;
    Scene* next = pending_;
    // Cleared before any scene hook runs, so a replaceScene made from the new scene's onEnter is
    // kept for the next frame.
    pending_ = nullptr;
    if (fadeIn_) finishFade();  // a new change cuts a fade short

    Scene* incoming = next;
    auto* fade = dynamic_cast<TransitionFade*>(next);
    if (fade) incoming = fade->getInScene();

    Scene* old = running_;
    running_ = nullptr;
    if (old) {
        old->onExit();
        old->cleanup();
    }
    // Any finger still down belonged to the old scene.
    dispatcher_.cancelAllTouches();

    if (fade && incoming) {
        // The fade object's destructor releases its scene, so running_ needs a reference of its
        // own before the fade is let go.
        incoming->retain();
        fadeOut_ = old;  // keeps the reference the director held
        fadeIn_ = incoming;
        fadeDuration_ = fade->getDuration();
        fadeElapsed_ = 0;
        fadeColor_ = fade->getFadeColor();
        fade->release();
        dispatcher_.setEnabled(false);
        startScene(incoming);
    } else {
        if (old) old->release();
        if (fade) fade->release();
        else if (incoming) startScene(incoming);
    }
}

void Director::finishFade() {
    if (fadeOut_) fadeOut_->release();
    fadeOut_ = nullptr;
    fadeIn_ = nullptr;  // running_ holds it
    dispatcher_.setEnabled(true);
}

void Director::mainLoop(float dt, const std::function<void()>& deliverInput) {
    applyPendingScene();
    if (deliverInput) deliverInput();
    if (fadeIn_) {
        fadeElapsed_ += dt;
    }
    scheduler_.update(dt);
    // The small tolerance keeps rounding in the summed frame times from stretching a fade by one
    // more frame.
    actions_.update(dt);
    // The fade ends after the frame in which its time ran out has been drawn.
    if (fadeIn_ && fadeElapsed_ >= double(fadeDuration_) - 1e-6) finishFade();
    ++frames_;
    time_ += dt;
    AutoreleasePool::drain();
}

void Director::reset() {
    if (pending_) pending_->release();
    pending_ = nullptr;
    if (fadeIn_) finishFade();
    if (running_) {
        running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    // Drained after the scene has left, so objects waiting in the pool go before the callbacks,
    // actions, listeners and textures are cleared.
    AutoreleasePool::drain();
    scheduler_.unscheduleAll();
    actions_.removeAllActions();
    dispatcher_.removeAllEventListeners();
    dispatcher_.setEnabled(true);
    TextureCache::getInstance().removeAllTextures();
    SpriteFrameCache::getInstance().removeAll();
    setOpenGLView(nullptr);
    onSceneStarted = nullptr;
    frames_ = 0;
    time_ = 0;
    animating_ = true;
    endRequested_ = false;
    interval_ = 1.0f / 60;
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
    return makeAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    // On a null scene makeAutoreleased drops the object and create returns nullptr; in_ is still
    // null then, which the destructor allows for.
    if (!scene) return false;
    Scene::init();
    in_ = scene;
    in_->retain();
    duration_ = duration;
    color_ = color;
    return true;
}

TransitionFade::~TransitionFade() {
    if (in_) in_->release();
}

} // namespace eng
