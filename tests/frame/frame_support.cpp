#include <memory>

#include "bridge/HostFlags.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/store/KeyValueStore.h"
#include "frame/Design.h"
#include "frame/Destinations.h"
#include "tests/frame/FrameTest.h"

namespace {
eng::Scene* sceneNamed(const char* name) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    // Tests look for this name in scenesStarted, so it has to match the destinations they expect.
    layer->setName(name);
    scene->addChild(layer);
    return scene;
}
} // namespace

// Stand-ins for the menus' factories, used only while the menus are not linked in:
// all the frame needs to know is which of the two it reached.
__attribute__((weak)) eng::Scene* createLevelScreenScene() { return sceneNamed("LevelScreen"); }
__attribute__((weak)) eng::Scene* createMainScreenScene() { return sceneNamed("MainScreen"); }

namespace frametest {

bool FakeHost::getStaticMethodInfo(eng::StaticMethodInfo& info, const char* classPath, const char* methodName,
                                   const char* signature) {
    // A method listed as missing leaves info untouched, and the false return is what tells the
    // caller not to call it.
    if (missing.count(methodName)) return false;
    info.className = classPath;
    info.methodName = methodName;
    info.signature = signature;
    return true;
}

bool TestVenue::init(const Options& options) {
    if (!eng::Layer::init()) return false;
    setName("TestVenue");
    // The panel comes first because its pointer goes into the config, which finishFrame takes at
    // the very end.
    if (options.panel) panel = addPlayareaPanel(this, setting_Gym);
    beginFrame();
    setTouchEnabled(true);
    SceneFrameConfig config;
    config.back = options.back;
    config.moreGamesAt = options.moreGamesAt;
    config.rateUsAt = options.rateUsAt;
    config.panel = panel;
    finishFrame(config);
    return true;
}

void FrameTest::SetUp() {
    scrubtest::EngineTest::SetUp();
    // These globals live as long as the process, so a value left by one test would leak into the
    // next. A scale_view of 1.0 stands for a factor that is not known yet.
    scale_view = 1.0f;
    Is_keyBackClicked = false;
    Is_App_Rated = false;
    is_music_on = true;
    setting_panel_open_mode = 0;
    eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
    eng::setStore(std::make_unique<eng::KeyValueStore>(""));
    auto fakeHost = std::make_unique<FakeHost>();
    // A plain pointer is kept before ownership moves away, valid only while this fake stays
    // installed. The audio fake below is handled the same way.
    host = fakeHost.get();
    eng::setHostBridge(std::move(fakeHost));
    auto fakeAudio = std::make_unique<FakeAudio>();
    audio = fakeAudio.get();
    eng::setAudioEngine(std::move(fakeAudio));
    eng::setSystemServices(nullptr);
    director().onSceneStarted = [this](eng::Scene* scene) { scenesStarted.push_back(scene->getDisplayName()); };
}

void FrameTest::TearDown() {
    // The callback holds a pointer to this fixture, so it goes first, before the engine is torn
    // down and the fixture dies.
    director().onSceneStarted = nullptr;
    scrubtest::EngineTest::TearDown();
    eng::setSystemServices(nullptr);
    eng::setAudioEngine(nullptr);
    host = nullptr;
    audio = nullptr;
}

TestVenue* FrameTest::runVenue(const TestVenue::Options& options) {
    eng::Scene* scene = eng::Scene::create();
    // The venue and its panel are built right here, so their effects on globals and volumes hold
    // on return, even if the scene takes over only a frame later.
    TestVenue* venue = TestVenue::create(options);
    scene->addChild(venue);
    // A later venue takes over at the start of the next frame, as after a scene change.
    if (director().getRunningScene()) director().replaceScene(scene);
    else director().runWithScene(scene);
    return venue;
}

void FrameTest::tap(eng::Vec2 location) {
    director().mainLoop(1.0f / 60, [&] {
        director().getEventDispatcher().touchBegan(1, location);
        director().getEventDispatcher().touchEnded(1, location);
    });
}

eng::Vec2 FrameTest::centreOf(const eng::Node* node) {
    // The size is in the node's own coordinates, and the conversion applies its scale and place.
    // For a 40 x 40 node the local centre is (20, 20).
    eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

void FrameTest::releaseKey(eng::KeyCode key) {
    director().mainLoop(1.0f / 60, [&] { director().getEventDispatcher().keyReleased(key); });
}

} // namespace frametest
