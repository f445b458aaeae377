#pragma once
// Runs the game without a window from a script, one line at a time, so that a
// test or another program can drive it through a pipe: each line is carried
// out as soon as it is read and the output is flushed after it, so the reader
// can look at the last dump before it sends the next touch.
//
// Time is virtual: exactly 60 frames per second, nothing depends on the clock.
// The game is launched (the `launch` callback) at the first command that
// advances time, sends input or looks at the screen; commands before that
// (store-set, for instance) act before launch.
//
// Script lines: `#` at the start of a word begins a comment, blank lines are
// ignored. Built-in commands:
//   frames N            run N frames
//   wait S              run ceil(S x 60) frames (0.5 is exactly 30)
//   down|move|up|cancel X Y
//                       touch 0 at (X, Y) in scene coordinates, delivered at once
//   key CODE            release of a key (6 is back)
//   store-set KEY VALUE store a raw string (VALUE: the rest of the line after one blank)
//   store-get KEY       prints "store-get KEY VALUE" or "store-get KEY <unset>"
//   dump                prints "dump {...}" (see SceneDump.h)
//   shot PATH           writes the current frame as a PNG through the shot hook
//   echo TEXT           prints "echo TEXT"
//   quit                ends the run (so does the end of the input)
// Other commands are added with addCommand. A malformed line (unknown command,
// wrong number of arguments, a number that is not one) stops the run with a
// message naming the line, on standard error and in the output; run() then
// returns 2.
//
// Output lines besides the commands' own: "log P/TAG: MESSAGE" for each
// platform log line (one per line of the message), "scene NAME" when a scene
// starts running, and whatever the wiring passes to emit().

#include <functional>
#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// One script line split into words.
class ScriptLine {
public:
    ScriptLine(int number, std::string text);

    int number() const { return number_; }
    // The line as it was read (without its line end).
    const std::string& text() const { return text_; }
    bool isEmpty() const { return words_.empty(); }
    const std::string& command() const { return words_.front(); }
    // The words after the command.
    size_t argCount() const { return words_.empty() ? 0 : words_.size() - 1; }
    const std::string& arg(size_t i) const { return words_.at(i + 1); }
    // The raw text after the first `n` argument words and the one blank after
    // them ("" when the line ends there); for free text such as a stored value.
    std::string restAfter(size_t n) const;

private:
    int number_;
    std::string text_;
    std::string body_;  // the text without its comment
    std::vector<std::string> words_;
    std::vector<size_t> wordEnds_;  // offset in body_ just past each word
};

class ScriptDriver {
public:
    using LineSink = std::function<void(const std::string& line)>;
    // Carries out a line; returns "" when done, else what is wrong with the line.
    using Handler = std::function<std::string(const ScriptLine& line)>;
    // Writes the current frame to a PNG file; false when it could not (the hook logs why).
    using ShotHook = std::function<bool(const std::string& path)>;

    static constexpr float kFrameTime = 1.0f / 60;
    // The most frames one command may ask for (about 19 days of game time).
    static constexpr unsigned long kMaxFramesPerCommand = 100000000;

    // `out` receives every output line (without line end); `launch` starts the game.
    ScriptDriver(LineSink out, std::function<void()> launch);
    ~ScriptDriver();
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;

    // Called after each command so that the reader at the other end sees its output.
    void setFlush(std::function<void()> flush) { flush_ = std::move(flush); }
    void setShotHook(ShotHook hook) { shot_ = std::move(hook); }
    // Runs one frame of `frames` and `wait` in place of the director's own step at
    // kFrameTime (a benchmark steps, draws and times each one). Empty: the plain step.
    void setFrameStep(std::function<void()> step) { frameStep_ = std::move(step); }
    // Adds (or replaces) a command. With launchesApp the game is launched before it runs.
    void addCommand(const std::string& name, Handler handler, bool launchesApp);

    // Sends the platform log and scene starts to the output; detach gives the log
    // back to standard error. The destructor detaches.
    void attachToEngine();
    void detachFromEngine();

    // One output line.
    void emit(const std::string& line);

    // Reads and carries out lines until the end of the input, quit, a malformed
    // line or the game ending itself. Returns 0, or 2 after a malformed line.
    int run(std::istream& in);

    enum class Outcome { Continue, Quit, Malformed };
    Outcome execute(const ScriptLine& line);

    void launch();
    bool isLaunched() const { return launched_; }
    void runFrames(unsigned long count);

    // ceil(seconds x 60), robust against rounding (4.15 s is 249 frames, not 250).
    static unsigned long framesForSeconds(double seconds);
    // Strict number words: the whole word must be a finite decimal number / an integer.
    static bool parseNumber(const std::string& word, double& value);
    static bool parseInteger(const std::string& word, long long& value);

private:
    struct Command {
        Handler handler;
        bool launchesApp;
    };
    void addBuiltins();
    void reportMalformed(const ScriptLine& line, const std::string& problem);
    bool gameEnded();

    LineSink out_;
    std::function<void()> launch_;
    std::function<void()> flush_;
    ShotHook shot_;
    std::function<void()> frameStep_;
    std::unordered_map<std::string, Command> commands_;
    bool launched_ = false;
    bool attached_ = false;
};

} // namespace eng
