// Which renderer the window gets: the accelerated one only on a real graphics card.

#include <SDL.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/backend/sdl/WindowRenderer.h"

namespace {

TEST(WindowRenderer, SoftwareRasterisersAreKnownByTheirOpenGlNames) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // The hardware rows include a name that mentions LLVM, so matching on that word alone would
    // wrongly reject a real card. An empty name counts as not software.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"GDI Generic Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::isSoftwareRasteriser(c.glRenderer), c.software) << c.glRenderer;
}

TEST(WindowRenderer, ChoiceIsReadFromItsName) {
    // Each accepted name below differs from the value held at that moment, so every success shows
    // a real write to the variable.
    eng::RendererChoice choice = eng::RendererChoice::Accelerated;
    EXPECT_TRUE(eng::parseRendererChoice("software", choice));
    EXPECT_EQ(choice, eng::RendererChoice::Software);
    EXPECT_TRUE(eng::parseRendererChoice("auto", choice));
    EXPECT_EQ(choice, eng::RendererChoice::Automatic);
    EXPECT_TRUE(eng::parseRendererChoice("accelerated", choice));
    EXPECT_EQ(choice, eng::RendererChoice::Accelerated);
    EXPECT_FALSE(eng::parseRendererChoice("opengl", choice));
    EXPECT_EQ(choice, eng::RendererChoice::Accelerated) << "a refused name changes nothing";
}

TEST(WindowRenderer, AskedForSoftwareDrawsInSoftwareAndSaysWhy) {
    // The offscreen driver needs no display. SDL picks its video driver during the init call
    // below, so the variable has to be set first.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 48, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    eng::WindowRenderer made = eng::createWindowRenderer(window, eng::RendererChoice::Software);
    ASSERT_NE(made.renderer, nullptr) << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(made.renderer, &info);
    // This is SDL's own name for its software renderer, so the check looks at what was really
    // created and not just at the choice passed in.
    EXPECT_STREQ(info.name, "software");
    EXPECT_NE(made.why.find("software"), std::string::npos) << made.why;
    // The test owns the raw renderer. It goes before the window it draws to, and both go before
    // the video subsystem is shut down.
    SDL_DestroyRenderer(made.renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
