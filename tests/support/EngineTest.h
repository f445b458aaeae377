#pragma once
// A clean engine for each test: nothing running, nothing scheduled, no listeners.

#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace scrubtest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Director::getInstance()->reset(); }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    eng::Director& director() { return *eng::Director::getInstance(); }

    // Runs an empty scene and returns it (the director keeps it).
    eng::Scene* runEmptyScene() {
        eng::Scene* scene = eng::Scene::create();
        director().runWithScene(scene);
        return scene;
    }

    // Steps n frames of 1/60 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(1.0f / 60);
    }
};

} // namespace scrubtest
