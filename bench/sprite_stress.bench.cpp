// The sprite path against a peer in the same run: N moving 32 x 32
// alpha-blended sprites drawn through our layer (scene graph, scene renderer,
// SDL renderer, the desktop backend's frame) by SDL's software renderer into a
// 1024 x 768 off-screen window, against SDL's own sprite benchmark testsprite2
// with the same N, picture, size and renderer. The two take turns, several
// rounds of each N, so that whatever else the machine does weighs on both
// alike; each round's ratio is printed, then the median ratio and the worst
// round (the aim is 1.0 x testsprite2 or better in every round).
//
// Both sides move their sprites the same way (one pixel a frame on each axis
// at most, bouncing at the edges), clear the screen to the same grey first
// (ours with a layer of that colour over the whole screen, which takes the
// place of the clear) and draw the same picture: testsprite2's own icon.bmp
// with its top-left colour made transparent, as testsprite2 does.
// Run it pinned to one core: taskset -c 0 build/bench/sprite_stress_bench
// testsprite2 is looked for in /usr/libexec/installed-tests/SDL2 (Debian's
// libsdl2-tests) or where SCRUB_TESTSPRITE2 points.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/backend/sdl/TextTexture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kSpriteCounts[] = {1000, 10000};
// Seconds each side runs for one count in one round; testsprite2 gets one more
// to start up (it prints its frame rate every 5 s).
constexpr double kSeconds = 5;
constexpr int kRounds = 4;
// testsprite2's clear colour.
constexpr eng::Color4B kGrey{0xA0, 0xA0, 0xA0, 0xFF};
constexpr int kWarmFrames = 20;

std::string testsprite2Path() {
    if (const char* path = std::getenv("SCRUB_TESTSPRITE2")) return path;
    return "/usr/libexec/installed-tests/SDL2/testsprite2";
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// testsprite2's picture as it draws it: the top-left colour keyed out, then
// 32-bit with alpha. Without the file, a disc of the same size with a soft rim.
SDL_Surface* spritePicture(const std::string& iconPath) {
    if (SDL_Surface* icon = SDL_LoadBMP(iconPath.c_str())) {
        Uint32 key = icon->format->BytesPerPixel == 1 ? *static_cast<Uint8*>(icon->pixels)
                                                       : *static_cast<Uint32*>(icon->pixels);
        SDL_SetColorKey(icon, SDL_TRUE, key);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(icon, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(icon);
        if (argb && argb->w == 32 && argb->h == 32) return argb;
        if (argb) SDL_FreeSurface(argb);
    }
    std::printf("sprite_stress: %s not readable; drawing a disc of our own instead\n", iconPath.c_str());
    SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!disc) return nullptr;
    for (int y = 0; y < 32; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(disc->pixels) + y * disc->pitch);
        for (int x = 0; x < 32; ++x) {
            float dx = float(x) - 15.5f, dy = float(y) - 15.5f;
            float edge = std::clamp(16.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            row[x] = Uint32(edge * 255) << 24 | 0x00E0A020u;
        }
    }
    return disc;
}

// testsprite2's last "N frames per second" line after it ran for `seconds` (0 if none).
double runTestsprite2(const std::string& path, int count, double seconds) {
    std::string command = "timeout -s INT " + std::to_string(seconds + 1) + " '" + path +
                          "' --renderer software --geometry " + std::to_string(kWidth) + "x" +
                          std::to_string(kHeight) + " " + std::to_string(count) + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    if (!out) return 0;
    double rate = 0;
    char line[512];
    while (std::fgets(line, sizeof line, out)) {
        double value = 0;
        if (std::sscanf(line, "INFO: %lf frames per second", &value) == 1) rate = value;
    }
    pclose(out);
    return rate;
}

// The stress layer: sprites bouncing about the design space, moved in the frame's update.
class StressLayer : public eng::Layer {
public:
    StressLayer(eng::Texture2D* picture, int count) {
        std::mt19937 random(1);
        std::uniform_int_distribution<int> px(0, kWidth - 32), py(0, kHeight - 32), speed(-1, 1);
        for (int i = 0; i < count; ++i) {
            eng::Sprite* sprite = eng::Sprite::create();
            sprite->setTexture(picture);
            sprite->setAnchorPoint(eng::Vec2(0, 0));
            sprite->setPosition(float(px(random)), float(py(random)));
            Mover m{sprite, 0, 0};
            do {
                m.vx = float(speed(random));
                m.vy = float(speed(random));
            } while (m.vx == 0 && m.vy == 0);
            movers_.push_back(m);
            addChild(sprite);
        }
        schedule([this](float) { step(); }, "move_sprites");
    }

private:
    struct Mover {
        eng::Sprite* sprite;
        float vx, vy;
    };
    void step() {
        for (Mover& m : movers_) {
            eng::Vec2 p = m.sprite->getPosition();
            p.x += m.vx;
            if (p.x < 0 || p.x >= float(kWidth - 32)) m.vx = -m.vx, p.x += m.vx;
            p.y += m.vy;
            if (p.y < 0 || p.y >= float(kHeight - 32)) m.vy = -m.vy, p.y += m.vy;
            m.sprite->setPosition(p);
        }
    }
    std::vector<Mover> movers_;
};

struct OurRun {
    double rate = 0;
    int drawn = 0;  // sprites copied in the last frame
    std::string renderer;
};

OurRun runOurs(eng::DesktopBackend& backend, eng::Texture2D* picture, int count, double seconds) {
    eng::Director* director = eng::Director::getInstance();
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(kGrey, float(kWidth), float(kHeight)));
    auto* layer = new StressLayer(picture, count);
    layer->autorelease();
    scene->addChild(layer);
    if (director->getRunningScene()) director->replaceScene(scene);
    else director->runWithScene(scene);
    OurRun run;
    for (int i = 0; i < kWarmFrames; ++i) backend.frame();
    long frames = 0;
    auto start = bench::Clock::now();
    while (bench::millisSince(start) < seconds * 1000) {
        if (!backend.frame()) break;
        ++frames;
    }
    run.rate = double(frames) * 1000 / bench::millisSince(start);
    run.drawn = backend.renderer()->stats().copies;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend.renderer()->getSdlRenderer(), &info);
    run.renderer = info.name ? info.name : "?";
    return run;
}

} // namespace

int main() {
    bench::useOffscreenSoftwareWindow();
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    const std::string peer = testsprite2Path();

    eng::DesktopOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.pace = false;
    auto backend = std::make_unique<eng::DesktopBackend>(options);
    eng::setPlatformBackend(backend.get());
    if (!backend->openWindow("sprite stress")) {
        std::printf("sprite_stress: no off-screen window: %s\n", SDL_GetError());
        return 1;
    }
    eng::Director* director = eng::Director::getInstance();
    eng::GLView* view = eng::GLView::create("sprite stress");
    view->setDesignResolutionSize(float(kWidth), float(kHeight), eng::ResolutionPolicy::ExactFit);
    director->setOpenGLView(view);
    director->startAnimation();

    SDL_Surface* pixels = spritePicture(folderOf(peer) + "/icon.bmp");
    if (!pixels) {
        std::printf("sprite_stress: cannot make the sprite picture\n");
        return 1;
    }
    auto* picture = new eng::SurfaceTexture("stress sprite", pixels);

    int status = 0;
    std::vector<double> ratios[std::size(kSpriteCounts)];
    for (int round = 1; round <= kRounds; ++round) {
        for (size_t c = 0; c < std::size(kSpriteCounts); ++c) {
            const int count = kSpriteCounts[c];
            double theirs = runTestsprite2(peer, count, kSeconds);
            OurRun ours = runOurs(*backend, picture, count, kSeconds);
            if (ours.drawn != count) {
                std::printf("sprite_stress: N=%d: the last frame copied %d sprites, not %d\n", count, ours.drawn,
                            count);
                status = 1;
            }
            if (theirs <= 0) {
                std::printf("sprite_stress: N=%5d round %d %s: ours %.0f frames/s; testsprite2 did not run (%s)\n",
                            count, round, ours.renderer.c_str(), ours.rate, peer.c_str());
                continue;
            }
            ratios[c].push_back(ours.rate / theirs);
            std::printf("sprite_stress: N=%5d round %d %dx%d %s: ours %.0f frames/s, testsprite2 %.0f, ratio %.2fx\n",
                        count, round, kWidth, kHeight, ours.renderer.c_str(), ours.rate, theirs, ours.rate / theirs);
        }
    }
    for (size_t c = 0; c < std::size(kSpriteCounts); ++c) {
        if (ratios[c].empty()) continue;
        std::printf("sprite_stress: N=%5d: median ratio %.2fx, worst round %.2fx over %zu rounds "
                    "(aim: 1.0x or better in every round)\n",
                    kSpriteCounts[c], bench::median(ratios[c]),
                    *std::min_element(ratios[c].begin(), ratios[c].end()), ratios[c].size());
    }
    director->reset();
    picture->release();
    eng::setPlatformBackend(nullptr);
    backend.reset();
    return status;
}
