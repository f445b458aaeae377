/*
 * Checks the start-up screen: how long it shows, what it preloads, and which saved values it reads
 * or fills in. launch() goes through GameController with scene id 0, and the fixture notes the
 * frame on which a scene starts, so tests can pin the change to MainScreen to one frame. The
 * preload lists are static and outlive a test, so they are emptied before and after each one.
 * Lists and stored values are set before launch(), and timing counts 60 frames to the second.
 */
#include "menus/SplashScreen.h"

#include <filesystem>
#include <unistd.h>

#include "engine/render/Texture.h"
#include "tests/menus/MenusTest.h"

namespace {

using menustest::MenusTest;

class SplashScreenTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        clearLists();
        director().onSceneStarted = [this](eng::Scene* scene) {
            // getTotalFrames() does not yet count the frame in progress, so one is added: a start
            // during the 122nd frame reads 121 and is stored as 122.
            started.push_back({scene->getDisplayName(), director().getTotalFrames() + 1});
        };
    }
    void TearDown() override {
        clearLists();
        MenusTest::TearDown();
    }
    static void clearLists() {
        SplashScreen::imageList.clear();
        SplashScreen::plistList.clear();
        SplashScreen::bgmList.clear();
        SplashScreen::sfxList.clear();
    }
    // The frame on which the named scene started, or 0.
    unsigned long startFrame(const std::string& name) const {
        // Gives the first start if a scene started more than once. Recorded frames begin at 1, so
        // 0 can only mean that it has not started.
        for (const auto& s : started)
            if (s.name == name) return s.frame;
        return 0;
    }
    void launch() { GameController::getInstance()->createScene(0, 0, 0); }

    struct Started {
        std::string name;
        unsigned long frame;
    };
    std::vector<Started> started;
};

TEST_F(SplashScreenTest, ShowsForTwoSecondsThenFadesToTheMainScreenWithMusic) {
    launch();
    ASSERT_EQ(sceneName(), "SplashScreen");
    frames(120);  // exactly 2 s: the delay ends in this frame, after the loader ran
    EXPECT_EQ(sceneName(), "SplashScreen");
    EXPECT_EQ(audioLines("audio music kids_game_bgm.mp3 loop"), 0);

    frames(1);  // the loader sees the delay over and asks for the main screen
    EXPECT_EQ(audioLines("audio music kids_game_bgm.mp3 loop"), 1);
    frames(1);  // the change takes effect at the start of the next frame
    EXPECT_EQ(sceneName(), "MainScreen");
    EXPECT_EQ(startFrame("MainScreen"), 122u);
    EXPECT_TRUE(director().isInTransition()) << "the main screen fades in";

    // Another two seconds, to catch music that is started again once the main screen is up.
    frames(120);
    EXPECT_EQ(audioLines("audio music kids_game_bgm.mp3 loop"), 1) << "the music starts once";
}

TEST_F(SplashScreenTest, StoredMusicOffStartsNoMusic) {
    eng::store().set("isBGMEnable", "isBGMEnablefalse");
    launch();
    frames(130);
    EXPECT_EQ(sceneName(), "MainScreen");
    // The space after "music" keeps music-preload lines from counting as playing.
    for (const std::string& line : audio) EXPECT_EQ(line.rfind("audio music ", 0), std::string::npos) << line;
    EXPECT_FALSE(GameController::getInstance()->bgmEnabled);
    EXPECT_EQ(eng::store().getString("isBGMEnable", ""), "isBGMEnablefalse");
}

// The switch waits for the later of the 2 s delay and the last preload item.
TEST_F(SplashScreenTest, PreloadListsTakeOneItemPerFrame) {
    // The expected frame is the larger of 120 and the number of items, plus 2. So 60 + 30 + 20 + 9
    // = 119 items still give 122, 119 + 1 = 120 give 122 as well, 120 + 1 = 121 give 123, and 300
    // give 302.
    struct Case {
        int images, plists, music, effects;
        unsigned long mainScreenFrame;
    } cases[] = {
        {0, 0, 0, 0, 122}, {3, 0, 0, 0, 122}, {60, 30, 20, 9, 122},
        {119, 0, 0, 1, 122}, {120, 0, 0, 1, 123}, {300, 0, 0, 0, 302},
    };
    for (const Case& c : cases) {
        director().reset();
        started.clear();
        director().onSceneStarted = [this](eng::Scene* scene) {
            started.push_back({scene->getDisplayName(), director().getTotalFrames() + 1});
        };
        clearLists();
        for (int i = 0; i < c.images; ++i) SplashScreen::imageList.push_back("pic" + std::to_string(i) + ".png");
        for (int i = 0; i < c.plists; ++i) SplashScreen::plistList.push_back("sheet" + std::to_string(i) + ".plist");
        for (int i = 0; i < c.music; ++i) SplashScreen::bgmList.push_back("tune" + std::to_string(i) + ".mp3");
        for (int i = 0; i < c.effects; ++i) SplashScreen::sfxList.push_back("fx" + std::to_string(i) + ".mp3");
        launch();
        // One frame more than expected, so a start that is one frame late is reported with its
        // number and not as 0.
        frames(int(c.mainScreenFrame) + 1);
        EXPECT_EQ(startFrame("MainScreen"), c.mainScreenFrame)
            << c.images << " pictures, " << c.plists << " sheets, " << c.music << " tunes, " << c.effects << " effects";
    }
}

TEST_F(SplashScreenTest, PreloadsEachListInOrder) {
    SplashScreen::imageList = {"a.png", "b.png"};
    SplashScreen::plistList = {"sheet.plist"};
    SplashScreen::bgmList = {"tune.mp3"};
    SplashScreen::sfxList = {"fx1.mp3", "fx2.mp3"};
    launch();
    frames(1);
    EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(eng::TextureCache::getInstance().getTextureForKey("b.png"), nullptr);
    frames(1);
    EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey("b.png"), nullptr);
    audio.clear();
    frames(4);  // the sheet, then the music, then the two effects
    EXPECT_EQ(audio, (std::vector<std::string>{"audio music-preload tune.mp3", "audio effect-preload fx1.mp3",
                                               "audio effect-preload fx2.mp3"}));
}

TEST_F(SplashScreenTest, FirstStartStoresEveryDefault) {
    // No frame is run before the checks, so the defaults have to be written by createScene itself.
    launch();
    const std::pair<const char*, const char*> expected[] = {
        {"shoes", "5"},          {"bottom", "2"},
        {"top", "4"},            {"dress", "2"},
        {"necklace", "1"},       {"jacket", "1"},
        {"scarf", "9"},          {"bracelet", "1"},
        {"hairstyle", "3"},      {"earring", "9"},
        {"crown", "6"},          {"selectedMainToolDressUP", "0"},
        {"isDressWear", "isDressWearfalse"},
        {"isSFXEnable", "isSFXEnabletrue"},
        {"isBGMEnable", "isBGMEnabletrue"},
        {"isVibrateEnable", "isVibrateEnabletrue"},
        {"gameCounter", "1"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(eng::store().getString(key, "<unset>"), text) << key;
    // The day is only read, never written, at start-up.
    for (const char* key : {"lastYear", "lastMonth", "lastMDay"}) EXPECT_FALSE(eng::store().contains(key)) << key;
}

TEST_F(SplashScreenTest, StoredValuesSurviveAndTheCounterGrowsPerStart) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("menus-splash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string path = (dir / "store").string();

    eng::setStore(std::make_unique<eng::KeyValueStore>(path));
    // Both values differ from the defaults, 9 and true, so a start that overwrote them would show.
    eng::store().set("scarf", "4");
    eng::store().set("isSFXEnable", "isSFXEnablefalse");
    for (int run = 1; run <= 3; ++run) {
        // Every start opens the store afresh, as a new process does.
        eng::setStore(std::make_unique<eng::KeyValueStore>(path));
        director().reset();
        launch();
        // The first run finds no counter and stores 1; the later runs add one to what the file
        // holds.
        EXPECT_EQ(eng::store().getString("gameCounter", ""), std::to_string(run));
        EXPECT_EQ(eng::store().getString("scarf", ""), "4");
        EXPECT_FALSE(GameController::getInstance()->sfxEnabled);
        EXPECT_TRUE(GameController::getInstance()->bgmEnabled);
    }
    // Puts the in-memory store back before the folder is deleted, so no store is left on a removed
    // path.
    eng::setStore(std::make_unique<eng::KeyValueStore>(""));
    fs::remove_all(dir);
}

TEST_F(SplashScreenTest, MalformedStoredValuesFallBackSafely) {
    // Text that is no number counts as 0, and this start adds one.
    eng::store().set("gameCounter", "lots");
    eng::store().set("isBGMEnable", "true");  // the bare word is not the stored form of true
    // Blanks in front are skipped and reading stops after the digits; the plain number 7 is
    // written back.
    eng::store().set("shoes", "  7 pairs");
    launch();
    EXPECT_EQ(eng::store().getString("gameCounter", ""), "1");
    EXPECT_FALSE(GameController::getInstance()->bgmEnabled);
    EXPECT_EQ(eng::store().getString("shoes", ""), "7");
    frames(130);
    EXPECT_EQ(sceneName(), "MainScreen");
}

} // namespace
