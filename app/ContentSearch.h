#pragma once
// Where the game looks for its content pack when it was not given --content, in order:
//   1. "content" beside the binary (the build tree: build/scrubbleton, build/content);
//   2. the pack of the binary's own prefix (P/bin/scrubbleton, P/share/scrubbleton),
//      so an installed game plays wherever its prefix was put;
//   3. "scrubbleton" in each folder of XDG_DATA_DIRS (unset or empty: /usr/local/share
//      and /usr/share), so a binary copied elsewhere finds an installed pack;
//   4. "content" in the working folder.
// With none of them there is no pack to play with: the game says where it looked,
// in one message, and ends (a pack with some files missing plays on, each missing
// file logged once and drawn as a placeholder).

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The folders of steps 1 to 3 for a binary in `binaryDir` (absolute, without a final
// '/'), with `xdgDataDirs` the value of XDG_DATA_DIRS (nullptr when unset). Relative
// and empty XDG entries are skipped, as the XDG base directory rules ask.
std::vector<std::string> contentDirCandidates(const std::string& binaryDir, const char* xdgDataDirs);

// The first candidate for which `isPack` holds, else "content" if it holds for that,
// else none.
std::optional<std::string> findContentDir(const std::string& binaryDir, const char* xdgDataDirs,
                                          const std::function<bool(const std::string&)>& isPack);

// What a run with no pack says: every folder looked in, in order, the last one
// under `workingDir` (the working folder), and how to name one.
std::string noContentPackMessage(const std::string& binaryDir, const char* xdgDataDirs, const std::string& workingDir);
