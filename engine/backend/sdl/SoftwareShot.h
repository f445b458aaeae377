#pragma once
// The game's frame drawn off screen: a software surface that the scene
// renderer draws into, with no window and no display. Used for the driver's
// `shot PATH` and by tests that read back a few pixels.

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class Director;
class Node;
class SceneRenderer;
class SdlRenderer;

class SoftwareCanvas {
public:
    // A width x height picture onto which the design space of the director is stretched.
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False when the surface could not be made (then nothing is drawn).
    bool isReady() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws the director's current frame (the running scene, or the fade) on black.
    void drawFrame(const Director& director);
    // Draws one tree on black (the design size is the director's).
    void drawTree(Node* root);

    // The pixel at (x, y), origin top left; black outside the picture.
    Color4B pixel(int x, int y) const;
    // The pixel under a point of the design space.
    Color4B pixelAt(Vec2 scenePoint) const;
    bool writePng(const std::string& path) const;

    SDL_Surface* surface() const { return surface_; }
    SdlRenderer& renderer() { return *renderer_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SceneRenderer> scene_;
};

// Draws the director's current frame into a width x height picture and writes
// it to `path` as PNG. False (with one log line) when it cannot. The canvas is
// kept for the next shot of the same size, so pictures are decoded once.
bool writeSceneShot(const std::string& path, int width = 1024, int height = 768);

} // namespace eng
