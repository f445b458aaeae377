// Frame times a child sees, drawn in software at 1024 x 768, in two parts:
//
//  - every scene the game has, built as the game builds it and left to run
//    for 10 s of game time (tools sliding in, the map zooming out);
//  - every cleaning place played through to its end by the player the tests
//    use: the ten of the shared table by the in-process player (litter into the
//    bin, each group rubbed away), the aeroplane, the bathroom, the kitchen and
//    the garage by their play tests' own players, fed through the headless
//    wiring in this process instead of the binary's pipe. The end's own frames
//    (balloons, bursts, the dimming picture) are reported on their own.
//
// Each frame's update and drawing are timed. Frames that decode a picture
// (the first of a scene, the one where a picture first comes into view) are
// part of what a child sees: every percentile counts them, and they are also
// reported apart (how many, the slowest, the 99th percentile without them),
// never dropped. Decoding is spread over frames as in the window (at most its
// budget a frame; a frame still missing pictures is not shown, the last whole
// one stays up), so the slowest decoding frame is the longest the game holds
// the screen still, and the first frame shown says how long a new scene waits
// to appear. Each figure is the median over the rounds, not the best.
// Aims on one core: 99th percentile of all frames 4 ms or less; no frame,
// decoding included, over 8 ms.
// Run it pinned to one core: taskset -c 0 build/bench/scene_frames_bench [SCENE [FRAMES]]
// (one scene only, by its name, and fewer frames: for a profiler).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/BenchSupport.h"
#include "core/SceneTable.h"
#include "engine/backend/sdl/DesktopBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/backend/sdl/SoftwareShot.h"
#include "engine/backend/sdl/TextTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/InProcessGame.h"
#include "tests/venues/cleaning/PlacePlayers.h"
#include "tests/venues/cleaning/VenueTest.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kDefaultFrames = 600;
constexpr int kRounds = 5;
constexpr double kAimMs = 4, kHitchAimMs = 8;

// The frames of one run, split by whether they decoded a picture.
struct Frames {
    std::vector<double> plain;     // milliseconds, update and drawing
    std::vector<double> decoding;  // frames that decoded a picture
    // Frames drawn before the first one shown (a window keeps the last whole
    // frame up while pictures are missing): how long a new scene waits to appear.
    int hiddenAtStart = 0;
    bool shownYet = false;
    void add(double ms, bool decoded, bool shown) {
        (decoded ? decoding : plain).push_back(ms);
        shownYet = shownYet || shown;
        if (!shownYet) ++hiddenAtStart;
    }
    double worst() const {
        double w = 0;
        for (double v : plain) w = std::max(w, v);
        for (double v : decoding) w = std::max(w, v);
        return w;
    }
};

// One frame: the director's step and the drawing, timed together.
struct Stepper {
    eng::SoftwareCanvas& canvas;
    Frames* into = nullptr;
    // Asked after the step: false leaves this frame undrawn and unkept. Empty: every frame.
    std::function<bool()> keep;
    void operator()() const {
        auto start = bench::Clock::now();
        eng::Director::getInstance()->mainLoop(1.0f / 60);
        if (keep && !keep()) return;
        canvas.drawFrame(*eng::Director::getInstance());
        const eng::SdlRenderer& r = canvas.renderer();
        into->add(bench::millisSince(start), r.stats().decoded > 0 || r.frameIncomplete(), !r.frameIncomplete());
    }
};

void silenceLog() { eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {}); }

// A cold start: no picture decoded yet, as when the game opens the scene for the first time.
void forgetPictures() {
    eng::Director::getInstance()->reset();
    eng::TextureCache::getInstance().removeAllTextures();
    eng::TextTextureCache::getInstance().clear();
}

std::string runningName() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    return s ? s->getDisplayName() : "";
}

// The scene built afresh, as the game first opens it.
void startCold(eng::Scene* (*factory)()) {
    forgetPictures();
    eng::Director::getInstance()->startAnimation();
    eng::Director::getInstance()->runWithScene(factory());
}

Frames runScene(eng::Scene* (*factory)(), Stepper step, int frames, std::string& name) {
    startCold(factory);
    Frames out;
    step.into = &out;
    for (int i = 0; i < frames; ++i) {
        step();
        if (i == 0) name = runningName();  // named as built: the splash moves on by itself later
    }
    return out;
}

// The place played to its celebration; `celebration` gets the frames from the
// last patch on.
Frames playPlace(eng::Scene* (*factory)(), Stepper step, Frames& celebration, std::string& name, bool& isPlace) {
    startCold(factory);
    eng::Director* director = eng::Director::getInstance();
    Frames out;
    step.into = &out;
    step();
    name = runningName();
    eng::Scene* scene = director->getRunningScene();
    auto* venue = scene && scene->getChildrenCount() ? dynamic_cast<CleaningVenue*>(scene->getChildren().front())
                                                     : nullptr;
    isPlace = venue != nullptr;
    if (!venue) return out;
    venuetest::VenuePlayer player(*venue);
    player.stepFrame = step;
    player.clearLitter();
    for (size_t g = 0; g < venue->groupCount(); ++g) {
        player.waitForTool(g);
        if (g + 1 == venue->groupCount()) {
            step.into = &celebration;
            player.stepFrame = step;
        }
        player.rubGroup(g);
        player.frames(2);
    }
    player.frames(240);  // the balloons' whole rise
    director->getEventDispatcher().cancelAllTouches();
    return out;
}

// A place with rules of its own, played by its play test's player.
struct SpecialPlay {
    const char* name;  // the scene's name
    void (*play)(scrubtest::GameLink&, const venuetest::PlayHooks&);
    const char* end;   // what its end is called in the report
};
const SpecialPlay kSpecialPlays[] = {
    {"AiroPlane", venuetest::playAiroPlane, "last burst"},  // no completion view: the phase burst
    {"BathRoom", venuetest::playBathRoom, "celebration"},
    {"Kitchen", venuetest::playKitchen, "celebration"},
    {"Garage", venuetest::playGarage, "celebration"},
};

const SpecialPlay* specialPlayOf(const std::string& name) {
    for (const SpecialPlay& p : kSpecialPlays)
        if (name == p.name) return &p;
    return nullptr;
}

// The end's frames, from the last task's finishing touches: the completion view
// a second later and the balloons' whole rise. A play that would leave sooner
// runs on to here first; the aeroplane's end (its burst and the quiet after) is longer.
constexpr int kEndFrames = 300;

// The special place played as its test plays it, from the start of the game,
// but through the headless wiring in this process: every frame is stepped,
// drawn and timed. Only the place's own frames are drawn and kept (the title,
// the map and the hub are stepped undrawn, so the place starts as cold as the
// ten); `end` gets those from the last task's finishing touches on. False when
// the play failed its own checks (their failures are printed).
bool playSpecial(const SpecialPlay& place, eng::SoftwareCanvas& canvas, Frames& played, Frames& end) {
    forgetPictures();
    const std::string scratch = scrubtest::GameLink::scratchDir();
    {
        scrubtest::InProcessGame game({"--store", scratch + "/store"});
        int endFrames = 0;
        Stepper step{canvas, &played, [&] {
                         if (runningName() != place.name) return false;
                         endFrames += step.into == &end;
                         return true;
                     }};
        game.setFrameStep([&step] { step(); });
        venuetest::PlayHooks hooks;
        hooks.endBegins = [&] { step.into = &end; };
        hooks.beforeLeaving = [&] {
            if (endFrames < kEndFrames) game.send("frames " + std::to_string(kEndFrames - endFrames));
        };
        place.play(game, hooks);
        game.finish();
    }
    silenceLog();
    std::filesystem::remove_all(scratch);
    return !::testing::Test::HasFailure();
}

struct Figures {
    double p99 = 0;  // of every frame, decoding ones included: what a child sees
    double p50 = 0, worst = 0;
    int decodingFrames = 0, hiddenAtStart = 0;
    // The 99th percentile of the frames that decoded no picture, and the slowest of those that did.
    double p99Plain = 0, worstDecoding = 0;
};

// The median over rounds of each figure.
Figures medianOf(const std::vector<Frames>& rounds) {
    std::vector<double> p99, p50, worst, decoding, hidden, p99Plain, worstDecoding;
    for (const Frames& f : rounds) {
        std::vector<double> every = f.plain;
        every.insert(every.end(), f.decoding.begin(), f.decoding.end());
        p99.push_back(bench::percentile(every, 0.99));
        p50.push_back(bench::median(every));
        worst.push_back(f.worst());
        decoding.push_back(double(f.decoding.size()));
        hidden.push_back(double(f.hiddenAtStart));
        p99Plain.push_back(bench::percentile(f.plain, 0.99));
        double wd = 0;
        for (double v : f.decoding) wd = std::max(wd, v);
        worstDecoding.push_back(wd);
    }
    Figures out;
    out.p99 = bench::median(p99);
    out.p50 = bench::median(p50);
    out.worst = bench::median(worst);
    out.decodingFrames = int(bench::median(decoding));
    out.hiddenAtStart = int(bench::median(hidden));
    out.p99Plain = bench::median(p99Plain);
    out.worstDecoding = bench::median(worstDecoding);
    return out;
}

void print(const char* part, const std::string& name, const Figures& f, size_t frames) {
    std::printf("scene_frames: %-11s %-18s p99 %.3f ms, p50 %.3f, worst %.3f over %zu frames; %d decoding "
                "(slowest %.3f; p99 without them %.3f), first shown: frame %d\n",
                part, name.c_str(), f.p99, f.p50, f.worst, frames, f.decodingFrames, f.worstDecoding, f.p99Plain,
                f.hiddenAtStart + 1);
}

// The scene with the slowest 99th percentile frame, every frame counted, and
// its figures without the decoding frames.
struct Busiest {
    std::string name;
    Figures figures;
    double value = -1;
    void offer(const std::string& n, const Figures& f) {
        if (f.p99 > value) name = n, figures = f, value = f.p99;
    }
    void print(const char* what) const {
        std::printf("scene_frames: busiest %s %s: 99th percentile of all frames %.3f ms (aim %.0f ms or less); "
                    "%d of them decoding, the slowest %.3f ms; without them %.3f ms\n",
                    what, name.c_str(), value, kAimMs, figures.decodingFrames, figures.worstDecoding,
                    figures.p99Plain);
    }
};

struct Slowest {
    std::string name;
    double value = -1;
    void offer(const std::string& n, double v) {
        if (v > value) name = n, value = v;
    }
};

} // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::max(3, std::atoi(argv[2])) : kDefaultFrames;
    silenceLog();
    eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
    eng::SoftwareCanvas canvas(kWidth, kHeight);
    if (!canvas.isReady()) {
        std::printf("scene_frames: no software canvas\n");
        return 1;
    }
    canvas.renderer().setDecodeBudget(eng::DesktopOptions{}.decodeBudgetMs);  // as the window decodes
    Stepper step{canvas, nullptr, {}};
    Busiest scenes, celebrations;
    Slowest hitches;
    int measured = 0;

    for (const SceneEntry& entry : sceneTable()) {
        if (!entry.factory) continue;
        std::string name;
        std::vector<Frames> rounds;
        for (int r = 0; r < kRounds; ++r) {
            rounds.push_back(runScene(entry.factory, step, frames, name));
            if (!only.empty() && name != only) break;
        }
        if (!only.empty() && name != only) continue;
        Figures f = medianOf(rounds);
        print("as built", name, f, rounds.front().plain.size() + rounds.front().decoding.size());
        scenes.offer(name + " as built", f);
        hitches.offer(name + " as built", f.worst);
        ++measured;

        std::vector<Frames> played, party;
        bool isPlace = false;
        const SpecialPlay* special = specialPlayOf(name);
        for (int r = 0; r < kRounds; ++r) {
            Frames whole, celebration;
            if (special) {
                isPlace = true;
                if (!playSpecial(*special, canvas, whole, celebration)) {
                    std::printf("scene_frames: the play of %s failed (above): no figures for a broken play\n",
                                special->name);
                    return 1;
                }
            } else {
                whole = playPlace(entry.factory, step, celebration, name, isPlace);
                if (!isPlace) break;
                if (::testing::Test::HasFailure()) {
                    std::printf("scene_frames: the play of %s failed (above): no figures for a broken play\n",
                                name.c_str());
                    return 1;
                }
            }
            played.push_back(std::move(whole));
            party.push_back(std::move(celebration));
        }
        if (!isPlace) continue;
        Figures whole = medianOf(played), end = medianOf(party);
        print("played", name, whole, played.front().plain.size() + played.front().decoding.size());
        print(special ? special->end : "celebration", name, end,
              party.front().plain.size() + party.front().decoding.size());
        scenes.offer(name + " played", whole);
        const bool celebrates = !special || std::string(special->end) == "celebration";
        celebrations.offer(celebrates ? name : name + "'s " + special->end, end);
        hitches.offer(name + " played", std::max(whole.worst, end.worst));
    }
    forgetPictures();
    if (measured == 0) {
        std::printf("scene_frames: no scene to draw\n");
        return 1;
    }
    scenes.print("scene");
    if (celebrations.value >= 0) celebrations.print("celebration");
    std::printf("scene_frames: slowest frame, decoding included: %.3f ms in %s (aim %.0f ms or less); "
                "%dx%d in software, median of %d rounds\n",
                hitches.value, hitches.name.c_str(), kHitchAimMs, kWidth, kHeight, kRounds);
    return 0;
}

