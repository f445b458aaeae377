#pragma once
// The scenes with nothing to clean, walked for the review sheets: the menus from
// the splash to both hubs, and the two decoration scenes through each category
// or list with a few looks applied. Each calls `moment` where a child stops to look.

#include <functional>
#include <string>

#include "tests/support/GameLink.h"

namespace reviewwalks {

using Moment = std::function<void(const std::string& label)>;

// Splash, title screen, map, the House hub, the map again, the club house with its panel unfolded.
void walkMenus(scrubtest::GameLink& game, const Moment& moment);
// The bathroom decoration, opened directly, under the banner: every category and a look of
// each (and a third look put on unseen, so the room ends with every fitting changed).
void walkBathRoomDecoration(scrubtest::GameLink& game, const Moment& moment);
// The car decoration, opened directly, under the banner: both lists, a few bodies and wheels.
void walkCarDecoration(scrubtest::GameLink& game, const Moment& moment);

} // namespace reviewwalks
