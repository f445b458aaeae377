#include "engine/backend/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/GLView.h"
#include "engine/render/RedBlueSwap.h"

namespace eng {

namespace {

// The game's clock: every frame is exactly this long, however long it took.
constexpr float kFrameTime = 1.0f / 60;
// An animation frame this soon after the last game frame waits for the next
// (a display a little faster than 60 Hz still gets every frame).
constexpr double kFrameSlackMs = 2.0;
// How far into a frame pictures are decoded; what is left waits for the next
// frames while the last whole frame stays up (as in the window, whose budget is
// 5 ms: a frame here costs two to three times what it does there, so a frame
// that decodes and draws stays within 8 ms).
constexpr double kDecodeBudgetMs = 3;
// The canvas's picture has the design size; the page stretches it.
constexpr int kCanvasW = 1024, kCanvasH = 768;

WebBackend* running = nullptr;
// When the last touch event came, and how long after it mouse events are taken as made up from it.
double lastTouchMs = -1e9;
constexpr double kTouchMouseGapMs = 800;

// clang-format off
EM_JS(int, page_viewport_width, (), { return window.innerWidth | 0; });
EM_JS(int, page_viewport_height, (), { return window.innerHeight | 0; });
// Places the canvas on the picture's rectangle, in CSS pixels.
EM_JS(void, page_place_canvas, (int x, int y, int w, int h), {
    var c = document.getElementById("game");
    if (!c) return;
    c.style.left = x + "px"; c.style.top = y + "px";
    c.style.width = w + "px"; c.style.height = h + "px";
    c.style.visibility = "visible";
});
// Puts w x h pixels (R, G, B, A bytes) on the canvas.
EM_JS(void, page_present, (const void* rgba, int w, int h), {
    var c = document.getElementById("game");
    if (!c) return;
    if (c.width != w || c.height != h) { c.width = w; c.height = h; }
    if (!Module.scrubContext) Module.scrubContext = c.getContext("2d", { alpha: false });
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    Module.scrubContext.putImageData(new ImageData(bytes, w, h), 0, 0);
    if (Module.onFrameShown) Module.onFrameShown();
});
// clang-format on

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
    if (!running) return EM_FALSE;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        Vec2 at(float(t.clientX), float(t.clientY));
        auto& out = running->pending();
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART: running->finger().touchStarted(t.identifier, at, out); break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE: running->finger().touchMoved(t.identifier, at, out); break;
        case EMSCRIPTEN_EVENT_TOUCHEND: running->finger().touchEnded(t.identifier, at, false, out); break;
        default: running->finger().touchEnded(t.identifier, at, true, out); break;
        }
    }
    lastTouchMs = emscripten_get_now();
    // A touch's start is taken, so the browser makes up no mouse events from it (the
    // page's touch-action already stops scrolling and zooming). Its other phases are
    // left alone: a browser may send them uncancellable and warns of every attempt.
    return type == EMSCRIPTEN_EVENT_TOUCHSTART ? EM_TRUE : EM_FALSE;
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (!running) return EM_FALSE;
    // Mouse events a browser still makes up from a touch are not a second finger.
    if (emscripten_get_now() - lastTouchMs < kTouchMouseGapMs) return EM_TRUE;
    Vec2 at(float(e->clientX), float(e->clientY));
    auto& out = running->pending();
    switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (e->button == 0) running->finger().mousePressed(at, out);
        break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: running->finger().mouseMoved(at, out); break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        if (e->button == 0) running->finger().mouseReleased(at, out);
        break;
    default: break;
    }
    return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    if (!running) return EM_FALSE;
    bool back = std::string(e->key) == "Escape" || std::string(e->key) == "GoBack" ||
                std::string(e->key) == "BrowserBack";
    if (!back) return EM_FALSE;
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return EM_TRUE;
    InputEvent k;
    k.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Type::KeyPressed : InputEvent::Type::KeyReleased;
    k.key = KeyCode::Back;
    running->pending().push_back(k);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (running) running->setBackground(e->hidden != 0);
    return EM_FALSE;
}

EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
    if (running) running->finger().cancel(running->pending());
    return EM_FALSE;
}

void loopStep(void*) {
    if (running) running->animationFrame(emscripten_get_now());
}

} // namespace

// The browser's back (the page keeps a history entry of its own to catch it).
extern "C" EMSCRIPTEN_KEEPALIVE void scrub_page_back() {
    if (running) running->pressBack();
}

WebBackend::WebBackend() : renderer_(kCanvasW, kCanvasH), rgba_(size_t(kCanvasW) * kCanvasH) {}

WebBackend::~WebBackend() {
    if (running == this) {
        running = nullptr;
        emscripten_cancel_main_loop();
    }
    if (view_) view_->release();
}

GLView* WebBackend::createView(const std::string& viewName) {
    if (!view_) {
        followViewport();
        view_ = new GLView(viewName, Size(float(std::max(1, frame_.w)), float(std::max(1, frame_.h))));
    }
    return view_;
}

void WebBackend::start() {
    running = this;
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_touchstart_callback(window, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchmove_callback(window, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchend_callback(window, nullptr, EM_FALSE, onTouch);
    emscripten_set_touchcancel_callback(window, nullptr, EM_FALSE, onTouch);
    emscripten_set_mousedown_callback(window, nullptr, EM_FALSE, onMouse);
    emscripten_set_mousemove_callback(window, nullptr, EM_FALSE, onMouse);
    emscripten_set_mouseup_callback(window, nullptr, EM_FALSE, onMouse);
    emscripten_set_keydown_callback(window, nullptr, EM_FALSE, onKey);
    emscripten_set_keyup_callback(window, nullptr, EM_FALSE, onKey);
    emscripten_set_blur_callback(window, nullptr, EM_FALSE, onBlur);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    // 0: the browser's animation frames.
    emscripten_set_main_loop_arg(loopStep, nullptr, 0, EM_FALSE);
}

void WebBackend::pressBack() {
    InputEvent k;
    k.key = KeyCode::Back;
    k.type = InputEvent::Type::KeyPressed;
    pending_.push_back(k);
    k.type = InputEvent::Type::KeyReleased;
    pending_.push_back(k);
}

void WebBackend::setBackground(bool background) {
    if (background == background_) return;
    background_ = background;
    if (background) {
        // A finger on the glass when the page went away is not coming back.
        finger_.cancel(pending_);
        for (const InputEvent& e : pending_)
            if (e.type == InputEvent::Type::TouchCancelled) deliver(e);
        pending_.clear();
        if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
    } else {
        redraw_ = true;
        lastFrameMs_ = -1;
        if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
    }
    if (onBackground) onBackground(background);
}

void WebBackend::followViewport() {
    int w = page_viewport_width(), h = page_viewport_height();
    if (w == viewportW_ && h == viewportH_) return;
    viewportW_ = w;
    viewportH_ = h;
    Size design = Director::getInstance()->getWinSize();
    frame_ = letterbox(w, h, design.width, design.height);
    page_place_canvas(frame_.x, frame_.y, frame_.w, frame_.h);
    if (view_ && frame_.w > 0 && frame_.h > 0) view_->setFrameSize(float(frame_.w), float(frame_.h));
    redraw_ = true;
}

void WebBackend::animationFrame(double nowMs) {
    if (ended_) return;
    if (lastFrameMs_ >= 0 && nowMs - lastFrameMs_ < 1000.0 / 60 - kFrameSlackMs) return;
    // Far behind (a slow frame, a tab in the background): start counting again.
    if (lastFrameMs_ < 0 || nowMs - lastFrameMs_ > 100) lastFrameMs_ = nowMs;
    else lastFrameMs_ += 1000.0 / 60;
    frame();
}

void WebBackend::frame() {
    followViewport();
    Director* director = Director::getInstance();
    if (!director->isEndRequested() && !background_ && director->isAnimating()) {
        input_.runFrame(kFrameTime, overlay_, pending_, [this](const InputEvent& e) { deliver(e); });
        if (!director->isEndRequested()) draw();
    } else {
        pending_.clear();
    }
    if (director->isEndRequested() && !ended_) {
        ended_ = true;
        emscripten_cancel_main_loop();
        logPrint(LogPriority::Info, kEngineLogTag, "the game has ended");
        if (onEnded) onEnded();
    }
}

void WebBackend::deliver(const InputEvent& event) {
    Vec2 at;
    if (event.isTouch()) at = outputToDesign(frame_, Director::getInstance()->getWinSize(), event.pixel);
    input_.deliver(event, overlay_, at, event.isTouch() && frame_.contains(event.pixel));
}

uint64_t WebBackend::walkFrame(bool draw) {
    print_.passOnTo(draw ? &renderer_ : nullptr);
    print_.beginFrame(Color4B{0, 0, 0, 255});
    printScene_.drawFrame(*Director::getInstance());
    if (overlay_) overlay_->draw(print_);
    print_.endFrame();
    print_.passOnTo(nullptr);
    return print_.value();
}

void WebBackend::draw() {
    renderer_.setDesignSize(Director::getInstance()->getWinSize());
    if (still_ && !redraw_ && walkFrame(false) == shown_) return;
    // Until a first frame is up there is nothing on the canvas to keep: that one
    // decodes all it needs at once rather than over several frames.
    renderer_.setDecodeBudget(presented_ == 0 ? 0 : kDecodeBudgetMs);
    uint64_t drawn = walkFrame(true);
    if (renderer_.frameIncomplete()) {
        // Not shown: the last whole frame stays up while the pictures decode.
        redraw_ = true;
        return;
    }
    // The canvas takes R, G, B, A bytes: red and blue trade places.
    const uint32_t* from = renderer_.pixels();
    uint32_t* to = rgba_.data();
    size_t i = 0, n = rgba_.size();
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         swapRedBlue(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i))));
#endif
    for (; i < n; ++i) to[i] = swapRedBlue(from[i]);
    page_present(rgba_.data(), renderer_.width(), renderer_.height());
    if (++presented_ == 1) logPrint(LogPriority::Info, kEngineLogTag, "first frame shown");
    still_ = !redraw_ && drawn == shown_;
    shown_ = drawn;
    redraw_ = false;
}

} // namespace eng
