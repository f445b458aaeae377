#include "tests/support/InProcessGame.h"

#include <cstdio>
#include <sstream>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "bridge/HostFlags.h"
#include "frame/SettingsPanel.h"

namespace scrubtest {

namespace {

// The game's process-wide flags as a fresh process has them: a run before this
// one in the same process (a benchmark's earlier round) must not leave the
// banner factor known or a host answer pending.
void freshGameFlags() {
    scale_view = 1.0f;
    Is_keyBackClicked = false;
    Is_App_Rated = false;
    is_timer_start = false;
    Is_LevelClicked = false;
    Is_LevelNextClicked = false;
    setting_panel_open_mode = 0;
    is_music_on = true;
}

} // namespace

InProcessGame::InProcessGame(const std::vector<std::string>& extraArgs) {
    std::vector<std::string> args = {"--headless", "--content", contentDir()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    AppOptions options;
    std::string error;
    if (!parseAppOptions(int(argv.size()), argv.data(), options, error)) {
        errors_ = error;
        std::fprintf(stderr, "in-process game not started: %s\n", error.c_str());
        return;
    }
    started_ = true;
    freshGameFlags();
    session_ = std::make_unique<HeadlessSession>(options, [this](const std::string& line) {
        unread_.push_back(line);
        if (line.rfind("error: ", 0) == 0) errors_ += line + "\n";
    });
}

InProcessGame::~InProcessGame() = default;

void InProcessGame::setFrameStep(std::function<void()> step) {
    if (session_) session_->driver().setFrameStep(std::move(step));
}

void InProcessGame::send(const std::string& lines) {
    std::istringstream in(lines);
    std::string text;
    while (session_ && !over_ && std::getline(in, text)) {
        switch (session_->driver().execute(eng::ScriptLine(++lineNumber_, text))) {
        case eng::ScriptDriver::Outcome::Continue: break;
        case eng::ScriptDriver::Outcome::Quit: over_ = true; break;
        case eng::ScriptDriver::Outcome::Malformed:
            over_ = true;
            exitCode_ = 2;
            break;
        }
    }
}

std::string InProcessGame::readLineStartingWith(const std::string& prefix, double) {
    while (!unread_.empty()) {
        std::string line = std::move(unread_.front());
        unread_.pop_front();
        keep(line);
        if (line.rfind(prefix, 0) == 0) return line;
    }
    return "";
}

int InProcessGame::finish(double) {
    if (!started_) return -1;
    over_ = true;
    // The end of the run: the wiring comes down and nothing more is said.
    session_.reset();
    while (!unread_.empty()) {
        keep(unread_.front());
        unread_.pop_front();
    }
    return exitCode_;
}

} // namespace scrubtest
