/*
 * Drives a running scene the way a player would: GameController opens it, and touches go straight
 * to the director's event dispatcher. Taps and drags are built from down, move and up, which share
 * one finger id per gesture, so each gesture must be lifted before the next begins. scrollIntoView
 * repeats such drags, measuring the item's place again after each.
 */
#include <cmath>
#include <cstdio>

#include "core/GameController.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "tests/venues/decoration/DecorationTest.h"

namespace decotest {

namespace {
eng::EventDispatcher& dispatcher() { return eng::Director::getInstance()->getEventDispatcher(); }
} // namespace

void DecorationTest::SetUp() {
    scrubtest::EngineTest::SetUp();
    eng::FileUtils::getInstance().setContentRoot(SCRUB_CONTENT_DIR);
    eng::setLogSink([this](eng::LogPriority, const std::string&, const std::string& message) { log.push_back(message); });
}

void DecorationTest::TearDown() {
    // A finger still down keeps a claim on a listener that would outlive the reset.
    dispatcher().cancelAllTouches();
    scrubtest::EngineTest::TearDown();
    // The sink set in SetUp captures this fixture, so it must be replaced before the fixture is
    // destroyed; doing it last still records what the base teardown logs.
    eng::setLogSink([](eng::LogPriority p, const std::string& tag, const std::string& message) {
        std::fprintf(stderr, "%c/%s: %s\n", eng::logPriorityLetter(p), tag.c_str(), message.c_str());
    });
}

eng::Node* DecorationTest::openScene(int id) {
    GameController::getInstance()->createScene(id, 0, 0);
    frames(1);
    eng::Scene* running = director().getRunningScene();
    // Null when no scene runs or it is empty; open() also gives null when the first child is not a
    // Layer.
    if (!running || running->getChildrenCount() == 0) return nullptr;
    return running->getChildren().front();
}

std::string DecorationTest::runningName() const {
    eng::Scene* running = eng::Director::getInstance()->getRunningScene();
    return running ? running->getDisplayName() : std::string();
}

void DecorationTest::down(eng::Vec2 at) { dispatcher().touchBegan(finger_, at); }
void DecorationTest::move(eng::Vec2 at) { dispatcher().touchMoved(finger_, at); }
void DecorationTest::up(eng::Vec2 at) {
    dispatcher().touchEnded(finger_, at);
    ++finger_;
}

void DecorationTest::tap(eng::Vec2 at) {
    down(at);
    up(at);
}

void DecorationTest::drag(eng::Vec2 from, eng::Vec2 to) {
    down(from);
    const int steps = 12;
    // Starts at 1 because down covers the starting point; step 12 lands on `to`. The float cast
    // keeps i / steps from truncating to 0.
    for (int i = 1; i <= steps; ++i) move(from + (to - from) * (float(i) / steps));
    up(to);
}

eng::Vec2 DecorationTest::screenCentre(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

bool DecorationTest::showsInStrip(const eng::ui::ListView* strip, const eng::Node* item) {
    return strip->getClippingRect().containsPoint(screenCentre(item));
}

bool DecorationTest::scrollIntoView(eng::ui::ListView* strip, const eng::Node* item) {
    for (int attempt = 0; attempt < 6 && !showsInStrip(strip, item); ++attempt) {
        const eng::Rect window = strip->getClippingRect();
        const eng::Vec2 middle(window.getMidX(), window.getMidY());
        const eng::Vec2 itemAt = screenCentre(item);
        // With the window's middle at x 400 and the item at 700, the shift is -300, so the finger
        // goes from 400 to 100.
        eng::Vec2 shift = middle - itemAt;
        if (strip->getDirection() == eng::ui::ListView::Direction::Vertical) shift.x = 0;
        else shift.y = 0;
        drag(middle, middle + shift);
        frames(30);  // a strip dragged past its end springs back
    }
    return showsInStrip(strip, item);
}

} // namespace decotest
