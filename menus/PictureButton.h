#pragma once
// The tappable pictures of the map and the hubs, and the pulse a tap gives them.

#include <string>

#include "engine/ui/MenuItem.h"

// The picture, and the same picture a little see-through while pressed.
eng::MenuItemSprite* pictureButton(const std::string& file, eng::MenuItem::Callback callback);

// Pulses the tapped button (to 1.05 and back in 0.4 s) and returns it; nullptr,
// and no pulse, while it is still pulsing from the tap before: that tap is ignored.
eng::Node* pulseTappedButton(eng::Ref* sender);
