#pragma once
// Runs the scenes and the frame.
//
// One frame, in this order (mainLoop):
//   1. a scene change asked for during the previous frame takes effect
//      (the old scene leaves, the new one enters; a fade starts);
//   2. input that arrived is delivered (the backend passes it in);
//   3. scheduled callbacks run with the frame time, then actions are stepped;
//   4. the frame is drawn (by the backend, after mainLoop returns);
//   5. objects nobody kept are released.
// A fade of d seconds shows the old scene going to black for d/2 and the new one
// coming out of black for d/2. The new scene runs (callbacks, actions) from the
// fade's first frame; input is ignored until the fade is over.

#include <functional>
#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/director/FrameServices.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scene.h"

namespace eng {

class GLView;
class Scene;

// Makes the views a platform shows (a window, or nothing at all when headless).
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;
    virtual GLView* createView(const std::string& viewName) = 0;
};
void setPlatformBackend(PlatformBackend* backend);
PlatformBackend* platformBackend();

class Director {
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_; }
    void setAnimationInterval(float seconds) { interval_ = seconds; }
    float getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // The design size (the whole visible area under exact fit); 1024 x 768 without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Starts the first scene at once.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the start of the next frame (a TransitionFade fades).
    void replaceScene(Scene* scene);
    // The scene the game is in; during a fade, the incoming one.
    Scene* getRunningScene() const;
    bool isInTransition() const { return fadeIn_ != nullptr; }

    struct FadeState {
        Scene* outgoing;
        Scene* incoming;
        float progress;  // 0..1 over the whole fade
        Color3B color;
    };
    // The fade in progress, for drawing; false when there is none.
    bool getFadeState(FadeState& state) const;

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds; deliverInput runs at step 2.
    void mainLoop(float dt, const std::function<void()>& deliverInput = {});
    unsigned long getTotalFrames() const { return frames_; }
    double getTotalTime() const { return time_; }

    // The game asked to quit (the backend ends the run loop).
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    Scheduler& getScheduler() { return scheduler_; }
    ActionManager& getActionManager() { return actions_; }
    EventDispatcher& getEventDispatcher() { return dispatcher_; }

    // Called when a scene starts running (the driver prints it).
    std::function<void(Scene*)> onSceneStarted;

    // Leaves the running scene and drops every callback, action, listener and
    // texture: a clean engine for the next test.
    void reset();

private:
    Director();
    void applyPendingScene();
    void finishFade();
    void startScene(Scene* scene);

    GLView* view_ = nullptr;
    float interval_ = 1.0f / 60;
    bool displayStats_ = false;
    bool animating_ = true;
    bool endRequested_ = false;

    Scene* running_ = nullptr;      // retained
    Scene* pending_ = nullptr;      // retained; may be a TransitionFade
    Scene* fadeOut_ = nullptr;      // retained during a fade
    Scene* fadeIn_ = nullptr;       // retained during a fade (also running_)
    float fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    Color3B fadeColor_;

    unsigned long frames_ = 0;
    double time_ = 0;

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;
    // What the scene graph's nodes reach these three through.
    FrameServices services_{actions_, scheduler_, dispatcher_};
};

// A scene change through black; hand it to Director::replaceScene.
class TransitionFade : public Scene {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = Color3B::black());
    bool init(float duration, Scene* scene, Color3B color);
    const char* typeName() const override { return "Scene"; }
    Scene* getInScene() const { return in_; }
    float getDuration() const { return duration_; }
    Color3B getFadeColor() const { return color_; }

protected:
    ~TransitionFade() override;

private:
    Scene* in_ = nullptr;
    float duration_ = 0;
    Color3B color_;
};

} // namespace eng
