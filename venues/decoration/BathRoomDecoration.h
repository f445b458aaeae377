#pragma once
// The clean bathroom refitted: six fittings stand in the room; a strip of six
// category buttons chooses a fitting, a strip of five variant buttons shows that
// fitting's looks, and a variant tapped dresses the fitting in it with a burst.
// Every visit starts with look 1 of every fitting.

#include <array>

#include "venues/decoration/DecorationScene.h"

namespace eng {
class Sprite;
}

class BathRoomDecoration : public DecorationScene {
public:
    static constexpr int kCategories = 6;
    static constexpr int kVariants = 5;
    // A fitting: its name (which names its pictures) and where it stands, from the
    // bottom-left corner of the 1024 x 768 room centred in the visible area.
    struct Fitting {
        const char* name;
        float x, y;
    };
    static const std::array<Fitting, kCategories> kFittings;

    static eng::Scene* createScene();
    static BathRoomDecoration* create();
    bool init() override;

    // Touch callbacks of the category buttons and of the variant buttons.
    void ItemUse(eng::Ref* sender, eng::ui::TouchEventType type);
    void SideItemUse(eng::Ref* sender, eng::ui::TouchEventType type);


    std::array<eng::Sprite*, kCategories> fittings{};
    std::array<eng::Vec2, kCategories> fittingPositions{};
    eng::Sprite* categoryPanel = nullptr;
    eng::Sprite* variantPanel = nullptr;
    eng::ParticleSystem* toolCompleteBurst = nullptr;
    int selectedCategory = 0;
    eng::ui::ListView* categoryStrip = nullptr;
    eng::ui::ListView* variantStrip = nullptr;
    std::array<eng::ui::Button*, kCategories> categoryButtons{};
    std::array<eng::ui::Button*, kVariants> variantButtons{};

    // The pictures of fitting `category`: as it stands after look k, and on variant button k (1..5).
    static std::string fittingPicture(int category, int k);
    static std::string variantButtonPicture(int category, int k);
};
