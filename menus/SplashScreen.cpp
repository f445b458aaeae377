/*
 * Shows a logo on white while it prepares the game, then opens scene 1. Stored settings are read
 * and written back during init, before the first loading step. After that each scheduled update
 * loads one entry, running through the image, plist, music and effect lists as if they were one
 * long list. The scene changes only when the lists are used up and the layer has no action left
 * running.
 */
#include "menus/SplashScreen.h"

#include <climits>

#include "core/GameController.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/store/KeyValueStore.h"
#include "frame/SceneWithLayer.h"

// The four lists are static, so they belong to no single splash and must be filled before the
// loader reaches them.
std::vector<std::string> SplashScreen::imageList;
std::vector<std::string> SplashScreen::plistList;
std::vector<std::string> SplashScreen::bgmList;
std::vector<std::string> SplashScreen::sfxList;

namespace {
// The outfit keys of the dress-up screens with their first-start values.
struct StoredInt {
    const char* key;
    int fallback;
};
constexpr StoredInt kOutfitKeys[] = {
    {"shoes", 5},    {"bottom", 2},   {"top", 4},       {"dress", 2},   {"necklace", 1}, {"jacket", 1},
    {"scarf", 9},    {"bracelet", 1}, {"hairstyle", 3}, {"earring", 9}, {"crown", 6},
};
} // namespace

eng::Scene* SplashScreen::scene() { return sceneWithLayer<SplashScreen>(); }

SplashScreen* SplashScreen::create() { return eng::makeAutoreleased<SplashScreen>(); }

bool SplashScreen::init() {
    if (!eng::Layer::init()) return false;
    setName("SplashScreen");
    winSize = eng::Director::getInstance()->getWinSize();

    addChild(eng::LayerColor::create(eng::Color4B{255, 255, 255, 255}));
    eng::Sprite* logo = eng::Sprite::create("200.png");
    logo->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(logo);

    loadIndex = 0;
    loadStoredData();
    schedule([this](float dt) { updateLoading(dt); }, "updateLoading");
    // The loader waits for this action to end: the splash shows for at least 2 s.
    runAction(eng::DelayTime::create(2));
    return true;
}

void SplashScreen::loadStoredData() {
    GameController* game = GameController::getInstance();
    // The first start stores every default: in one write, not one each.
    const eng::KeyValueStore::Batch oneWrite(eng::store());
    game->initLastDay();
    // Reading with a fallback and writing the result back keeps a value that is already stored and
    // fills in a missing one: without a stored "scarf", 9 is written.
    for (const StoredInt& outfit : kOutfitKeys)
        game->setIntegerForKey(outfit.key, game->getIntegerForKey(outfit.key, outfit.fallback));
    game->setIntegerForKey("selectedMainToolDressUP", game->getIntegerForKey("selectedMainToolDressUP", 0));
    game->setBoolForKey("isDressWear", game->getBoolForKey("isDressWear", false));
    game->setSFXEnabled(game->getBoolForKey("isSFXEnable", true));
    game->setBGMEnabled(game->getBoolForKey("isBGMEnable", true));
    game->seVibrateEnabled(game->getBoolForKey("isVibrateEnable", true));
    // A counter stored at the top of the int range stays there rather than wrapping round.
    int starts = game->getIntegerForKey("gameCounter", 0);
    // The first start reads 0 and stores 1.
    game->setIntegerForKey("gameCounter", starts < INT_MAX ? starts + 1 : INT_MAX);
}

void SplashScreen::updateLoading(float dt) {
    const size_t images = imageList.size();
    const size_t plists = plistList.size();
    const size_t music = bgmList.size();
    const size_t effects = sfxList.size();
    const size_t n = size_t(loadIndex);

    // Each bound is the sum of the list sizes so far. With 3 images and 2 plists, index 4 fails
    // the first test, passes the second and loads plist 4 - 3 = 1. Empty lists are simply passed
    // over.
    if (n < images) {
        eng::TextureCache::getInstance().addImage(imageList[n]);
    } else if (n < images + plists) {
        eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(plistList[n - images]);
    } else if (n < images + plists + music) {
        eng::audioEngine().preloadBackgroundMusic(bgmList[n - images - plists]);
    } else if (n < images + plists + music + effects) {
        eng::audioEngine().preloadEffect(sfxList[n - images - plists - music]);
    } else if (getNumberOfRunningActions() == 0) {
        // Any action on this layer holds the splash back, not just the delay, so one that repeats
        // forever would keep the game from starting.
        GameController* game = GameController::getInstance();
        if (game->bgmEnabled) game->playBGM("kids_game_bgm.mp3", true);
        // Stopped before the scene is opened, so that no later update can open it a second time.
        unschedule("updateLoading");
        game->createScene(1, 0, 0);
    }
    // The index also grows while waiting for the delay, which does no harm: every value past the
    // last list leads to the same final branch.
    ++loadIndex;
}
