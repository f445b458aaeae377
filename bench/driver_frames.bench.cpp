// How fast the headless driver runs frames: 500 sprites, each sliding to and
// fro forever, for 10,000 frames without drawing. Prints frames per second of
// wall time (the aim is 50,000 or more on one core). The run is repeated a few
// times; the best round is the one least disturbed by the rest of the machine.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 500;
constexpr unsigned long kFrames = 10000;
constexpr int kRounds = 5;

void buildScene() {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    layer->setName("Bench");
    scene->addChild(layer);
    for (int i = 0; i < kSprites; ++i) {
        eng::Sprite* sprite = eng::Sprite::create();
        sprite->setContentSize(eng::Size(32, 32));
        sprite->setPosition(float(i % 25) * 40, float(i / 25) * 36);
        // Different lengths so that the sprites do not all turn in the same frame.
        float seconds = 0.5f + float(i % 7) * 0.25f;
        auto* there = eng::MoveBy::create(seconds, eng::Vec2(60, 20));
        auto* back = eng::MoveBy::create(seconds, eng::Vec2(-60, -20));
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(there, back)));
        layer->addChild(sprite);
    }
    eng::Director::getInstance()->runWithScene(scene);
}

} // namespace

int main() {
    eng::setLogSink([](eng::LogPriority, const std::string&, const std::string&) {});
    unsigned long lines = 0;
    eng::ScriptDriver driver([&lines](const std::string&) { ++lines; }, buildScene);
    driver.launch();

    eng::Director* director = eng::Director::getInstance();
    std::vector<double> rates;
    for (int round = 0; round < kRounds; ++round) {
        unsigned long before = director->getTotalFrames();
        auto start = std::chrono::steady_clock::now();
        auto outcome = driver.execute(eng::ScriptLine(round + 1, "frames " + std::to_string(kFrames)));
        auto end = std::chrono::steady_clock::now();
        if (outcome != eng::ScriptDriver::Outcome::Continue || director->getTotalFrames() != before + kFrames) {
            std::printf("driver_frames: round %d did not complete\n", round + 1);
            return 1;
        }
        rates.push_back(double(kFrames) / std::chrono::duration<double>(end - start).count());
    }
    std::sort(rates.begin(), rates.end());
    std::printf("driver_frames: %lu frames of %d moving sprites: best %.0f frames/s, median %.0f "
                "(%d rounds; aim: 50000)\n",
                kFrames, kSprites, rates.back(), rates[rates.size() / 2], kRounds);
    director->reset();
    return 0;
}
