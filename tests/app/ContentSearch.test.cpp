/*
 * Pins down where the game looks for its content pack and in what order. One function turns the
 * binary's folder and the data dirs value into a candidate list, a second returns the first
 * candidate that holds a pack, and a third words the failure. The working folder's "content" is
 * not in the candidate list: the finder tries it last and the message names it last. Paths and the
 * pack check are passed in as arguments, so the expected results need no real folders.
 */
#include "app/ContentSearch.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

using Dirs = std::vector<std::string>;

TEST(ContentSearch, BesideTheBinaryThenItsPrefixThenTheDataDirs) {
    struct Case {
        const char* name;
        std::string binaryDir;
        const char* xdgDataDirs;
        Dirs expected;
    };
    // The value is split at colons: ":relative/share::/r/share" gives "", "relative/share", "" and
    // "/r/share", and just the last is absolute. A trailing slash must not double up, so "/"
    // yields "/scrubbleton". An empty binary folder drops both binary-based entries, which would
    // otherwise start at the root.
    const std::vector<Case> cases = {
        {"unset data dirs fall back to the standard two", "/opt/game/bin", nullptr,
         {"/opt/game/bin/content", "/opt/game/bin/../share/scrubbleton", "/usr/local/share/scrubbleton",
          "/usr/share/scrubbleton"}},
        {"an empty value counts as unset", "/b", "", {"/b/content", "/b/../share/scrubbleton",
                                                      "/usr/local/share/scrubbleton", "/usr/share/scrubbleton"}},
        {"given dirs replace the standard ones, in order", "/b", "/p/share:/q/share/",
         {"/b/content", "/b/../share/scrubbleton", "/p/share/scrubbleton", "/q/share/scrubbleton"}},
        {"empty and relative entries are skipped", "/b", ":relative/share::/r/share",
         {"/b/content", "/b/../share/scrubbleton", "/r/share/scrubbleton"}},
        {"the root folder as a data dir", "/b", "/", {"/b/content", "/b/../share/scrubbleton", "/scrubbleton"}},
        {"an unknown binary place still searches the data dirs", "", "/d", {"/d/scrubbleton"}},
    };
    for (const Case& c : cases) EXPECT_EQ(contentDirCandidates(c.binaryDir, c.xdgDataDirs), c.expected) << c.name;
}

TEST(ContentSearch, TheFirstPackThatExistsWins) {
    std::set<std::string> packs;
    // Captures the set by reference, so each insert below is seen by the next call. Packs are
    // added from lowest to highest priority; in the opposite order the first would keep winning
    // and the later checks would prove nothing.
    auto isPack = [&packs](const std::string& dir) { return packs.count(dir) > 0; };

    // With no pack anywhere the result is empty, not a fallback to "content".
    EXPECT_EQ(findContentDir("/p/bin", "/usr/share", isPack), std::nullopt);
    // The working folder's pack is the last resort...
    packs.insert("content");
    EXPECT_EQ(findContentDir("/p/bin", "/usr/share", isPack), "content");
    // ...after a system-wide one...
    packs.insert("/usr/share/scrubbleton");
    EXPECT_EQ(findContentDir("/p/bin", "/usr/share", isPack), "/usr/share/scrubbleton");
    // ...which an installed prefix's own pack comes before...
    packs.insert("/p/bin/../share/scrubbleton");
    EXPECT_EQ(findContentDir("/p/bin", "/usr/share", isPack), "/p/bin/../share/scrubbleton");
    // ...and a build tree's pack beside the binary before them all.
    packs.insert("/p/bin/content");
    EXPECT_EQ(findContentDir("/p/bin", "/usr/share", isPack), "/p/bin/content");
}

TEST(ContentSearch, WithNoPackTheMessageNamesEveryFolderLookedInInOrder) {
    struct Case {
        const char* name;
        std::string binaryDir;
        const char* xdgDataDirs;
        std::string workingDir;
        std::string lookedIn;
    };
    // Unlike the candidate list, the message shows folders with ".." resolved:
    // "/b/../share/scrubbleton" reads "/share/scrubbleton". An unknown working folder leaves a
    // bare "content".
    const std::vector<Case> cases = {
        {"an installed binary", "/opt/game/bin", nullptr, "/home/child",
         "/opt/game/bin/content, /opt/game/share/scrubbleton, /usr/local/share/scrubbleton, "
         "/usr/share/scrubbleton and /home/child/content"},
        {"one data dir", "/b", "/d/", "/w", "/b/content, /share/scrubbleton, /d/scrubbleton and /w/content"},
        {"nothing known of the binary or the working folder", "", "/d", "", "/d/scrubbleton and content"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(noContentPackMessage(c.binaryDir, c.xdgDataDirs, c.workingDir),
                  "no content pack found: looked in " + c.lookedIn + "; name the pack's folder with --content DIR")
            << c.name;
    }
}

} // namespace
