#include "app/AppOptions.h"

#include "engine/base/Log.h"

// Stand-in until the window backend is built in: only headless runs work.
int runDesktop(const AppOptions&) {
    eng::logPrint(eng::LogPriority::Error, "main", "desktop window not available in this build");
    return 1;
}
