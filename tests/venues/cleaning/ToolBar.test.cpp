// The tool bar's buttons on a bar of one phase: a button squashed to nothing
// is never pressed, not even on the single point its box shrank to.

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/SceneWithLayer.h"
#include "tests/venues/cleaning/VenueTest.h"
#include "venues/cleaning/ToolBarVenue.h"

namespace {

class OneButtonBar : public ToolBarVenue {
public:
    // Builds its own small layout on top of SceneFrame::init, calling that directly.
    bool init() override {
        if (!SceneFrame::init()) return false;
        readVisibleArea();
        auto add = [this](const char* file, eng::Vec2 at) {
            eng::Sprite* s = eng::Sprite::create(file);
            s->setPosition(at);
            addChild(s);
            return s;
        };
        // Button and tool share one spot; the tool starts at scale 0, so a press shows by its
        // scale turning to 1.
        eng::Sprite* button = add("BtnNetRemover.png", {300, 600});
        eng::Sprite* tool = add("Tools_Wollyball_3.png", {300, 600});
        tool->setScale(0);
        addBursts(500);
        // The only patch lies at (500, 300), well away from the button at (300, 600).
        phases_.push_back({.button = button, .tool = tool, .patches = {add("dask_10.png", {500, 300})},
                           .rule = cleaning::kRubbingAway});
        listenForTouches();
        return true;
    }
};

class ToolBarTest : public venuetest::VenueTest {};

TEST_F(ToolBarTest, AButtonAtScaleZeroIsNeverPressed) {
    director().runWithScene(sceneWithLayer<OneButtonBar>());
    frames(1);
    // The cast needs the bar to be the scene's first child; anything else there gives null and
    // stops the test.
    auto* bar = dynamic_cast<OneButtonBar*>(director().getRunningScene()->getChildren().front());
    ASSERT_NE(bar, nullptr);
    eng::Sprite* button = bar->phase(0).button;
    eng::EventDispatcher& touches = director().getEventDispatcher();

    // At scale 0 the box shrinks to a single point, and the touch lands exactly on it, where a
    // bounds check that includes its edges would still report a hit.
    button->setScale(0);
    touches.touchBegan(1, bar->convertToWorldSpace(button->getPosition()));
    EXPECT_EQ(bar->touchState(), ToolBarVenue::kIdle);
    EXPECT_EQ(bar->phase(0).tool->getScale(), 0);
    touches.touchEnded(1, bar->convertToWorldSpace(button->getPosition()));

    // The same point with the button at full size must press it, which shows that the earlier miss
    // came from the scale and not from the aim.
    button->setScale(1);
    touches.touchBegan(2, bar->convertToWorldSpace(button->getPosition()));
    EXPECT_EQ(bar->touchState(), 0);
    EXPECT_EQ(bar->phase(0).tool->getScale(), 1);
    touches.touchEnded(2, bar->convertToWorldSpace(button->getPosition()));
    EXPECT_EQ(bar->touchState(), ToolBarVenue::kIdle);
}

} // namespace
