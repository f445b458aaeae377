#pragma once
// A whole file's bytes, for tests that compare or parse what was written.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace scrubtest {

// The file's bytes, or "" when it cannot be opened.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace scrubtest
