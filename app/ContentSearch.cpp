/*
 * Builds the ordered list of places a content pack may be in, and uses that one list both to
 * search and to report a failed search, so the message names the places that were tried. The disk
 * is consulted only through the caller's `isPack`; the rest is work on strings. The working folder
 * is not in the list, so both users add it last.
 */
#include "app/ContentSearch.h"

#include <filesystem>

#ifndef SCRUB_CONTENT_FROM_BIN
#define SCRUB_CONTENT_FROM_BIN "../share/scrubbleton"
#endif

namespace {

constexpr const char* kDefaultDataDirs = "/usr/local/share:/usr/share";
// The last resort, relative to the working folder.
constexpr const char* kWorkingFolderPack = "content";

std::string withoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    // "/" becomes empty, so adding "/scrubbleton" gives one slash, not two.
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
    // With "/a:/b" the starts are 0 and 3, then 6, which is past the size of 5 and ends the loop.
    // A final colon yields one more, empty entry, which is skipped.
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        std::string dir = dirs.substr(start, colon - start);
        if (!dir.empty() && dir.front() == '/') out.push_back(withoutTrailingSlashes(dir) + "/scrubbleton");
        start = colon + 1;
    }
    return out;
}

std::optional<std::string> findContentDir(const std::string& binaryDir, const char* xdgDataDirs,
                                          const std::function<bool(const std::string&)>& isPack) {
    for (const std::string& dir : contentDirCandidates(binaryDir, xdgDataDirs))
        if (isPack(dir)) return dir;
    if (isPack(kWorkingFolderPack)) return std::string(kWorkingFolderPack);
    return std::nullopt;
}

std::string noContentPackMessage(const std::string& binaryDir, const char* xdgDataDirs, const std::string& workingDir) {
    std::vector<std::string> places = contentDirCandidates(binaryDir, xdgDataDirs);
    places.push_back(workingDir.empty() ? kWorkingFolderPack : workingDir + "/" + kWorkingFolderPack);
    std::string text = "no content pack found: looked in ";
    for (size_t i = 0; i < places.size(); ++i) {
        // Three places read "A, B and C": the last separator is " and ".
        if (i > 0) text += i + 1 == places.size() ? " and " : ", ";
        // "bin/../share/scrubbleton" reads better as the folder it is.
        text += std::filesystem::path(places[i]).lexically_normal().string();
    }
    return text + "; name the pack's folder with --content DIR";
}
