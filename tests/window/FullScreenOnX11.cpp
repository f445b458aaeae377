// Full screen on and off in a real X window (full_screen_x11.sh runs this on
// Xvfb, once under a window manager and once with none). The window's events
// are X's own, read by the backend's loop; only the F11 key is made up.
// Leaving full screen must lay the picture out for the window's own size at
// once, whether or not a window manager answers with a resize.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/director/GLView.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr int kWindowW = 800, kWindowH = 600;
const eng::Color4B kGround{0, 200, 0, 255};

std::string rect(const SDL_Rect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

class FullScreenOnX11 : public scrubtest::EngineTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }

    void SetUp() override {
        EngineTest::SetUp();
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X display (full_screen_x11.sh starts one)";
        director().startAnimation();
        eng::DesktopOptions options;
        options.width = kWindowW;
        options.height = kWindowH;
        options.pace = false;
        options.renderer = eng::RendererChoice::Software;
        backend_ = std::make_unique<eng::DesktopBackend>(options);
        eng::setPlatformBackend(backend_.get());
        ASSERT_TRUE(backend_->openWindow("Scrubbleton")) << backend_->windowError();
        eng::GLView* view = eng::GLView::create("Scrubbleton");
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
        director().setOpenGLView(view);
        // A strip of ground along the bottom of the picture: cut off, it is gone.
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(eng::LayerColor::create(kGround, 1024, 60));
        director().runWithScene(scene);
        pump(0.5);
    }
    void TearDown() override {
        director().reset();
        eng::setPlatformBackend(nullptr);
        backend_.reset();
        EngineTest::TearDown();
    }

    // The backend's loop for `seconds` of real time: X's events come in as they would.
    void pump(double seconds) {
        const Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
        while (SDL_GetTicks64() < end) {
            backend_->frame();
            SDL_Delay(10);
        }
    }
    void pressF11() {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.type = type;
            e.key.windowID = SDL_GetWindowID(backend_->window());
            e.key.keysym.sym = SDLK_F11;
            backend_->handleEvent(e);
        }
    }
    eng::Color4B pixel(int x, int y) {
        SDL_Rect r{x, y, 1, 1};
        Uint32 p = 0;
        SDL_RenderReadPixels(backend_->renderer()->getSdlRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return eng::Color4B{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }
    // Everything that lays the picture out agrees on a window of kWindowW x kWindowH,
    // and the ground shows along its bottom edge.
    void expectLaidOutForTheWindow(const char* when) {
        SCOPED_TRACE(when);
        int w = 0, h = 0;
        SDL_GetWindowSize(backend_->window(), &w, &h);
        EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), "800x600") << "the window's size as SDL has it";
        EXPECT_EQ(rect(backend_->frameRect()), "0,0 800x600") << "the picture in the window";
        SDL_GetRendererOutputSize(backend_->renderer()->getSdlRenderer(), &w, &h);
        EXPECT_EQ(std::to_string(w) + "x" + std::to_string(h), "800x600") << "what is drawn into";
        EXPECT_EQ(director().getOpenGLView()->getFrameSize(), eng::Size(kWindowW, kWindowH));
        for (int x : {10, 400, 790}) EXPECT_EQ(pixel(x, kWindowH - 5), kGround) << "ground at x " << x;
        EXPECT_NE(pixel(400, kWindowH - 60), kGround) << "the ground stands higher than its 60 points";
    }

    std::unique_ptr<eng::DesktopBackend> backend_;
};

TEST_F(FullScreenOnX11, LeavingFullScreenLaysThePictureOutForTheWindowAtOnce) {
    expectLaidOutForTheWindow("before full screen");
    pressF11();
    pump(1.0);
    ASSERT_TRUE(backend_->isFullscreen());
    pressF11();
    ASSERT_FALSE(backend_->isFullscreen());
    // At once: the next frame is already drawn for the window, resize event or not.
    backend_->frame();
    expectLaidOutForTheWindow("the first frame after full screen");
    pump(1.0);
    expectLaidOutForTheWindow("a second after full screen");
}

// Under a window manager full screen really covers the screen, with bars above
// and below the picture on a 5:4 one.
// (Without one nothing makes the window larger: full_screen_x11.sh leaves it out there.)
TEST_F(FullScreenOnX11, FullScreenUnderAWindowManagerCoversTheScreen) {
    pressF11();
    pump(1.0);
    SDL_DisplayMode screen{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &screen), 0) << SDL_GetError();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(backend_->renderer()->getSdlRenderer(), &w, &h);
    EXPECT_EQ(w, screen.w);
    EXPECT_EQ(h, screen.h);
    SDL_Rect frame = backend_->frameRect();
    EXPECT_EQ(frame.w, screen.w);
    EXPECT_EQ(pixel(screen.w / 2, frame.y + frame.h - 5), kGround);
}

} // namespace
