/*
 * Helpers for the desktop window: fitting the picture, switching full screen, setting the icon and
 * noticing a missing display. They keep no state of their own; each call works on its arguments or
 * asks SDL. An event loop would pass a key to isFullscreenToggle, then call setDesktopFullscreen
 * with the opposite of isFullscreen.
 */
#include "engine/backend/sdl/WindowFrame.h"

#include "engine/math/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/PictureDecoder.h"

namespace eng {

SDL_Rect letterboxRect(int outW, int outH, float designW, float designH) {
    PixelRect r = letterbox(outW, outH, designW, designH);
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

bool isFullscreenToggle(const SDL_KeyboardEvent& key) {
    // Repeats are ignored, as a key held down would otherwise flip the mode again and again.
    if (key.type != SDL_KEYDOWN || key.repeat) return false;
    SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_F11) return true;
    return (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}

bool isFullscreen(SDL_Window* window) {
    // SDL's desktop full-screen flag contains this bit, so both kinds of full screen count.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool setDesktopFullscreen(SDL_Window* window, bool on) {
    if (!window) return false;
    return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

bool setWindowIconFromPicture(SDL_Window* window, const std::string& path, std::string& error) {
    PictureDecoder picture(path);
    if (!picture.isOpen()) {
        error = picture.error().empty() ? "cannot read " + path : picture.error();
        return false;
    }
    const int w = picture.width(), h = picture.height(), pitch = w * 4;
    std::vector<Uint32> pixels(size_t(w) * size_t(h));
    if (!picture.decodeInto(pixels.data(), pitch)) {
        error = picture.error();
        return false;
    }
    // The surface borrows the vector's memory, so pixels must outlive icon.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowIcon(window, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return true;
}

bool startedWithoutDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // No driver at all means that SDL's video was not started.
    if (!driver) return true;
    bool showsNothing = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    if (!showsNothing) return false;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The variable may hold a list, so a part is enough: "x11,dummy" counts as having asked for
    // "dummy".
    return !asked || std::strstr(asked, driver) == nullptr;
}

} // namespace eng
