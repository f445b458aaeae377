#pragma once
// The game binary run headless as a child process, driven through pipes the way
// another program would drive it: write a script line, read the answer.
//
//   scrubtest::GameProcess game({"--store", path});   // --headless --script - --content <built content>
//   game.send("echo hi");
//   EXPECT_EQ(game.readLine(), "echo hi");
//   game.send("dump");
//   std::string dump = game.readLineStartingWith("dump ");
//   EXPECT_EQ(game.finish(), 0);

#include <string>
#include <sys/types.h>
#include <vector>

namespace scrubtest {

class GameProcess {
public:
    // Starts SCRUB_GAME_BINARY with `--headless --script - --content SCRUB_CONTENT_DIR`
    // followed by `extraArgs` (withDefaults false: exactly `extraArgs`).
    explicit GameProcess(const std::vector<std::string>& extraArgs = {}, bool withDefaults = true);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Writes one script line (a line end is added) or several at once.
    void send(const std::string& line);
    // The next output line without its line end; "" with timedOut() set when
    // none came within the time, or at the end of the output (atEnd()).
    std::string readLine(double timeoutSeconds = 30);
    // Reads lines until one starts with `prefix` and returns it ("" when none does).
    std::string readLineStartingWith(const std::string& prefix, double timeoutSeconds = 60);
    bool timedOut() const { return timedOut_; }
    bool atEnd() const { return atEnd_; }
    // Every line read so far.
    const std::vector<std::string>& lines() const { return lines_; }
    // How many of them are exactly `line` / contain `text`.
    int linesSaying(const std::string& line) const;
    int linesContaining(const std::string& text) const;
    // Reads on until the game reports this scene ("scene NAME"); false when it never comes.
    bool reachScene(const std::string& scene, double timeoutSeconds = 30) {
        return !readLineStartingWith("scene " + scene, timeoutSeconds).empty();
    }

    // Closes the script (end of input), reads the rest of the output and
    // returns the exit code (-1 when the process was killed by a signal or hung).
    int finish(double timeoutSeconds = 120);
    // What the game wrote to standard error (complete after finish()).
    std::string errorOutput() const;

    // The built content folder and a fresh scratch folder for store files.
    static std::string contentDir();
    static std::string scratchDir();

private:
    void closeInput();

    pid_t pid_ = -1;
    int in_ = -1;   // the game's standard input
    int out_ = -1;  // the game's standard output
    std::string errPath_;
    std::string buffer_;
    std::vector<std::string> lines_;
    bool timedOut_ = false;
    bool atEnd_ = false;
    int exitCode_ = -1;
    bool finished_ = false;
};

} // namespace scrubtest
