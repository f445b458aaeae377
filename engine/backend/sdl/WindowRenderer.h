#pragma once
// Which SDL renderer draws into the window. A real graphics card draws fastest
// through the accelerated renderer; but where the only OpenGL is a software
// rasteriser (llvmpipe and its kin, as on a machine without a GPU), that path is
// many times slower than SDL's own software renderer drawing straight into the
// window's surface, and starting it alone costs most of a tenth of a second. So,
// unless told otherwise: no graphics device, no OpenGL at all; a device whose
// OpenGL turns out to be a software rasteriser, the software renderer too.

#include <string>

#include <SDL.h>

namespace eng {

enum class RendererChoice { Automatic, Software, Accelerated };

// "software", "accelerated" (and "auto"); false for anything else.
bool parseRendererChoice(const std::string& text, RendererChoice& choice);

struct WindowRenderer {
    SDL_Renderer* renderer = nullptr;  // nullptr: none could be made (SDL_GetError says why)
    std::string why;                   // one line for the log: what was chosen and why
};
WindowRenderer createWindowRenderer(SDL_Window* window, RendererChoice choice);

// Whether an OpenGL renderer string names a software rasteriser.
bool isSoftwareRasteriser(const std::string& glRenderer);
// Whether this machine shows a graphics device (Linux: /dev/dri/renderD* or card*).
bool hasGraphicsDevice();

} // namespace eng
