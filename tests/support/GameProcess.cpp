/*
 * Starts a child program with its standard input and output on two pipes and its standard error in
 * a scratch file. The parent writes script lines to one pipe and cuts the other's bytes into lines
 * through a buffer that outlives each call. Ending a run has a fixed order: close the input, drain
 * the output, then reap the child. The process id, the two descriptors and the finished flag tell
 * the methods how far that has gone.
 */
#include "tests/support/GameProcess.h"
#include "tests/support/ReadFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef SCRUB_GAME_BINARY
#define SCRUB_GAME_BINARY "scrubbleton"
#endif

namespace scrubtest {

namespace {
using Clock = std::chrono::steady_clock;

Clock::time_point deadlineAfter(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

double secondsLeft(Clock::time_point deadline) {
    return std::chrono::duration<double>(deadline - Clock::now()).count();
}

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& extraArgs, bool withDefaults) {
    std::vector<std::string> args = {SCRUB_GAME_BINARY};
    if (withDefaults) {
        for (const char* a : {"--headless", "--script", "-", "--content"}) args.push_back(a);
        args.push_back(contentDir());
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    errPath_ = scratchDir() + "/stderr.txt";
    int toChild[2], fromChild[2];
    // On a failure here or in fork, pid_ stays at or below 0, so started() reports false.
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    pid_ = fork();
    if (pid_ < 0) {
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
        return;
    }
    if (pid_ == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        int err = open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        // The child must drop its copy of toChild[1], or its own standard input would never reach
        // its end. The test spares descriptors 0 to 2 and skips an err of -1.
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1], err})
            if (fd > STDERR_FILENO) close(fd);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held fromChild[1] open, reading the output would never report its end.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    // A game that died must not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
    // A reaped process id may be reused, so it is signalled only while finish() has not collected
    // it.
    if (pid_ > 0 && !finished_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    closeInput();
    if (out_ >= 0) close(out_);
    if (!errPath_.empty()) {
        unlink(errPath_.c_str());
        rmdir(errPath_.substr(0, errPath_.rfind('/')).c_str());
    }
}

void GameProcess::send(const std::string& line) {
    if (in_ < 0) return;
    std::string text = line;
    if (text.empty() || text.back() != '\n') text.push_back('\n');
    size_t done = 0;
    // A pipe may accept only part of the text, so the rest is offered again.
    while (done < text.size()) {
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

std::string GameProcess::readLine(double timeoutSeconds) {
    timedOut_ = false;
    const auto deadline = deadlineAfter(timeoutSeconds);
    while (true) {
        // Buffered lines go out before the deadline is looked at: a chunk "a\nb\n" serves two
        // calls with one read.
        size_t end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            keep(line);
            return line;
        }
        if (out_ < 0) {
            atEnd_ = true;
            return "";
        }
        double left = secondsLeft(deadline);
        if (left <= 0) {
            timedOut_ = true;
            return "";
        }
        pollfd p{out_, POLLIN, 0};
        // Rounding up keeps 0.4 ms from becoming a zero timeout, which would spin.
        int ready = poll(&p, 1, int(left * 1000) + 1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char chunk[65536];
        ssize_t n = read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(out_);
            out_ = -1;
            // With out_ now -1, the next turn of the loop sets atEnd_.
            if (buffer_.empty()) continue;
            // A last line without its line end.
            std::string line;
            line.swap(buffer_);
            keep(line);
            return line;
        }
        buffer_.append(chunk, size_t(n));
    }
}

std::string GameProcess::readLineStartingWith(const std::string& prefix, double timeoutSeconds) {
    const auto deadline = deadlineAfter(timeoutSeconds);
    while (true) {
        double left = secondsLeft(deadline);
        if (left <= 0) {
            timedOut_ = true;
            return "";
        }
        std::string line = readLine(left);
        // An empty line is valid output, so the flags decide, not the text.
        if (timedOut_ || atEnd_) return "";
        if (line.rfind(prefix, 0) == 0) return line;
    }
}

void GameProcess::closeInput() {
    if (in_ >= 0) close(in_);
    in_ = -1;
}

int GameProcess::finish(double timeoutSeconds) {
    if (finished_) return exitCode_;
    closeInput();
    const auto deadline = deadlineAfter(timeoutSeconds);
    // Draining comes before waiting, because a child blocked on a full pipe could not exit.
    while (!atEnd_ && secondsLeft(deadline) > 0) {
        readLine(secondsLeft(deadline));
        if (timedOut_) break;
    }
    if (pid_ <= 0) return -1;
    int status = 0;
    while (true) {
        // WNOHANG lets the loop keep the deadline; an already exited child is still collected when
        // the time is up.
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (secondsLeft(deadline) <= 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            finished_ = true;
            return exitCode_ = -1;
        }
        usleep(2000);
    }
    finished_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
}

std::string GameProcess::errorOutput() const { return readFile(errPath_); }

} // namespace scrubtest
