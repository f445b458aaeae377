#pragma once
// What a scripted player needs of a running game, however it is reached: send
// script lines, read the output lines they make, count what was said. The game
// in a pipe (GameProcess, the real binary) is what the tests play; the game in
// this process (InProcessGame) runs the same wiring for a benchmark that draws
// and times each frame while the same player plays.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Recording.h"

namespace scrubtest {

class GameLink {
public:
    virtual ~GameLink() = default;

    // False when the game could not be started (then nothing else works).
    virtual bool started() const = 0;
    // Writes one script line (a line end is added) or several at once.
    virtual void send(const std::string& lines) = 0;
    // Reads lines until one starts with `prefix` and returns it ("" when none
    // does within the time or before the output ends).
    virtual std::string readLineStartingWith(const std::string& prefix, double timeoutSeconds = 60) = 0;
    // Ends the script, reads the rest of the output and returns the exit code
    // (-1 when the game was killed or hung).
    virtual int finish(double timeoutSeconds = 120) = 0;
    // What the game reported on its error output (complete after finish()).
    virtual std::string errorOutput() const = 0;

    // Reads on until the game reports this scene ("scene NAME"); false when it never comes.
    bool reachScene(const std::string& scene, double timeoutSeconds = 30) {
        return !readLineStartingWith("scene " + scene, timeoutSeconds).empty();
    }
    // Every line read so far, and how many of them are exactly `line` / contain `text`.
    const std::vector<std::string>& lines() const { return lines_; }
    int linesSaying(const std::string& line) const;
    int linesContaining(const std::string& text) const;

    // Called with every output line as it is read (nothing when empty): the review
    // sheets take a picture after each dump that shows something new.
    void watchLines(std::function<void(const std::string&)> watcher) { watcher_ = std::move(watcher); }

    // The built content folder and a fresh scratch folder for store files.
    static std::string contentDir();
    static std::string scratchDir();

protected:
    // Keeps a line just read (and records it, see Recording.h); a dump that is
    // not well-formed JSON fails the test.
    void keep(const std::string& line);

private:
    std::vector<std::string> lines_;
    Recording recording_;
    std::function<void(const std::string&)> watcher_;
};

} // namespace scrubtest
