#pragma once
// Finds content files (pictures, fonts, descriptions, sounds) by name in the content folder.

#include <optional>
#include <set>
#include <string>

namespace eng {

class FileUtils {
public:
    static FileUtils& getInstance();

    void setContentRoot(const std::string& folder);
    const std::string& getContentRoot() const { return root_; }

    // The file's path under the content folder, or "" when it does not exist.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The whole file, or nullopt (with one log line) when it is missing or unreadable.
    std::optional<std::string> getStringFromFile(const std::string& name);

    // Logs that a content file is missing, once per name for the life of the process.
    void reportMissing(const std::string& name, const char* what = "content file");
    // Logs that a picture is there but cannot be decoded (and why), once per name as above.
    void reportUndecodable(const std::string& name, const std::string& why);

private:
    std::string root_ = "content";
    std::set<std::string> reported_;
};

// The folder part of a content name with its trailing '/' ("" for a name at the top), so that
// a file another one names (a font's page, an emitter's picture) is looked up beside it.
std::string folderOfContentName(const std::string& name);

} // namespace eng
