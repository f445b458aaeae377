/*
 * Renders the director's scene or a single node tree into a surface in memory, which can then be
 * read pixel by pixel or saved as PNG. The constructor builds a chain of surface, SDL software
 * renderer, SdlRenderer and SceneRenderer, and stops at the first step that fails. The drawing
 * methods do nothing unless renderer_ exists, which is also what isReady tests. writeSceneShot
 * runs the whole path: canvas, frame, PNG.
 */
#include "engine/backend/sdl/SoftwareShot.h"

#include <SDL.h>

#include <cmath>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/draw/SceneRenderer.h"
#include "engine/render/PngWriter.h"

namespace eng {

SoftwareCanvas::SoftwareCanvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        logPrint(LogPriority::Error, kEngineLogTag, "picture of %dx%d pixels: not a usable size", width, height);
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        logPrint(LogPriority::Error, kEngineLogTag, "cannot make a %dx%d picture: %s", width, height,
                 SDL_GetError());
        return;
    }
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        logPrint(LogPriority::Error, kEngineLogTag, "cannot draw into a picture: %s", SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdl_, Director::getInstance()->getWinSize());
    // This SDL renderer has no window from which the surface could be looked up, so it is handed
    // over.
    renderer_->setTargetSurface(surface_);
    scene_ = std::make_unique<SceneRenderer>(*renderer_);
}

SoftwareCanvas::~SoftwareCanvas() {
    // Taken down in the reverse order of making: the scene renderer refers to renderer_, which
    // uses sdl_, which draws into surface_.
    scene_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SoftwareCanvas::drawFrame(const Director& director) {
    if (!renderer_) return;
    // Set before every drawing, because the director's size may have changed since the canvas was
    // made.
    renderer_->setDesignSize(director.getWinSize());
    scene_->renderFrame(director);
}

void SoftwareCanvas::drawTree(Node* root) {
    if (!renderer_) return;
    renderer_->setDesignSize(Director::getInstance()->getWinSize());
    renderer_->beginFrame(Color4B{0, 0, 0, 255});
    scene_->drawTree(root);
    renderer_->endFrame();
}

Color4B SoftwareCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B{0, 0, 0, 255};
    // The pitch counts bytes and may exceed width * 4, so the row is found in bytes before the
    // cast to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], surface_->format, &r, &g, &b, &a);
    return Color4B{r, g, b, a};
}

Color4B SoftwareCanvas::pixelAt(Vec2 p) const {
    Size design = renderer_ ? renderer_->getDesignSize() : Size(1024, 768);
    // With a design 1024 wide and a picture 512 wide, x = 100 gives column 50. floor sends -0.5 to
    // -1, outside the picture, where a plain cast would give column 0.
    int x = int(std::floor(p.x * float(width_) / design.width));
    // Design y runs upwards and rows run downwards: with a height of 768, p.y = 768 is row 0, and
    // p.y = 0 falls just below the last row and reads as black.
    int y = int(std::floor((design.height - p.y) * float(height_) / design.height));
    return pixel(x, y);
}

bool SoftwareCanvas::writePng(const std::string& path) const {
    if (!surface_) return false;
    std::string error;
    if (!eng::writePng(path, static_cast<const uint32_t*>(surface_->pixels), width_, height_, surface_->pitch, error)) {
        logPrint(LogPriority::Error, kEngineLogTag, "%s", error.c_str());
        return false;
    }
    return true;
}

bool writeSceneShot(const std::string& path, int width, int height) {
    static std::unique_ptr<SoftwareCanvas> canvas;
    if (!canvas || canvas->width() != width || canvas->height() != height)
        canvas = std::make_unique<SoftwareCanvas>(width, height);
    if (!canvas->isReady()) return false;
    canvas->drawFrame(*Director::getInstance());
    return canvas->writePng(path);
}

} // namespace eng
