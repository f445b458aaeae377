#pragma once
// A clean game for each menus test: an in-memory store, an audio engine and a
// host that record what the scenes ask of them, the log captured, the host's
// flags and the sound switch back at their starting values.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bridge/HostFlags.h"
#include "core/GameController.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/jni/HostBridge.h"
#include "engine/store/KeyValueStore.h"
#include "frame/SettingsPanel.h"
#include "tests/support/EngineTest.h"

namespace menustest {

// Every static method the game may look up exists (unless listed as missing);
// each call is recorded by its Java name.
struct HostRecord {
    std::vector<std::string> calls;
    std::set<std::string> missing;
    float scaleLevel = 1.0f;
};

class RecordingHost final : public eng::HostBridge {
public:
    explicit RecordingHost(HostRecord* record) : record_(record) {}
    bool getStaticMethodInfo(eng::StaticMethodInfo& info, const char* classPath, const char* methodName,
                             const char* signature) override {
        if (record_->missing.count(methodName)) return false;
        info.className = classPath;
        info.methodName = methodName;
        info.signature = signature;
        return true;
    }
    void callStaticVoidMethod(const eng::StaticMethodInfo& info) override { record_->calls.push_back(info.methodName); }
    void callStaticVoidMethodLong(const eng::StaticMethodInfo& info, int64_t) override {
        record_->calls.push_back(info.methodName);
    }
    float callStaticFloatMethod(const eng::StaticMethodInfo& info) override {
        record_->calls.push_back(info.methodName);
        return record_->scaleLevel;
    }
    void releaseClass(eng::StaticMethodInfo& info) override {}

private:
    HostRecord* record_;
};

class MenusTest : public scrubtest::EngineTest {
protected:
    void SetUp() override {
        scrubtest::EngineTest::SetUp();
        eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
        eng::setStore(std::make_unique<eng::KeyValueStore>(""));
        eng::setAudioEngine(std::make_unique<eng::RecordingAudioEngine>(
            [this](const std::string& line) { audio.push_back(line); }));
        eng::setHostBridge(std::make_unique<RecordingHost>(&host));
        eng::setLogSink([this](eng::LogPriority, const std::string& tag, const std::string& message) {
            log.push_back(tag + ": " + message);
        });
        scale_view = 1.0f;
        Is_keyBackClicked = false;
        Is_App_Rated = false;
        is_music_on = true;
        GameController* game = GameController::getInstance();
        game->sfxEnabled = game->bgmEnabled = game->vibrateEnabled = true;
    }

    void TearDown() override {
        scrubtest::EngineTest::TearDown();
        eng::setHostBridge(nullptr);
        eng::setAudioEngine(nullptr);
        eng::setLogSink([](eng::LogPriority p, const std::string& tag, const std::string& message) {
            std::fprintf(stderr, "%c/%s: %s\n", eng::logPriorityLetter(p), tag.c_str(), message.c_str());
        });
    }

    // The name of the scene the game is in (its layer's class name).
    std::string sceneName() {
        eng::Scene* scene = director().getRunningScene();
        return scene ? scene->getDisplayName() : "";
    }

    void start(eng::Scene* scene) { director().runWithScene(scene); }

    void seconds(float s) { frames(int(s * 60 + 0.5f)); }

    // A finger down and up at one point, between frames.
    void tap(eng::Vec2 at) {
        director().getEventDispatcher().touchBegan(0, at);
        director().getEventDispatcher().touchEnded(0, at);
    }

    void releaseBackKey() { director().getEventDispatcher().keyReleased(eng::KeyCode::Back); }

    static int count(const std::vector<std::string>& lines, const std::string& line) {
        return int(std::count(lines.begin(), lines.end(), line));
    }
    int hostCalls(const std::string& method) const { return count(host.calls, method); }
    int audioLines(const std::string& line) const { return count(audio, line); }

    // Whether GameController can build the scene of this id yet (some places are
    // still being written): builds it on an empty engine and looks.
    std::string sceneBuiltFor(int id) {
        director().reset();
        start(eng::Scene::create());
        GameController::getInstance()->createScene(id, 0, 0);
        frames(1);
        std::string name = sceneName();
        director().reset();
        audio.clear();
        host.calls.clear();
        log.clear();
        return name;
    }

    HostRecord host;
    std::vector<std::string> audio;
    std::vector<std::string> log;
};

} // namespace menustest
