#pragma once
// What the two free-play scenes (the bathroom's fittings, the washed car) share:
// the room picture three times across, strips of picture buttons in scrolling
// lists that glide to their start when the scene opens, the tool-complete burst,
// and the rule that a button acts only when the finger is lifted on it.
// There is no task and no end: the child leaves through the frame or the panel.

#include <string>

#include "engine/math/Geometry.h"
#include "engine/ui/ListView.h"
#include "frame/SceneFrame.h"

namespace eng {
class Event;
class ParticleSystem;
class Touch;
namespace ui {
class Button;
}
}

// One strip of buttons: its direction, its size, where its bottom-left corner
// sits and the gap between its buttons.
struct StripDef {
    eng::ui::ListView::Direction direction;
    eng::Size size;
    eng::Vec2 at;
    float margin;
};

class DecorationScene : public SceneFrame {
public:
    // A button's touch ends a choice only when the finger was lifted on it and
    // the button is not in the middle of an action of its own.
    static bool isChoice(eng::Ref* sender, eng::ui::TouchEventType type);

protected:
    // The room picture at the centre and, mirrored, on either side.
    void addBackground(const std::string& picture);
    // An empty strip, bounce on, no scroll bar, added to the layer.
    eng::ui::ListView* addStrip(const StripDef& def);
    // A picture button (the same picture pressed) tagged `tag`, at the end of `strip`,
    // as large as the strip's window with its picture centred.
    eng::ui::Button* addStripButton(eng::ui::ListView* strip, const std::string& picture, int tag,
                                    eng::ui::Widget::TouchCallback callback);
    // Another picture (the same pressed) for a strip's button, which keeps its cell's size.
    static void reskin(eng::ui::Button* button, const std::string& picture);
    // Lays the strip out and lets it glide in 5 s, slowing down, from its far end to
    // its start (the top of a vertical strip, the left of a horizontal one).
    static void glideToStart(eng::ui::ListView* strip);
    // The tool-complete burst, stopped, at z 50.
    eng::ParticleSystem* addBurst();

    eng::Size visible_size;
};
