// The game on the desktop: a window, or with --headless a script-driven run (the
// only run of a build without the desktop backend).

#include <cstdio>
#include <string>

#include "app/AppOptions.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!parseAppOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "scrubbleton: %s\n%s", error.c_str(), appUsage().c_str());
        return 2;
    }
    if (options.version) {
        std::printf("%s\n", appVersion().c_str());
        return 0;
    }
    if (options.help) {
        std::fputs(appUsage().c_str(), stdout);
        return 0;
    }
    // Without a pack there is nothing to show: say where it was looked for and end,
    // before a window opens or a script starts.
    if (!settleContentDir(options, error)) {
        std::fprintf(stderr, "scrubbleton: %s\n", error.c_str());
        return 1;
    }
    if (options.headless) return runHeadless(options);
#if SCRUB_DESKTOP
    return runDesktop(options);
#else
    std::fputs("scrubbleton: this build has no window (built with SCRUB_DESKTOP=OFF); run it with --headless\n",
               stderr);
    return 1;
#endif
}
