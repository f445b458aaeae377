#pragma once
// The washed car restyled: two toggles under the car open one of two lists of
// five looks, one of bodies and one of wheels; a body tapped repaints the car, a
// wheel tapped changes both tyres with a burst at the centre of the screen.
// Every visit starts with body 2 and wheel 1.

#include <array>

#include "venues/decoration/DecorationScene.h"

namespace eng {
class Sprite;
}

class CarDecoration : public DecorationScene {
public:
    static constexpr int kLooks = 5;
    // A toggle's tag: its list is open / closed.
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;

    static eng::Scene* createScene();
    static CarDecoration* create();
    bool init() override;

    // Touch callbacks of the body buttons and of the wheel buttons.
    void SideItemUse(eng::Ref* sender, eng::ui::TouchEventType type);
    void WheelItemUse(eng::Ref* sender, eng::ui::TouchEventType type);

    // Finger-down works the two toggles (finger-up only says where it was lifted).
    bool onFingerDown(eng::Vec2 at);

    eng::Sprite* car = nullptr;
    eng::Sprite* frontWheel = nullptr;
    eng::Sprite* rearWheel = nullptr;
    eng::Sprite* carButton = nullptr;
    eng::Sprite* wheelButton = nullptr;
    eng::ParticleSystem* toolCompleteBurst = nullptr;
    eng::ui::ListView* bodyList = nullptr;
    eng::ui::ListView* wheelList = nullptr;
    std::array<eng::ui::Button*, kLooks> bodyButtons{};
    std::array<eng::ui::Button*, kLooks> wheelButtons{};

private:
    // One toggle and the list it opens, and the other pair.
    struct Toggle {
        eng::Sprite* button;
        eng::ui::ListView* list;
        const char* openPicture;
        const char* closedPicture;
    };
    Toggle carToggle() const;
    Toggle wheelToggle() const;
    // A tap on `mine`: opens its list and closes the other's, or closes both.
    static void flip(const Toggle& mine, const Toggle& other);
};
