#pragma once

namespace eng {

// Key codes as the platform numbers them. The platform back key is 6; the desktop
// sends Escape, Backspace and the browser-back button as it.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Menu = 15,
    Enter = 35,
    Space = 59,
};

} // namespace eng
