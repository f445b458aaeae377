/*
 * Chooses and creates the SDL renderer for a window, with a line saying why. Cheap signs, the
 * device folder and an environment variable, are checked before any OpenGL is started; after that
 * the accelerated renderer is created and its OpenGL string examined. The software renderer is the
 * last resort on each path that tries acceleration.
 */
#include "engine/backend/sdl/WindowRenderer.h"

#include <dirent.h>

#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The window surface is drawn straight to the screen (X11's shared memory),
// not through a hidden OpenGL texture, which SDL would otherwise probe for.
SDL_Renderer* softwareOnSurface(SDL_Window* window) {
    // Has to be set before the renderer is created, because SDL reads the hint when it makes the
    // window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer string of the OpenGL context an SDL renderer made current; "" when
// the renderer is not an OpenGL one.
std::string glRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters also accepts SDL's "opengles" and "opengles2" renderers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL at run time, so the program need not link to OpenGL; a failed lookup
    // ends as "".
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

// On an unknown word `choice` keeps the value it had.
bool parseRendererChoice(const std::string& text, RendererChoice& choice) {
    if (text == "software") choice = RendererChoice::Software;
    else if (text == "accelerated") choice = RendererChoice::Accelerated;
    else if (text == "auto") choice = RendererChoice::Automatic;
    else return false;
    return true;
}

// A case-sensitive search inside the string, so "llvmpipe (256 bits)" matches. An empty string, as
// from a renderer that is not OpenGL, matches nothing.
bool isSoftwareRasteriser(const std::string& glRenderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader", "lavapipe"})
        if (glRenderer.find(name) != std::string::npos) return true;
    return false;
}

// Goes by the names of the entries alone and opens no device. A folder that cannot be opened
// counts as no device.
bool hasGraphicsDevice() {
    DIR* dri = opendir("/dev/dri");
    if (!dri) return false;
    bool found = false;
    while (dirent* entry = readdir(dri)) {
        if (std::strncmp(entry->d_name, "renderD", 7) == 0 || std::strncmp(entry->d_name, "card", 4) == 0) {
            found = true;
            break;
        }
    }
    closedir(dri);
    return found;
}

WindowRenderer createWindowRenderer(SDL_Window* window, RendererChoice choice) {
    WindowRenderer out;
    if (choice == RendererChoice::Software) {
        out.renderer = softwareOnSurface(window);
        out.why = "software (asked for)";
        return out;
    }
    const char* forcedSoftware = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    // Only the automatic choice takes this shortcut; an explicit request for acceleration goes
    // straight to the attempt below.
    if (choice == RendererChoice::Automatic && (!hasGraphicsDevice() || (forcedSoftware && *forcedSoftware == '1'))) {
        out.renderer = softwareOnSurface(window);
        out.why = "software (no graphics device)";
        // If even the software renderer failed, control goes on to try the accelerated one.
        if (out.renderer) return out;
    }
    out.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (out.renderer) {
        std::string gl = glRendererOf(out.renderer);
        if (choice == RendererChoice::Automatic && isSoftwareRasteriser(gl)) {
            // Destroyed first because an SDL window can have only one renderer at a time. The
            // string in `gl` is a copy, so it can still be used in the message.
            SDL_DestroyRenderer(out.renderer);
            out.renderer = softwareOnSurface(window);
            out.why = "software (the only OpenGL here is " + gl + ", a software rasteriser)";
            return out;
        }
        out.why = choice == RendererChoice::Accelerated ? "accelerated (asked for)" : "accelerated";
        if (!gl.empty()) out.why += " on " + gl;
        return out;
    }
    // Reached also when acceleration was asked for but could not be had. The renderer may still be
    // null here, although `why` is filled in.
    out.renderer = softwareOnSurface(window);
    out.why = "software (no accelerated renderer)";
    return out;
}

} // namespace eng
