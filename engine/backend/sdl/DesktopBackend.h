#pragma once
// The desktop platform: one SDL2 window, the frame loop, input and drawing.
//
// The window opens when the game asks for its view (GLView::create), or
// before, through openWindow. The game's picture is the largest rectangle of
// the design space's shape that fits the window, centred, with bars around it
// (WindowFrame.h); inside it the design space is stretched on each axis on its
// own (exact fit). Mouse and fingers are mapped through the same rectangle, and
// a touch that begins on a bar touches nothing. F11 or Alt+Enter toggles
// desktop full screen. SDL's off-screen drivers are used only when asked for
// through SDL_VIDEODRIVER: without a display the window does not open.
//
// The frame loop runs at 60 frames per second (the present waits for vsync
// where the renderer has it, and the loop sleeps off what is left of each
// 1/60 s otherwise), and the game always advances by exactly 1/60 s a frame.
// A frame that would put the same pixels on the screen as the one shown last
// (nothing moved, faded, appeared or changed its text) is neither drawn nor
// presented: a still window costs next to nothing. The window showing itself
// again (an expose) always redraws.
// Minimising or hiding the window sends the application to the background
// (no frames run until it is restored); closing it, or Director::end(), ends
// the loop.
//
// An overlay (the host's dialogs) is drawn after the scene and offered input
// first; while it is modal it takes every touch and the back key, and a touch
// the game held when it became modal is cancelled.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/draw/DesktopOverlay.h"
#include "engine/draw/OverlayInput.h"
#include "engine/backend/sdl/InputMapper.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/director/Director.h"
#include "engine/render/DrawFingerprint.h"

namespace eng {

class GLView;
class Renderer;
class SceneRenderer;
class SdlRenderer;

struct DesktopOptions {
    int width = 1024, height = 768;  // window size in pixels
    bool fullscreen = false;
    // How far into a frame pictures are decoded; what is left waits for the next
    // frames while the last whole frame stays up (SdlRenderer::setDecodeBudget).
    double decodeBudgetMs = 3;
    // Automatic: accelerated on a real graphics card, else software (WindowRenderer.h).
    RendererChoice renderer = RendererChoice::Automatic;
    // Sleep off the rest of each frame (tests turn it off to run frames back to back).
    bool pace = true;
};

class DesktopBackend final : public PlatformBackend {
public:
    explicit DesktopBackend(DesktopOptions options = {});
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    // Opens the window (once); false when there is no display or SDL cannot
    // open one: windowError() says why.
    bool openWindow(const std::string& title);
    const std::string& windowError() const { return windowError_; }
    bool hasWindow() const { return window_ != nullptr; }
    // The picture (PNG or JPEG) at `path` as the window's icon; false, with a log line, when it cannot be read.
    bool setWindowIcon(const std::string& path);
    // Desktop full screen on or off, with the same bars around the picture.
    void toggleFullscreen();
    bool isFullscreen() const;
    // The window's view; the window opens first if it is not open.
    GLView* createView(const std::string& viewName) override;

    void setOverlay(DesktopOverlay* overlay) { overlay_ = overlay; }
    // Told when the app goes to the background (true) and comes back (false).
    std::function<void(bool background)> onBackground;

    // Runs frames until the window is closed or the game ends; returns the exit code.
    int run();
    // One pass of the loop: events, the game's frame, drawing, pacing. False when the run is over.
    bool frame();
    // What the loop does with one SDL event (tests push their own).
    void handleEvent(const SDL_Event& event);

    bool isInBackground() const { return background_; }
    // Frames drawn and presented, and frames left alone because nothing had changed.
    unsigned long framesPresented() const { return presented_; }
    unsigned long framesStill() const { return stillFrames_; }
    bool isQuitRequested() const { return quit_; }
    SDL_Window* window() const { return window_; }
    SdlRenderer* renderer() const { return renderer_.get(); }
    // The game's picture in window coordinates (origin top left).
    SDL_Rect frameRect() const;
    // The design point under a window point (outside the picture for a point on a bar).
    Vec2 windowToScene(Vec2 pixel) const;

private:
    void enterBackground();
    void leaveBackground();
    void deliver(const InputEvent& event);
    void draw();
    // This frame's fingerprint, drawn (`draw`) or only walked.
    uint64_t walkFrame(bool draw);
    void pace();
    Size windowSize() const;
    void syncFrameSize();
    // A fresh renderer (and scene renderer) on the window's SDL renderer, whose
    // pictures are decoded again as they are drawn.
    void makeRenderer();

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    // Every frame is walked through the fingerprint, which passes the calls on
    // to the renderer when the frame is drawn. While frames keep changing they
    // are drawn at once; once one came out the same as the last, the next is
    // first only walked, and drawn only if it changed.
    DrawFingerprint print_;
    std::unique_ptr<SceneRenderer> printScene_;
    uint64_t shown_ = 0;    // the fingerprint of the frame on the screen
    bool redraw_ = true;    // draw the next frame whatever its fingerprint
    bool still_ = false;    // the last frame drawn was the same as the one before
    unsigned long presented_ = 0, stillFrames_ = 0;
    GLView* view_ = nullptr;  // retained
    DesktopOverlay* overlay_ = nullptr;
    InputMapper mapper_;
    std::vector<InputEvent> pending_;
    OverlayInput input_;  // who holds each finger: the overlay or the game
    bool background_ = false;
    bool quit_ = false;
    bool resizing_ = false;
    Size windowed_;  // the window's size out of full screen, to go back to
    SDL_Keycode toggleKeyHeld_ = SDLK_UNKNOWN;  // its release is not the game's either
    std::string windowError_;
    Uint64 deadline_ = 0;
    bool videoStarted_ = false;
};

} // namespace eng
