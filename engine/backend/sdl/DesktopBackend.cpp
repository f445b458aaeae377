#include "engine/backend/sdl/DesktopBackend.h"

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowFrame.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/GLView.h"
#include "engine/draw/SceneRenderer.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng {

namespace {
// The game's clock: every frame is exactly this long, however long it took.
constexpr float kFrameTime = 1.0f / 60;

// Whether a Wayland compositor may be listening, as libwayland would look for one:
// a socket handed over, or WAYLAND_DISPLAY (else "wayland-0") under XDG_RUNTIME_DIR
// unless it is an absolute path.
bool waylandMayBeThere() {
    if (std::getenv("WAYLAND_SOCKET")) return true;
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string socket = name && *name ? name : "wayland-0";
    if (socket.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || runtime[0] != '/') return false;
        socket = std::string(runtime) + "/" + socket;
    }
    struct stat info {};
    return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// SDL tries Wayland when X11 fails, and libwayland says aloud that XDG_RUNTIME_DIR
// is not set where there is none: with no compositor to find, SDL is given its own
// list of drivers without Wayland (unless the player chose the drivers).
void leaveOutAbsentWayland() {
    if (std::getenv("SDL_VIDEODRIVER") || waylandMayBeThere()) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (!driver || std::strcmp(driver, "wayland") == 0) continue;
        drivers += drivers.empty() ? driver : std::string(",") + driver;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}
} // namespace

DesktopBackend::DesktopBackend(DesktopOptions options) : options_(options) {
    if (options_.width <= 0 || options_.height <= 0) {
        logPrint(LogPriority::Warn, kEngineLogTag, "window %dx%d is empty; using 1024x768", options_.width,
                 options_.height);
        options_.width = 1024;
        options_.height = 768;
    }
    windowed_ = Size(float(options_.width), float(options_.height));
}

// Teardown goes from the users to what they use: renderers, then the SDL renderer, the window and
// the video subsystem. The view can outlive this object if someone else holds a reference, so its
// callback, which captures this, is cleared first.
DesktopBackend::~DesktopBackend() {
    if (view_) {
        view_->onFrameSizeChanged = nullptr;
        view_->release();
    }
    printScene_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopBackend::openWindow(const std::string& title) {
    if (window_) return true;
    if (!videoStarted_) {
        // Fingers are read as fingers; no made-up mouse events from them, nor fingers from the mouse.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        leaveOutAbsentWayland();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            windowError_ = std::string("no display to show the window on: ") + SDL_GetError();
            return false;
        }
        // SDL falls back to its invisible off-screen window: a game nobody sees.
        if (startedWithoutDisplay()) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            windowError_ = "no display to show the window on (no X11 or Wayland display)";
            return false;
        }
        videoStarted_ = true;
        const char* driver = SDL_GetCurrentVideoDriver();
        logPrint(LogPriority::Info, kEngineLogTag, "video driver %s", driver ? driver : "?");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, flags);
    if (!window_) {
        windowError_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    WindowRenderer chosen = createWindowRenderer(window_, options_.renderer);
    sdl_ = chosen.renderer;
    if (!sdl_) {
        windowError_ = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    makeRenderer();
    // Smooth stretching costs little on a graphics card and a lot in software
    // (read as each texture is made, so the first picture drawn already has it).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, renderer_->drawsInSoftware() ? "0" : "1");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    Size size = windowSize();
    logPrint(LogPriority::Info, kEngineLogTag, "window %gx%g, renderer %s%s: %s", double(size.width),
             double(size.height), info.name ? info.name : "?",
             (info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : "", chosen.why.c_str());
    return true;
}

void DesktopBackend::makeRenderer() {
    printScene_.reset();
    renderer_ = std::make_unique<SdlRenderer>(sdl_, Director::getInstance()->getWinSize());
    renderer_->setPresentOnEndFrame(true);
    renderer_->setDecodeBudget(options_.decodeBudgetMs);
    renderer_->setLetterbox(true);
    printScene_ = std::make_unique<SceneRenderer>(print_);
    // The scene may have the same fingerprint as before, and a new renderer would then show
    // nothing without this.
    redraw_ = true;
}

GLView* DesktopBackend::createView(const std::string& viewName) {
    if (!window_ && !openWindow(viewName)) {
        logPrint(LogPriority::Error, kEngineLogTag, "%s", windowError_.c_str());
        // No window: the game still gets a view and runs, unseen.
        auto* view = new GLView(viewName, Size(float(options_.width), float(options_.height)));
        view->autorelease();
        return view;
    }
    // The window's view is made once and kept; later calls return the same one, whatever name they
    // pass. The view without a window, above, is a new autoreleased one for each call.
    if (!view_) {
        SDL_Rect frame = frameRect();
        view_ = new GLView(viewName, Size(float(frame.w), float(frame.h)));  // our own reference
        // resizing_ marks a change that came from the window itself. Without it, widening a
        // 1024x768 window to 1280x768 could snap it back: the 4:3 picture stays 1024x768, and the
        // window would be set to that size.
        view_->onFrameSizeChanged = [this](Size size) {
            // The game asked for another frame size: the window follows (not in full screen).
            if (resizing_ || !window_ || isFullscreen()) return;
            Size now = windowSize();
            if (size.width > 0 && size.height > 0 && size != now)
                SDL_SetWindowSize(window_, int(size.width), int(size.height));
        };
    }
    return view_;
}

Size DesktopBackend::windowSize() const {
    int w = options_.width, h = options_.height;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Size(float(w), float(h));
}

// The view's frame is the game's picture, bars left out.
void DesktopBackend::syncFrameSize() {
    if (!view_) return;
    SDL_Rect frame = frameRect();
    Size size(float(frame.w), float(frame.h));
    if (size == view_->getFrameSize()) return;
    resizing_ = true;
    view_->setFrameSize(size.width, size.height);
    resizing_ = false;
}

SDL_Rect DesktopBackend::frameRect() const {
    Size window = windowSize();
    Size design = Director::getInstance()->getWinSize();
    return letterboxRect(int(window.width), int(window.height), design.width, design.height);
}

Vec2 DesktopBackend::windowToScene(Vec2 pixel) const {
    SDL_Rect frame = frameRect();
    Size design = Director::getInstance()->getWinSize();
    // An empty picture would mean a division by zero, so the point goes back unconverted.
    if (frame.w <= 0 || frame.h <= 0) return pixel;
    // Window y runs down from the top and scene y up from the bottom, hence the subtraction from
    // the frame's height. With a 512x384 design in a 1280x768 window, the picture is 1024x768 at x
    // 128, and pixel (640, 192) becomes (256, 288).
    float x = pixel.x - float(frame.x), y = pixel.y - float(frame.y);
    return {x * design.width / float(frame.w), (float(frame.h) - y) * design.height / float(frame.h)};
}

bool DesktopBackend::setWindowIcon(const std::string& path) {
    std::string error;
    if (window_ && setWindowIconFromPicture(window_, path, error)) return true;
    logPrint(LogPriority::Warn, kEngineLogTag, "no window icon: %s", window_ ? error.c_str() : "no window");
    return false;
}

// The qualifier selects the free function; the plain name would find this method, which takes no
// argument.
bool DesktopBackend::isFullscreen() const { return eng::isFullscreen(window_); }

void DesktopBackend::toggleFullscreen() {
    if (!window_) return;
    bool on = !isFullscreen();
    if (on) windowed_ = windowSize();
    if (!setDesktopFullscreen(window_, on)) {
        logPrint(LogPriority::Warn, kEngineLogTag, "full screen refused: %s", SDL_GetError());
        return;
    }
    logPrint(LogPriority::Info, kEngineLogTag, "full screen %s", on ? "on" : "off");
    // Out of full screen SDL keeps the screen's size until a window manager says
    // otherwise, and with none it never does: the window is given back its own
    // size at once (SDL then reports the change, and the renderer draws into a
    // surface of that size).
    if (!on && windowed_.width > 0 && windowed_.height > 0 && windowSize() != windowed_)
        SDL_SetWindowSize(window_, int(windowed_.width), int(windowed_.height));
    syncFrameSize();
    redraw_ = true;
}

// Cases that return are finished here. Whatever leaves the switch goes to the mapper, which queues
// input in pending_ for the next frame.
void DesktopBackend::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quit_ = true; return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: enterBackground(); return;
    case SDL_APP_DIDENTERFOREGROUND: leaveBackground(); return;
    case SDL_RENDER_DEVICE_RESET:
        // Every texture went with the device: a fresh renderer decodes the pictures again.
        if (sdl_) makeRenderer();
        return;
    case SDL_WINDOWEVENT:
        if (window_ && event.window.windowID != SDL_GetWindowID(window_)) return;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: quit_ = true; return;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: enterBackground(); return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: leaveBackground(); return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            syncFrameSize();
            redraw_ = true;
            return;
        case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; return;
        // Releases may not arrive once the focus is gone, so touches still held are cancelled
        // through the queue.
        case SDL_WINDOWEVENT_FOCUS_LOST: mapper_.cancelAll(pending_); return;
        default: return;
        }
    case SDL_KEYDOWN:
        if (isFullscreenToggle(event.key)) {
            // Remembers the key so that its release is swallowed too; the game would otherwise get
            // a release without a press.
            toggleKeyHeld_ = event.key.keysym.sym;
            toggleFullscreen();
            return;
        }
        break;
    case SDL_KEYUP:
        if (toggleKeyHeld_ != SDLK_UNKNOWN && event.key.keysym.sym == toggleKeyHeld_) {
            toggleKeyHeld_ = SDLK_UNKNOWN;
            return;
        }
        break;
    default: break;
    }
    mapper_.map(event, windowSize(), pending_);
}

void DesktopBackend::enterBackground() {
    // Minimising can bring several of these events, and the application should hear of it once.
    if (background_) return;
    background_ = true;
    // A finger on the glass when the app went away is not coming back.
    mapper_.cancelAll(pending_);
    // Cancellations go out at once because frame() empties pending_ while in the background. Other
    // queued input is dropped.
    for (const InputEvent& e : pending_)
        if (e.type == InputEvent::Type::TouchCancelled) deliver(e);
    pending_.clear();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
    if (onBackground) onBackground(true);
}

void DesktopBackend::leaveBackground() {
    if (!background_) return;
    background_ = false;
    // Makes pace() count from the present again, so the time spent away is not treated as a delay.
    deadline_ = 0;
    redraw_ = true;
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
    if (onBackground) onBackground(false);
}

void DesktopBackend::deliver(const InputEvent& event) {
    Vec2 at;
    bool onPicture = false;
    if (event.isTouch()) {
        at = windowToScene(event.pixel);
        SDL_Rect frame = frameRect();
        SDL_Point p{int(std::floor(event.pixel.x)), int(std::floor(event.pixel.y))};
        onPicture = SDL_PointInRect(&p, &frame);
    }
    input_.deliver(event, overlay_, at, onPicture);
}

bool DesktopBackend::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    Director* director = Director::getInstance();
    if (quit_ || director->isEndRequested()) return false;
    if (background_ || !director->isAnimating()) {
        // Nothing runs in the background; wait for the window to come back.
        pending_.clear();
        SDL_WaitEventTimeout(nullptr, 100);
        return true;
    }
    input_.runFrame(kFrameTime, overlay_, pending_, [this](const InputEvent& e) { deliver(e); });
    if (director->isEndRequested()) return false;
    draw();
    pace();
    return true;
}

uint64_t DesktopBackend::walkFrame(bool draw) {
    Director* director = Director::getInstance();
    // With null the calls are only fingerprinted; with the renderer the same calls are drawn as
    // well, so both kinds of walk give comparable values.
    print_.passOnTo(draw ? renderer_.get() : nullptr);
    print_.beginFrame(Color4B{0, 0, 0, 255});
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // Mixes in the output size, width in the upper 32 bits and height in the lower, so a resized
    // window changes the fingerprint even when the scene makes the same calls.
    print_.add(uint64_t(uint32_t(w)) << 32 | uint32_t(h));
    printScene_->drawFrame(*director);
    if (overlay_) overlay_->draw(print_);
    print_.endFrame();
    // Drops the pointer to the renderer, which makeRenderer() may replace before the next walk.
    print_.passOnTo(nullptr);
    return print_.value();
}

void DesktopBackend::draw() {
    if (!renderer_) return;
    renderer_->setDesignSize(Director::getInstance()->getWinSize());
    // Suppose frames have fingerprints 1, 2, 2, 2, 3. The first three are drawn in one walk each,
    // and the third sets still_. The fourth is only walked and skipped. The fifth is walked, found
    // different and walked again to be drawn, which clears still_.
    if (still_ && !redraw_ && walkFrame(false) == shown_) {
        ++stillFrames_;
        return;
    }
    // Until a first frame is up there is nothing on the screen to keep: that one
    // decodes all it needs at once rather than over several frames.
    renderer_->setDecodeBudget(presented_ == 0 ? 0 : options_.decodeBudgetMs);
    uint64_t drawn = walkFrame(true);
    if (renderer_->frameIncomplete()) {
        // Not shown: the last whole frame stays up while the pictures decode.
        redraw_ = true;
        return;
    }
    if (++presented_ == 1) logPrint(LogPriority::Info, kEngineLogTag, "first frame shown");
    // A forced redraw does not count as still, so the initial shown_ of 0 is never taken for a
    // real match.
    still_ = !redraw_ && drawn == shown_;
    shown_ = drawn;
    redraw_ = false;
}

// Deadlines advance by a fixed period from the last deadline, not from the current time, so a
// slightly late frame is followed by a shorter sleep. With 10,000,000 ticks a second the period is
// 166,666; a frame that took 100,000 ticks leaves 66,666, which becomes a sleep of 6 ms. Rounding
// down avoids sleeping past the deadline.
void DesktopBackend::pace() {
    if (!options_.pace) return;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 period = freq / 60;
    Uint64 now = SDL_GetPerformanceCounter();
    // Far behind (a slow frame, a debugger): start counting again rather than rush.
    if (deadline_ == 0 || now > deadline_ + 3 * period) deadline_ = now;
    deadline_ += period;
    // The values are unsigned, so the subtraction below would wrap to a huge wait if the deadline
    // had passed.
    if (now < deadline_) {
        Uint32 ms = Uint32((deadline_ - now) * 1000 / freq);
        if (ms > 0) SDL_Delay(ms);
    }
}

int DesktopBackend::run() {
    if (!window_) {
        logPrint(LogPriority::Error, kEngineLogTag, "no window to run in");
        return 1;
    }
    // Time between opening the window and starting the loop must not count as lateness.
    deadline_ = 0;
    while (frame()) {
    }
    return 0;
}

} // namespace eng
