// Runs the scripted plays of the menus (tests/plays/menus*.play) through the real
// game binary and checks the expectations written into each play as comments.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/Recording.h"

namespace {

namespace fs = std::filesystem;

// One marked comment line of a play. StartsWith and Contains entries are matched in the order they
// are written, each further down the output than the one before; a Never entry is held against the
// whole output.
struct Expectation {
    enum Kind { StartsWith, Contains, Never } kind;
    std::string text;
    int line;
};

std::vector<Expectation> readExpectations(const fs::path& play) {
    std::vector<Expectation> result;
    std::ifstream in(play);
    std::string line;
    // Counts every line of the play from 1, script lines included, so a failure message points at
    // the line to open.
    for (int number = 1; std::getline(in, line); ++number) {
        // The mark must stand at the very start of the line, with its space; the text after those
        // three characters is kept as it is, trailing blanks too.
        if (line.rfind("#> ", 0) == 0) result.push_back({Expectation::StartsWith, line.substr(3), number});
        if (line.rfind("#~ ", 0) == 0) result.push_back({Expectation::Contains, line.substr(3), number});
        if (line.rfind("#! ", 0) == 0) result.push_back({Expectation::Never, line.substr(3), number});
    }
    return result;
}

// Standard output of the run, one entry per line, and its exit code.
std::vector<std::string> runPlay(const fs::path& play, const fs::path& store, int& exitCode) {
    // popen hands this to a shell; the single quotes keep a path with spaces in one argument.
    const std::string command = std::string("'") + SCRUB_GAME_BINARY + "' --headless --script '" + play.string() +
                                "' --store '" + store.string() + "' --content '" + SCRUB_CONTENT_DIR + "'";
    std::vector<std::string> lines;
    FILE* out = popen(command.c_str(), "r");
    if (!out) {
        exitCode = -1;
        return lines;
    }
    std::string current;
    scrubtest::Recording recording;
    // An int, because a char could not tell EOF from a byte of 0xFF.
    for (int c; (c = std::fgetc(out)) != EOF;) {
        if (c == '\n') {
            recording.line(current);
            lines.push_back(current);
            current.clear();
        } else {
            current += char(c);
        }
    }
    // Output that ends without a newline still counts as a last line.
    if (!current.empty()) {
        recording.line(current);
        lines.push_back(current);
    }
    // pclose waits for the process and gives a wait status, not an exit code. Without a normal
    // exit the result is -1, which fails the caller's check for 0.
    const int status = pclose(out);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lines;
}

std::vector<fs::path> menuPlays() {
    std::vector<fs::path> plays;
    for (const auto& entry : fs::directory_iterator(fs::path(SCRUB_SOURCE_DIR) / "tests" / "plays")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("menus", 0) == 0 && entry.path().extension() == ".play") plays.push_back(entry.path());
    }
    // Directory order is unspecified; sorting gives the same order on each run.
    std::sort(plays.begin(), plays.end());
    return plays;
}

TEST(MenuPlays, EveryPlayMeetsItsExpectations) {
    const std::vector<fs::path> plays = menuPlays();
    ASSERT_FALSE(plays.empty());
    // The process id keeps test processes running at the same time out of each other's stores.
    const fs::path dir = fs::temp_directory_path() / ("menus-plays-" + std::to_string(::getpid()));
    for (const fs::path& play : plays) {
        SCOPED_TRACE(play.filename().string());
        // Each play starts with an empty folder, so settings stored by the previous one cannot
        // change its output.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::vector<Expectation> expectations = readExpectations(play);
        ASSERT_FALSE(expectations.empty()) << "a play without expectations checks nothing";

        int exitCode = 0;
        const std::vector<std::string> output = runPlay(play, dir / "store", exitCode);
        EXPECT_EQ(exitCode, 0);

        size_t next = 0;  // the first output line not yet matched
        for (const Expectation& e : expectations) {
            // Forbids a line starting with the text anywhere in the output, wherever the entry
            // stands in the play, and leaves `next` where it was.
            if (e.kind == Expectation::Never) {
                for (const std::string& line : output)
                    EXPECT_NE(line.rfind(e.text, 0), 0u) << "line " << e.line << " forbids: " << line;
                continue;
            }
            auto matches = [&e](const std::string& line) {
                return e.kind == Expectation::StartsWith ? line.rfind(e.text, 0) == 0
                                                         : line.find(e.text) != std::string::npos;
            };
            // Lines between two matches are skipped. With output A, B, C and expectations A, C,
            // the first matches at 0, `next` becomes 1, and the second passes over B to match at
            // 2.
            size_t at = next;
            while (at < output.size() && !matches(output[at])) ++at;
            // The search ran off the end. Later expectations are placed relative to this one, so
            // the play stops at its first miss.
            if (at == output.size()) {
                ADD_FAILURE() << "line " << e.line << ": no \"" << e.text << "\" after output line " << next
                              << (next < output.size() ? " (" + output[next].substr(0, 120) + ")" : "");
                break;
            }
            // One past the match, so the same expectation written twice needs two output lines.
            next = at + 1;
        }
    }
    fs::remove_all(dir);
}

} // namespace
