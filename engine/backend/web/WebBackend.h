#pragma once
// The browser platform: the page's canvas, the browser's animation-frame loop,
// touches, mouse and keys.
//
// The game's picture is drawn in software into a buffer of the design size
// (PixelRenderer) and put on a canvas of that size, which the page shows as the
// largest centred rectangle of the design space's shape in the viewport, with
// the window's dark bars around it (engine/math/Letterbox.h). Touches and the
// mouse's left button are the game's one finger (FirstFinger): mapped into the
// design space through the same rectangle; a touch that begins on a bar
// touches nothing. Escape, and the browser's back (the page's history entry,
// see scrub_page_back), are the back key.
//
// Every animation frame of the browser that is at least 1/60 s after the last
// game frame runs one, and the game always advances by exactly 1/60 s; a frame
// that would show the same pixels as the last one shown is neither drawn nor
// put on the canvas. A hidden page sends the application to the background.
// Director::end() (the exit dialog's yes) stops the loop and leaves the page to
// close or start again (onEnded).
//
// An overlay (the host's dialogs) is drawn after the scene and offered input
// first, as in the desktop window.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/draw/DesktopOverlay.h"
#include "engine/draw/OverlayInput.h"
#include "engine/backend/web/PixelRenderer.h"
#include "engine/director/Director.h"
#include "engine/input/FirstFinger.h"
#include "engine/math/Letterbox.h"
#include "engine/render/DrawFingerprint.h"
#include "engine/draw/SceneRenderer.h"

namespace eng {

class WebBackend final : public PlatformBackend {
public:
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    GLView* createView(const std::string& viewName) override;
    void setOverlay(DesktopOverlay* overlay) { overlay_ = overlay; }
    // Told when the page is hidden (true) and shown again (false).
    std::function<void(bool background)> onBackground;
    // Told once the game has ended (its loop is stopped).
    std::function<void()> onEnded;

    // Hooks the page's input and starts the loop; returns at once (the browser runs it).
    void start();
    // One animation frame of the browser, `nowMs` its time.
    void animationFrame(double nowMs);
    // The back key from outside the page's keys (the browser's back).
    void pressBack();

    // Page input, in CSS pixels of the viewport (origin top left).
    FirstFinger& finger() { return finger_; }
    std::vector<InputEvent>& pending() { return pending_; }
    void setBackground(bool background);

private:
    void frame();
    void deliver(const InputEvent& event);
    void followViewport();
    uint64_t walkFrame(bool draw);
    void draw();

    PixelRenderer renderer_;
    DrawFingerprint print_;
    SceneRenderer printScene_{print_};
    std::vector<uint32_t> rgba_;  // the frame in the canvas's byte order
    uint64_t shown_ = 0;
    bool redraw_ = true;
    bool still_ = false;
    unsigned long presented_ = 0;
    GLView* view_ = nullptr;  // retained
    DesktopOverlay* overlay_ = nullptr;
    FirstFinger finger_;
    std::vector<InputEvent> pending_;
    OverlayInput input_;  // who holds each finger: the overlay or the game
    int viewportW_ = 0, viewportH_ = 0;
    PixelRect frame_;  // the picture in the viewport, CSS pixels
    bool background_ = false;
    bool ended_ = false;
    double lastFrameMs_ = -1;
};

} // namespace eng
