// The desktop backend on SDL's off-screen video driver: a real SDL window with
// the software renderer, fed with the SDL events a person would make.

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/WindowFrame.h"
#include "engine/director/Application.h"
#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::Vec2;

// What a test application and its listeners saw, one word per event.
struct Seen {
    std::vector<std::string> events;
    std::string joined() const {
        std::string all;
        for (const std::string& e : events) all += (all.empty() ? "" : " ") + e;
        return all;
    }
};

class CountingApp : public eng::Application {
public:
    explicit CountingApp(Seen& seen) : seen_(seen) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        seen_.events.push_back("background");
        eng::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        seen_.events.push_back("foreground");
        eng::Director::getInstance()->startAnimation();
    }

private:
    Seen& seen_;
};

std::string at(Vec2 p) { return std::to_string(int(std::lround(p.x))) + "," + std::to_string(int(std::lround(p.y))); }

class DesktopBackendTest : public scrubtest::EngineTest {
protected:
    static void SetUpTestSuite() {
        // A window without a display, drawn by the software renderer into its own surface.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }

    void SetUp() override {
        EngineTest::SetUp();
        director().startAnimation();
    }
    void TearDown() override {
        director().reset();
        eng::setPlatformBackend(nullptr);
        backend_.reset();
        EngineTest::TearDown();
    }

    // A backend with a window of the given size whose view the director uses, running a scene
    // with one layer that records every touch and key.
    eng::DesktopBackend& open(int width = 1024, int height = 768) {
        eng::DesktopOptions options;
        options.width = width;
        options.height = height;
        options.pace = false;
        backend_ = std::make_unique<eng::DesktopBackend>(options);
        eng::setPlatformBackend(backend_.get());
        EXPECT_TRUE(backend_->openWindow("Scrubbleton")) << SDL_GetError();
        eng::GLView* view = eng::GLView::create("Scrubbleton");
        view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::ExactFit);
        director().setOpenGLView(view);

        eng::Scene* scene = eng::Scene::create();
        layer_ = eng::LayerColor::create(eng::Color4B{0, 200, 0, 255}, 200, 100);
        layer_->setPosition(100, 50);
        scene->addChild(layer_);
        auto* touches = eng::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](eng::Touch* t, eng::Event*) {
            seen_.events.push_back("began@" + at(t->getLocation()));
            return true;
        };
        touches->onTouchMoved = [this](eng::Touch* t, eng::Event*) { seen_.events.push_back("moved@" + at(t->getLocation())); };
        touches->onTouchEnded = [this](eng::Touch* t, eng::Event*) { seen_.events.push_back("ended@" + at(t->getLocation())); };
        touches->onTouchCancelled = [this](eng::Touch*, eng::Event*) { seen_.events.push_back("cancelled"); };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, layer_);
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode key, eng::Event*) {
            seen_.events.push_back("key" + std::to_string(int(key)));
        };
        director().getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, layer_);
        director().runWithScene(scene);
        backend_->frame();
        return *backend_;
    }

    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        backend_->handleEvent(e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(backend_->window());
        e.window.event = what;
        backend_->handleEvent(e);
    }
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
            SDL_Event e{};
            e.type = type;
            e.key.type = type;
            e.key.keysym.sym = sym;
            e.key.keysym.mod = mod;
            backend_->handleEvent(e);
        }
    }
    // The window's pixel at (x, y) after the last frame was drawn.
    eng::Color4B windowPixel(int x, int y) {
        SDL_Rect r{x, y, 1, 1};
        Uint32 p = 0;
        SDL_RenderReadPixels(backend_->renderer()->getSdlRenderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return eng::Color4B{Uint8(p >> 16), Uint8(p >> 8), Uint8(p), Uint8(p >> 24)};
    }

    std::unique_ptr<eng::DesktopBackend> backend_;
    eng::LayerColor* layer_ = nullptr;
    Seen seen_;
};

TEST_F(DesktopBackendTest, WindowIsTitledAndSizedAsAsked) {
    eng::DesktopBackend& backend = open(800, 600);
    EXPECT_STREQ(SDL_GetWindowTitle(backend.window()), "Scrubbleton");
    int w = 0, h = 0;
    SDL_GetWindowSize(backend.window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_RESIZABLE);
    // The design space keeps its size whatever the window is.
    EXPECT_EQ(director().getWinSize(), eng::Size(1024, 768));
}

TEST_F(DesktopBackendTest, SceneIsStretchedOntoTheWholeWindow) {
    // Half the design size on each axis: the green layer (100..300 x 50..150) lands at half.
    eng::DesktopBackend& backend = open(512, 384);
    backend.frame();
    eng::Color4B green{0, 200, 0, 255}, black{0, 0, 0, 255};
    EXPECT_EQ(windowPixel(51, 384 - 26), green);
    EXPECT_EQ(windowPixel(149, 384 - 74), green);
    EXPECT_EQ(windowPixel(48, 384 - 50), black);
    EXPECT_EQ(windowPixel(152, 384 - 50), black);
    EXPECT_EQ(windowPixel(100, 384 - 77), black);
}

// A window of another shape than 4:3: the picture is the largest 4:3 rectangle
// in it, centred, and a click maps through that rectangle or lands on a bar.
TEST_F(DesktopBackendTest, OtherWindowShapesKeepThePictureAndMapClicksThroughIt) {
    struct Click {
        int x, y;
        const char* seen;  // "" for a click on a bar
    };
    struct Case {
        int width, height;
        SDL_Rect frame;
        std::vector<Click> clicks;
    };
    const Case cases[] = {
        // Wide: bars left and right of an 800 x 600 picture.
        {1200, 600, {200, 0, 800, 600},
         {{600, 300, "began@512,384 ended@512,384"}, {200, 0, "began@0,768 ended@0,768"},
          {100, 300, ""}, {1150, 10, ""}, {199, 599, ""}}},
        // Tall: bars above and below.
        {800, 900, {0, 150, 800, 600},
         {{400, 450, "began@512,384 ended@512,384"}, {799, 749, "began@1023,1 ended@1023,1"},
          {400, 100, ""}, {400, 800, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        eng::DesktopBackend& backend = open(c.width, c.height);
        SDL_Rect frame = backend.frameRect();
        EXPECT_EQ(std::vector<int>({frame.x, frame.y, frame.w, frame.h}),
                  std::vector<int>({c.frame.x, c.frame.y, c.frame.w, c.frame.h}));
        EXPECT_EQ(director().getOpenGLView()->getFrameSize(), eng::Size(float(c.frame.w), float(c.frame.h)));
        for (const Click& click : c.clicks) {
            SCOPED_TRACE(std::to_string(click.x) + "," + std::to_string(click.y));
            seen_.events.clear();
            mouse(SDL_MOUSEBUTTONDOWN, click.x, click.y);
            mouse(SDL_MOUSEBUTTONUP, click.x, click.y);
            backend.frame();
            EXPECT_EQ(seen_.joined(), click.seen);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DesktopBackendTest, BarsAreDrawnAroundThePictureAndNothingSpillsOntoThem) {
    eng::DesktopBackend& backend = open(1200, 600);
    // A layer reaching 100 points left of the design space.
    eng::LayerColor* spill = eng::LayerColor::create(eng::Color4B{200, 0, 0, 255}, 300, 768);
    spill->setPosition(-100, 0);
    layer_->getParent()->addChild(spill);
    backend.frame();
    eng::Color4B bars{eng::kLetterboxBars.r, eng::kLetterboxBars.g, eng::kLetterboxBars.b, 255}, red{200, 0, 0, 255},
        green{0, 200, 0, 255};
    for (int x : {0, 150, 199, 1000, 1199}) EXPECT_EQ(windowPixel(x, 300), bars) << "x " << x;
    EXPECT_EQ(windowPixel(201, 300), red);
    // The fixture's green layer at design (100..300, 50..150): 800/1024 of it, 200 in.
    EXPECT_EQ(windowPixel(200 + 160, 600 - 80), green);
    EXPECT_EQ(windowPixel(1000 - 10, 300), (eng::Color4B{0, 0, 0, 255}));
}

TEST_F(DesktopBackendTest, AFingerPressedOnABarTouchesNothingAndOneSlidOntoABarHoldsAtTheEdge) {
    eng::DesktopBackend& backend = open(1200, 600);
    mouse(SDL_MOUSEBUTTONDOWN, 100, 300);  // on the left bar
    mouse(SDL_MOUSEMOTION, 600, 300);
    mouse(SDL_MOUSEBUTTONUP, 600, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 600, 300);  // in the picture, then out to the right bar
    mouse(SDL_MOUSEMOTION, 1100, 700);
    mouse(SDL_MOUSEBUTTONUP, 1100, 700);
    backend.frame();
    EXPECT_EQ(seen_.joined(), "began@512,384 moved@1024,0 ended@1024,0");
}

TEST_F(DesktopBackendTest, F11AndAltEnterToggleFullScreenAndAreNotTheGamesKeys) {
    eng::DesktopBackend& backend = open(1024, 768);
    ASSERT_FALSE(backend.isFullscreen());
    key(SDLK_F11);
    EXPECT_TRUE(backend.isFullscreen());
    EXPECT_TRUE(SDL_GetWindowFlags(backend.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(backend.isFullscreen());
    key(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_TRUE(backend.isFullscreen());
    key(SDLK_RETURN);  // Enter alone is the game's
    EXPECT_TRUE(backend.isFullscreen());
    backend.frame();
    EXPECT_EQ(seen_.joined(), "key" + std::to_string(int(eng::KeyCode::Enter)));
}

TEST_F(DesktopBackendTest, MouseIsOneFingerInDesignCoordinates) {
    open(512, 384);
    // Window pixels are half design points; window y runs down.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 300);
    mouse(SDL_MOUSEMOTION, 110, 290);
    mouse(SDL_MOUSEBUTTONDOWN, 110, 290, SDL_BUTTON_RIGHT);  // other buttons are no finger
    mouse(SDL_MOUSEBUTTONUP, 120, 280);
    mouse(SDL_MOUSEMOTION, 130, 270);  // no button held: nothing
    backend_->frame();
    EXPECT_EQ(seen_.joined(), "began@200,168 moved@220,188 ended@240,208");
}

TEST_F(DesktopBackendTest, RealFingersTakeTheLowestFreeTouchId) {
    open(512, 384);
    auto finger = [this](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;  // 0..1 across the window
        e.tfinger.y = y;
        backend_->handleEvent(e);
    };
    std::vector<int> ids;
    auto* listener = eng::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&ids](eng::Touch* t, eng::Event*) {
        ids.push_back(t->getID());
        return false;
    };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer_);
    mouse(SDL_MOUSEBUTTONDOWN, 0, 0);                // the mouse is finger 0
    finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);         // a real finger gets 1
    finger(SDL_FINGERMOTION, 77, 0.75f, 0.25f);
    finger(SDL_FINGERUP, 77, 0.75f, 0.5f);
    finger(SDL_FINGERMOTION, 77, 0.1f, 0.1f);        // lifted: nothing
    backend_->frame();
    EXPECT_EQ(ids, (std::vector<int>{0, 1}));
    EXPECT_EQ(seen_.joined(), "began@0,768 began@512,576 moved@768,576 ended@768,384");
}

TEST_F(DesktopBackendTest, BackKeysArriveAsKeySix) {
    open();
    key(SDLK_ESCAPE);
    key(SDLK_BACKSPACE);
    key(SDLK_AC_BACK);
    key(SDLK_a);  // not a key the game knows
    backend_->frame();
    EXPECT_EQ(seen_.joined(), "key6 key6 key6");
}

TEST_F(DesktopBackendTest, LosingFocusMidDragCancelsTheTouch) {
    open();
    mouse(SDL_MOUSEBUTTONDOWN, 200, 600);
    backend_->frame();
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    mouse(SDL_MOUSEMOTION, 210, 600);  // the drag is over
    mouse(SDL_MOUSEBUTTONUP, 220, 600);
    backend_->frame();
    EXPECT_EQ(seen_.joined(), "began@200,168 cancelled");
}

TEST_F(DesktopBackendTest, MinimisingSendsTheAppToTheBackgroundUntilRestored) {
    CountingApp app(seen_);
    std::vector<bool> told;
    eng::DesktopBackend& backend = open();
    backend.onBackground = [&told](bool background) { told.push_back(background); };
    mouse(SDL_MOUSEBUTTONDOWN, 200, 600);
    backend.frame();
    unsigned long before = director().getTotalFrames();

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(backend.isInBackground());
    for (int i = 0; i < 3; ++i) backend.frame();
    EXPECT_EQ(director().getTotalFrames(), before) << "no frame runs in the background";
    windowEvent(SDL_WINDOWEVENT_HIDDEN);  // already away: told once
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(backend.isInBackground());
    backend.frame();
    EXPECT_EQ(director().getTotalFrames(), before + 1);

    // The finger held when the window went away was cancelled.
    EXPECT_EQ(seen_.joined(), "began@200,168 cancelled background foreground");
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(DesktopBackendTest, ClosingTheWindowOrEndingTheGameStopsTheLoop) {
    eng::DesktopBackend& backend = open();
    EXPECT_TRUE(backend.frame());
    windowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(backend.frame());
    EXPECT_EQ(backend.run(), 0);

    TearDown();
    SetUp();
    eng::DesktopBackend& again = open();
    director().end();
    EXPECT_FALSE(again.frame());
}

// An overlay that claims touches in the top-left quarter and, once modal, everything.
class CornerOverlay : public eng::DesktopOverlay {
public:
    bool modal = false;
    bool takesBack = false;
    std::vector<std::string> seen;
    bool isModal() const override { return modal; }
    bool touch(eng::InputEvent::Type phase, int, Vec2 p) override {
        if (phase == eng::InputEvent::Type::TouchBegan && !modal && !(p.x < 512 && p.y > 384)) return false;
        seen.push_back(phase == eng::InputEvent::Type::TouchBegan ? "began" : "other");
        return true;
    }
    bool backKey() override {
        seen.push_back("back");
        return takesBack;
    }
};

TEST_F(DesktopBackendTest, OverlayIsOfferedInputFirstAndTakesAllOfItWhileModal) {
    CornerOverlay overlay;
    eng::DesktopBackend& backend = open();
    backend.setOverlay(&overlay);
    // Top left: the overlay's, down to the release; bottom right: the game's.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    mouse(SDL_MOUSEBUTTONUP, 100, 100);
    mouse(SDL_MOUSEBUTTONDOWN, 800, 600);
    backend.frame();
    EXPECT_EQ(seen_.joined(), "began@800,168");
    EXPECT_EQ(overlay.seen, (std::vector<std::string>{"began", "other"}));

    // Going modal cancels the game's finger; later touches and keys are the overlay's.
    overlay.modal = true;
    overlay.takesBack = true;
    backend.frame();
    mouse(SDL_MOUSEBUTTONUP, 800, 600);
    mouse(SDL_MOUSEBUTTONDOWN, 800, 600);
    key(SDLK_ESCAPE);
    backend.frame();
    EXPECT_EQ(seen_.joined(), "began@800,168 cancelled");
    EXPECT_EQ(overlay.seen, (std::vector<std::string>{"began", "other", "began", "back"}));

    // Not modal and not wanting the back key: the game has it.
    overlay.modal = false;
    overlay.takesBack = false;
    mouse(SDL_MOUSEBUTTONUP, 800, 600);
    key(SDLK_ESCAPE);
    backend.frame();
    EXPECT_EQ(seen_.joined(), "began@800,168 cancelled key6");
    backend.setOverlay(nullptr);
}

} // namespace

namespace {

TEST_F(DesktopBackendTest, StillFramesAreNeitherDrawnNorPresented) {
    eng::DesktopBackend& backend = open();
    // Once a frame came out as the one before, no frame is presented until something changes.
    auto settlesToStill = [&](const char* after) {
        backend.frame();
        unsigned long shown = backend.framesPresented(), still = backend.framesStill();
        for (int i = 0; i < 10; ++i) backend.frame();
        EXPECT_EQ(backend.framesPresented(), shown) << "nothing changed after " << after << ", yet frames were presented";
        EXPECT_EQ(backend.framesStill(), still + 10) << after;
    };
    settlesToStill("opening");
    // The last frame stays on the screen.
    EXPECT_EQ(windowPixel(150, 768 - 100), (eng::Color4B{0, 200, 0, 255}));

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"moved", [this] { layer_->setPosition(120, 50); }},
        {"faded", [this] { layer_->setOpacity(128); }},
        {"recoloured", [this] { layer_->setColor(eng::Color3B{200, 0, 0}); }},
        {"hidden", [this] { layer_->setVisible(false); }},
        {"shown again", [this] {
             layer_->setVisible(true);
             layer_->setOpacity(255);
         }},
        {"exposed", [this] { windowEvent(SDL_WINDOWEVENT_EXPOSED); }},
    };
    for (const Change& c : changes) {
        unsigned long before = backend.framesPresented();
        c.make();
        backend.frame();
        EXPECT_EQ(backend.framesPresented(), before + 1) << c.what;
        settlesToStill(c.what);
    }
    // A moving node is drawn every frame it moves.
    unsigned long before = backend.framesPresented();
    layer_->runAction(eng::MoveBy::create(5.0f / 60, Vec2(50, 0)));
    for (int i = 0; i < 5; ++i) backend.frame();
    EXPECT_EQ(backend.framesPresented(), before + 5);
    EXPECT_EQ(windowPixel(170 + 40, 768 - 100), (eng::Color4B{200, 0, 0, 255}));
}

} // namespace
