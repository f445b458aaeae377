/*
 * Resolves content names to paths under one root folder, reads whole files and logs problems with
 * them. Reading goes through the same lookup as the existence test, so both refuse the same names.
 * The two report functions share one set of names already logged.
 */
#include "engine/base/FileUtils.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "engine/base/Log.h"

namespace eng {

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

// "fonts/title.fnt" gives "fonts/", so a neighbour's name can be appended directly.
std::string folderOfContentName(const std::string& name) {
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

void FileUtils::setContentRoot(const std::string& folder) { root_ = folder; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    // Content names are plain file names; anything that climbs out of the folder is refused.
    if (name.find("..") != std::string::npos || name.front() == '/') return "";
    std::string path = root_.empty() ? name : root_ + "/" + name;
    struct stat info {};
    // Only regular files count; a folder of that name gives "".
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return "";
    return path;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) {
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        reportMissing(name);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reportMissing(name, "unreadable content file");
        return std::nullopt;
    }
    // An empty file comes back as an empty string, not as nullopt.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void FileUtils::reportMissing(const std::string& name, const char* what) {
    // insert() says whether the name was new. As the set is shared, a name logged as missing is
    // not logged again as undecodable, nor the other way round.
    if (!reported_.insert(name).second) return;
    logPrint(LogPriority::Warn, kEngineLogTag, "%s missing: \"%s\" (in %s); using a placeholder",
             what, name.c_str(), root_.c_str());
}

void FileUtils::reportUndecodable(const std::string& name, const std::string& why) {
    if (!reported_.insert(name).second) return;
    logPrint(LogPriority::Warn, kEngineLogTag, "picture \"%s\" (in %s) cannot be decoded: %s; using a placeholder",
             name.c_str(), root_.c_str(), why.empty() ? "unknown reason" : why.c_str());
}

} // namespace eng
