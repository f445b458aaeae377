#pragma once
// The game run headless in this process, with the wiring of the binary's
// --headless run (app/HeadlessSession): each script line sent is carried out at
// once by the script driver, and its output lines wait in a queue to be read.
// A benchmark plays it with the same player as a test plays the binary, and
// steps each frame itself through frameStep.
//
//   scrubtest::InProcessGame game({"--store", path});   // --content <built content>
//   game.setFrameStep([&] { director->mainLoop(1.0f / 60); drawAndTime(); });
//   venuetest::playBathRoom(game);

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/GameLink.h"

class HeadlessSession;

namespace scrubtest {

class InProcessGame final : public GameLink {
public:
    // The options of the binary: `--headless --content SCRUB_CONTENT_DIR` and `extraArgs`.
    explicit InProcessGame(const std::vector<std::string>& extraArgs = {});
    ~InProcessGame();
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    bool started() const override { return started_; }
    // Carries out each line at once; after quit, a malformed line or the game's
    // own end, later lines are ignored, as the binary would have exited.
    void send(const std::string& lines) override;
    // Nothing waits here: a line that has not come by now never comes.
    std::string readLineStartingWith(const std::string& prefix, double timeoutSeconds = 60) override;
    // Ends the run as the end of the input does and reads what is left.
    int finish(double timeoutSeconds = 120) override;
    // The driver's messages about malformed lines (it also writes them to standard error).
    std::string errorOutput() const override { return errors_; }

    // Runs each frame in place of the director's plain step (see ScriptDriver::setFrameStep).
    void setFrameStep(std::function<void()> step);

private:
    std::unique_ptr<HeadlessSession> session_;
    std::deque<std::string> unread_;
    std::string errors_;
    int lineNumber_ = 0;
    bool started_ = false;
    bool over_ = false;
    int exitCode_ = 0;
};

} // namespace scrubtest
