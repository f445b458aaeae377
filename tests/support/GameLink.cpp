#include "tests/support/GameLink.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#ifndef SCRUB_CONTENT_DIR
#define SCRUB_CONTENT_DIR "content"
#endif

namespace scrubtest {

namespace {

// Every dump the game writes must be JSON a real parser reads, whatever the test
// then looks at in it: an object with the frame, the time, the scene and the tree.
void checkDumpLine(const std::string& line) {
    const std::string prefix = "dump ";
    if (line.rfind(prefix, 0) != 0) return;
    nlohmann::json dump = nlohmann::json::parse(line.substr(prefix.size()), nullptr, false);
    bool wellFormed = dump.is_object() && dump.contains("frame") && dump["frame"].is_number_integer() &&
                      dump.contains("time") && dump["time"].is_number() && dump.contains("scene") &&
                      dump.contains("tree");
    if (!wellFormed) ADD_FAILURE() << "the game wrote a dump that is not valid JSON: " << line.substr(0, 200);
}

} // namespace

void GameLink::keep(const std::string& line) {
    lines_.push_back(line);
    recording_.line(line);
    checkDumpLine(line);
    if (watcher_) watcher_(line);
}

int GameLink::linesSaying(const std::string& line) const {
    int n = 0;
    for (const std::string& l : lines_) n += l == line;
    return n;
}

int GameLink::linesContaining(const std::string& text) const {
    int n = 0;
    for (const std::string& l : lines_) n += l.find(text) != std::string::npos;
    return n;
}

std::string GameLink::contentDir() { return SCRUB_CONTENT_DIR; }

std::string GameLink::scratchDir() {
    std::string pattern = (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + std::string("/scrub-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // Callers remove the folder when they are done: falling back to a shared one
    // (all of /tmp) would delete other people's files, so stop here instead.
    const char* made = mkdtemp(name.data());
    if (!made) {
        std::fprintf(stderr, "cannot make a scratch folder %s: %s\n", pattern.c_str(), std::strerror(errno));
        std::abort();
    }
    return made;
}

} // namespace scrubtest
