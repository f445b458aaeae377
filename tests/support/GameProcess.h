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

#include "tests/support/GameLink.h"

namespace scrubtest {

class GameProcess final : public GameLink {
public:
    // Starts SCRUB_GAME_BINARY with `--headless --script - --content SCRUB_CONTENT_DIR`
    // followed by `extraArgs` (withDefaults false: exactly `extraArgs`).
    explicit GameProcess(const std::vector<std::string>& extraArgs = {}, bool withDefaults = true);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const override { return pid_ > 0; }
    void send(const std::string& line) override;
    // The next output line without its line end; "" with timedOut() set when
    // none came within the time, or at the end of the output (atEnd()).
    std::string readLine(double timeoutSeconds = 30);
    std::string readLineStartingWith(const std::string& prefix, double timeoutSeconds = 60) override;
    bool timedOut() const { return timedOut_; }
    bool atEnd() const { return atEnd_; }
    // Closes the script (end of input), reads the rest of the output and
    // returns the exit code (-1 when the process was killed by a signal or hung).
    int finish(double timeoutSeconds = 120) override;
    // What the game wrote to standard error (complete after finish()).
    std::string errorOutput() const override;

private:
    void closeInput();

    pid_t pid_ = -1;
    int in_ = -1;   // the game's standard input
    int out_ = -1;  // the game's standard output
    std::string errPath_;
    std::string buffer_;
    bool timedOut_ = false;
    bool atEnd_ = false;
    int exitCode_ = -1;
    bool finished_ = false;
};

} // namespace scrubtest
