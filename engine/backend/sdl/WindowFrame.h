#pragma once
// The desktop window around the game's picture: where the design space sits in
// a window of any shape, the full-screen toggle, the window's icon and whether
// SDL found a display at all. Kept apart from the frame loop and the drawing.

#include <string>

#include <SDL.h>

namespace eng {

// The largest rectangle of the design space's shape that fits an output of
// outW x outH pixels, centred; what is left around it is bars. Empty for an
// empty output.
SDL_Rect letterboxRect(int outW, int outH, float designW, float designH);

// The colour of the bars around the picture: a calm dark blue.
inline constexpr SDL_Color kLetterboxBars{22, 26, 38, 255};

// Whether a key press asks for full screen on or off: F11, or Alt with Enter.
bool isFullscreenToggle(const SDL_KeyboardEvent& key);
// Turns desktop full screen on or off; false (with SDL's error) when SDL refused.
bool setDesktopFullscreen(SDL_Window* window, bool on);
bool isFullscreen(SDL_Window* window);

// Gives the window the picture at `path` (a PNG or JPEG) as its icon; false,
// with `error` set, when the picture cannot be read.
bool setWindowIconFromPicture(SDL_Window* window, const std::string& path, std::string& error);

// Whether the video driver SDL started is one that shows nothing (its
// off-screen or dummy driver) although nobody asked for it through
// SDL_VIDEODRIVER: there is no display to show a window on.
bool startedWithoutDisplay();

} // namespace eng
