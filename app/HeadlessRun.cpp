// The game without a window, driven by a script (see engine/driver/ScriptDriver.h
// and, for the host-* and open-scene commands, app/HeadlessSession.h).

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"

// Shots are drawn by the desktop backend's software renderer; a build without it
// answers `shot` with a warning that drawing is not available.
#if SCRUB_DESKTOP
#include "engine/backend/sdl/SoftwareShot.h"
#endif

namespace {

void writeLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int runHeadless(const AppOptions& options) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (options.script != "-") {
        file.open(options.script);
        if (!file) {
            std::fprintf(stderr, "scrubbleton: cannot read the script %s\n", options.script.c_str());
            return 1;
        }
        script = &file;
    }

    HeadlessSession session(options, writeLine);
    eng::ScriptDriver& driver = session.driver();
    driver.setFlush([] { std::fflush(stdout); });
#if SCRUB_DESKTOP
    // A shot is drawn off screen by the window's own drawing code, at the frame size.
    driver.setShotHook([&options](const std::string& path) {
        return eng::writeSceneShot(path, options.windowWidth, options.windowHeight);
    });
#endif

    int code = driver.run(*script);

    // Nothing more reaches the output once the script is over.
    std::fflush(stdout);
    return code;
}
