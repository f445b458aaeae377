/*
 * Lists the possible content folders in order of preference and picks the first one the caller's
 * test accepts. The list is built from its two arguments alone, without touching the disk.
 */
#include "app/ContentSearch.h"

#ifndef SCRUB_CONTENT_FROM_BIN
// Must be a string literal, since it is joined to the "/" before it at compile time.
#define SCRUB_CONTENT_FROM_BIN "../share/scrubbleton"
#endif

namespace {

constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";

// "/" itself becomes empty, so that entry yields "/scrubbleton" with a single slash.
std::string withoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

std::vector<std::string> contentDirCandidates(const std::string& binaryDir, const char* xdgDataDirs) {
    std::vector<std::string> out;
    if (!binaryDir.empty()) {
        out.push_back(binaryDir + "/content");
        out.push_back(binaryDir + "/" SCRUB_CONTENT_FROM_BIN);
    }
    std::string dirs = xdgDataDirs && *xdgDataDirs ? xdgDataDirs : kDefaultDataDirs;
    size_t start = 0;
    // "/a:/b" gives "/a", then "/b" with start at 3, and ends with start at 6, past the length of
    // 5. A final colon yields one empty entry, which is skipped.
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        std::string dir = dirs.substr(start, colon - start);
        if (!dir.empty() && dir.front() == '/') out.push_back(withoutTrailingSlashes(dir) + "/scrubbleton");
        start = colon + 1;
    }
    return out;
}

std::string findContentDir(const std::string& binaryDir, const char* xdgDataDirs,
                           const std::function<bool(const std::string&)>& isPack) {
    for (const std::string& dir : contentDirCandidates(binaryDir, xdgDataDirs))
        if (isPack(dir)) return dir;
    return "content";
}
