// Frame times of every scene the game has, drawn in software at 1024 x 768:
// each scene is built as the game builds it (all its litter and dirt still
// there, its tools sliding in, the map zooming out), then run for 10 s of game
// time, and every frame's update and drawing are timed. Each scene is run a
// few times; the round with the lowest 99th percentile, the one least
// disturbed by the rest of the machine, is kept. Prints the median and 99th
// percentile of each scene and names the busiest (the aim for its 99th
// percentile frame is 4 ms or less on one core).
//
// Pictures are decoded the first time they are drawn; frames that decoded one
// (the first of a scene, and the one where a picture first comes into view)
// carry the build's cost (scene_build_bench), so they are counted but left out
// of the figures here.
// Run it pinned to one core: taskset -c 0 build/bench/scene_frames_bench [SCENE [FRAMES]]
// (one scene only, by its name, and fewer frames: for a profiler).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "core/SceneTable.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/backend/sdl/SoftwareShot.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kDefaultFrames = 600;
constexpr int kSkippedFrames = 2;
constexpr int kRounds = 3;
constexpr double kAimMs = 4;

struct SceneTimes {
    std::string name;
    std::vector<double> update, draw, frame;  // milliseconds
    int copies = 0, turned = 0, fills = 0;    // drawing calls of the last frame
    int decodingFrames = 0;                   // left out: a picture was decoded in them
};

// Empty times for a scene other than `only` (when given).
SceneTimes timeScene(eng::Scene* (*factory)(), eng::SoftwareCanvas& canvas, int frames, const std::string& only) {
    eng::Director* director = eng::Director::getInstance();
    director->reset();
    director->startAnimation();
    director->runWithScene(factory());
    SceneTimes times;
    for (int i = 0; i < frames; ++i) {
        auto start = bench::Clock::now();
        director->mainLoop(1.0f / 60);
        double updated = bench::millisSince(start);
        canvas.drawFrame(*director);
        double whole = bench::millisSince(start);
        // Named as built: the splash moves on by itself later.
        if (i == 0 && director->getRunningScene()) times.name = director->getRunningScene()->getDisplayName();
        if (!only.empty() && times.name != only) return times;
        if (i < kSkippedFrames) continue;
        if (canvas.renderer().stats().decoded > 0) {
            ++times.decodingFrames;
            continue;
        }
        times.update.push_back(updated);
        times.draw.push_back(whole - updated);
        times.frame.push_back(whole);
    }
    const auto& stats = canvas.renderer().stats();
    times.copies = stats.copies;
    times.turned = stats.turned;
    times.fills = stats.fills;
    return times;
}

} // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::max(kSkippedFrames + 1, std::atoi(argv[2])) : kDefaultFrames;
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
    eng::SoftwareCanvas canvas(kWidth, kHeight);
    if (!canvas.isReady()) {
        std::printf("scene_frames: no software canvas\n");
        return 1;
    }

    std::vector<SceneTimes> all;
    for (const SceneEntry& entry : sceneTable()) {
        if (!entry.factory) continue;
        SceneTimes t = timeScene(entry.factory, canvas, frames, only);
        if (t.frame.empty()) continue;
        for (int round = 1; round < kRounds; ++round) {
            SceneTimes again = timeScene(entry.factory, canvas, frames, only);
            if (bench::percentile(again.frame, 0.99) < bench::percentile(t.frame, 0.99)) t = std::move(again);
        }
        std::printf("scene_frames: %-16s update p50 %.3f ms p99 %.3f, draw p50 %.3f p99 %.3f, frame p99 %.3f ms "
                    "(%d copies, %d turned, %d fills; %d decoding frames left out)\n",
                    t.name.c_str(), bench::median(t.update), bench::percentile(t.update, 0.99),
                    bench::median(t.draw), bench::percentile(t.draw, 0.99), bench::percentile(t.frame, 0.99),
                    t.copies, t.turned, t.fills, t.decodingFrames);
        all.push_back(std::move(t));
    }
    if (all.empty()) {
        std::printf("scene_frames: no scene to draw\n");
        return 1;
    }
    const SceneTimes* busiest = &all.front();
    for (const SceneTimes& t : all)
        if (bench::percentile(t.frame, 0.99) > bench::percentile(busiest->frame, 0.99)) busiest = &t;
    std::printf("scene_frames: busiest %s: 99th percentile frame %.3f ms at %dx%d in software "
                "(%d frames, best of %d rounds; aim: %.0f ms or less)\n",
                busiest->name.c_str(), bench::percentile(busiest->frame, 0.99), kWidth, kHeight,
                int(busiest->frame.size()), kRounds, kAimMs);
    eng::Director::getInstance()->reset();
    return 0;
}
