/*
 * Drives the game from a text script, one command per line. run reads a line, ScriptLine strips
 * its comment and splits it into words, and execute looks up the handler, which returns an empty
 * string on success or a description of what is wrong. The game is launched once, by the first
 * command that needs it, and its time moves on only through runFrames. While attached, log
 * messages and scene starts go to the same output as command results, in the order they happen. A
 * malformed line stops the script.
 */
#include "engine/driver/ScriptDriver.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/director/Director.h"
#include "engine/driver/SceneDump.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Narrowing.h"
#include "engine/store/KeyValueStore.h"

namespace eng {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The touch the script moves: one finger.
constexpr int kScriptTouchId = 0;

// A stored value on one output line: line breaks are written as \n and \r.
std::string oneLine(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out.push_back(c);
    }
    return out;
}

} // namespace

// ---- ScriptLine ---------------------------------------------------------------

ScriptLine::ScriptLine(int number, std::string text) : number_(number), text_(std::move(text)) {
    if (!text_.empty() && text_.back() == '\r') text_.pop_back();  // a script saved with CR LF
    body_ = text_;
    // A '#' opens a comment only at the start of the line or after a blank, so "echo a#b # note"
    // leaves "echo a#b". The blanks before the comment go with it; trailing blanks on a line
    // without a comment stay.
    for (size_t i = 0; i < body_.size(); ++i) {
        if (body_[i] == '#' && (i == 0 || isBlank(body_[i - 1]))) {
            size_t end = i;
            while (end > 0 && isBlank(body_[end - 1])) --end;
            body_.erase(end);
            break;
        }
    }
    size_t i = 0;
    while (i < body_.size()) {
        while (i < body_.size() && isBlank(body_[i])) ++i;
        if (i == body_.size()) break;
        size_t start = i;
        while (i < body_.size() && !isBlank(body_[i])) ++i;
        words_.push_back(body_.substr(start, i - start));
        // The index just past each word, kept so that restAfter can return the original text with
        // its inner spacing.
        wordEnds_.push_back(i);
    }
}

// Word 0 is the first word of the line. Exactly one blank after word n is dropped: for "store-set
// k  a b", restAfter(1) gives " a b", with the second blank kept. A missing word or nothing after
// it gives an empty string.
std::string ScriptLine::restAfter(size_t n) const {
    if (n + 1 > wordEnds_.size()) return "";
    size_t at = wordEnds_[n];
    if (at >= body_.size()) return "";
    return body_.substr(at + 1);
}

// ---- ScriptDriver -------------------------------------------------------------

ScriptDriver::ScriptDriver(LineSink out, std::function<void()> launch)
    : out_(std::move(out)), launch_(std::move(launch)) {
    addBuiltins();
}

ScriptDriver::~ScriptDriver() { detachFromEngine(); }

void ScriptDriver::addCommand(const std::string& name, Handler handler, bool launchesApp) {
    // A name that is already registered is replaced, built-ins included. "quit" is the exception,
    // since execute handles it before the lookup.
    commands_[name] = Command{std::move(handler), launchesApp};
}

void ScriptDriver::attachToEngine() {
    attached_ = true;
    // The sink and the scene hook below both capture this, so they have to be removed before the
    // driver is destroyed; the destructor does that.
    setLogSink([this](LogPriority priority, const std::string& tag, const std::string& message) {
        std::string prefix = std::string("log ") + logPriorityLetter(priority) + "/" + tag + ": ";
        // One output line per line of the message, as logcat shows them.
        size_t start = 0;
        // The body runs at least once, so an empty message still gives a line with its prefix. A
        // final line break adds no empty line: "a\n" gives one line, "a\n\nb" three.
        do {
            size_t end = message.find('\n', start);
            if (end == std::string::npos) end = message.size();
            emit(prefix + message.substr(start, end - start));
            start = end + 1;
        } while (start < message.size());
    });
    Director::getInstance()->onSceneStarted = [this](Scene* scene) {
        emit("scene " + scene->getDisplayName());
    };
}

void ScriptDriver::detachFromEngine() {
    // A driver that was never attached must not clear hooks that someone else has set.
    if (!attached_) return;
    attached_ = false;
    setLogSink(writeLogToStderr);
    Director::getInstance()->onSceneStarted = nullptr;
}

void ScriptDriver::emit(const std::string& line) {
    if (out_) out_(line);
}

void ScriptDriver::launch() {
    if (launched_) return;
    // Set before the call, so that a launch function which reaches launch again does not start the
    // game twice.
    launched_ = true;
    if (launch_) launch_();
}

void ScriptDriver::runFrames(unsigned long count) {
    Director* director = Director::getInstance();
    for (unsigned long i = 0; i < count; ++i) {
        // Both conditions are tested before each frame because the previous frame may have changed
        // them. The remaining frames are then dropped without an error.
        if (director->isEndRequested()) return;
        // In the background the platform does not call the frame at all.
        if (!director->isAnimating()) return;
        // A custom step replaces mainLoop entirely, so it has to advance the director itself.
        if (frameStep_)
            frameStep_();
        else
            director->mainLoop(kFrameTime);
    }
}

unsigned long ScriptDriver::framesForSeconds(double seconds) {
    // Written as a negation so that NaN gives 0 frames as well.
    if (!(seconds > 0)) return 0;
    double frames = seconds * 60.0;
    // Beyond the range of the count the conversion is not defined: the count saturates.
    constexpr double kBeyondLargest = double(std::numeric_limits<unsigned long>::max() / 2 + 1) * 2.0;
    // The largest count itself may not be exact as a double. With a 64-bit count, half of it plus
    // one is 2^63, which is exact, and doubling gives 2^64, the first value that no longer fits.
    if (!(frames < kBeyondLargest)) return std::numeric_limits<unsigned long>::max();
    double nearest = std::nearbyint(frames);
    // 4.15 x 60 is 249.00000000000003 in binary: that is 249 frames, not 250.
    if (std::fabs(frames - nearest) <= 1e-9 * std::max(1.0, nearest)) return (unsigned long)nearest;
    // Partial frames round up, so the wait is never shorter than asked: 0.02 s is 1.2 frames and
    // runs 2.
    return (unsigned long)std::ceil(frames);
}

bool ScriptDriver::parseNumber(const std::string& word, double& value) {
    if (word.empty()) return false;
    // Plain decimals only: no hex, no "inf" or "nan".
    for (char c : word)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E'))
            return false;
    char* end = nullptr;
    // Too large a number comes back infinite; too small a one comes back as the
    // nearest tiny value (or 0), which is still the number written.
    double parsed = std::strtod(word.c_str(), &end);
    // The end check refuses words that strtod reads only in part, such as "1.2.3" or "5-3". "1e5"
    // is accepted; "1e999" becomes infinite and is refused. The caller's value is left alone on
    // failure.
    if (end != word.c_str() + word.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

bool ScriptDriver::parseInteger(const std::string& word, long long& value) {
    size_t start = (!word.empty() && (word[0] == '-' || word[0] == '+')) ? 1 : 0;
    // Refuses an empty word and a lone sign, which strtoll would read as 0.
    if (start == word.size()) return false;
    for (size_t i = start; i < word.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    long long parsed = std::strtoll(word.c_str(), nullptr, 10);
    if (errno == ERANGE) return false;
    value = parsed;
    return true;
}

// The built-in commands check their line first and launch the game only for a
// well-formed one, so a malformed first line reports nothing but itself.
void ScriptDriver::addBuiltins() {
    addCommand("frames", [this](const ScriptLine& line) {
        long long n = 0;
        if (line.argCount() != 1) return std::string("expected: frames N");
        // Negative counts must be refused before the cast to unsigned below, where -1 would turn
        // into a huge count.
        if (!parseInteger(line.arg(0), n) || n < 0) return "not a frame count: " + line.arg(0);
        if ((unsigned long long)n > kMaxFramesPerCommand) return "too many frames: " + line.arg(0);
        launch();
        runFrames((unsigned long)n);
        return std::string();
    }, false);
    addCommand("wait", [this](const ScriptLine& line) {
        double seconds = 0;
        if (line.argCount() != 1) return std::string("expected: wait SECONDS");
        if (!parseNumber(line.arg(0), seconds) || seconds < 0) return "not a time in seconds: " + line.arg(0);
        // Compares the unrounded frame count with the same limit that "frames" uses, before
        // anything is launched.
        if (seconds * 60.0 > double(kMaxFramesPerCommand)) return "too long a wait: " + line.arg(0);
        launch();
        runFrames(framesForSeconds(seconds));
        return std::string();
    }, false);

    using Phase = void (EventDispatcher::*)(int, Vec2);
    // The four touch commands differ only in the dispatcher method they call, so one handler body
    // serves them all through a member pointer.
    const std::pair<const char*, Phase> phases[] = {
        {"down", &EventDispatcher::touchBegan},
        {"move", &EventDispatcher::touchMoved},
        {"up", &EventDispatcher::touchEnded},
        {"cancel", &EventDispatcher::touchCancelled},
    };
    for (const auto& [name, phase] : phases) {
        std::string command = name;
        // The handler outlives this loop, so it takes its own copies of the name and the method
        // pointer. The explicit phase = phase is there because C++17 does not let a lambda capture
        // a structured binding by its plain name.
        addCommand(command, [this, command, phase = phase](const ScriptLine& line) {
            double x = 0, y = 0;
            if (line.argCount() != 2) return "expected: " + command + " X Y";
            if (!parseNumber(line.arg(0), x)) return "not a coordinate: " + line.arg(0);
            if (!parseNumber(line.arg(1), y)) return "not a coordinate: " + line.arg(1);
            // No frame runs here: after a "down", callbacks and actions advance only with a
            // following "frames" or "wait". All four commands use the same touch id, so "move" and
            // "up" continue the touch that "down" began.
            launch();
            (Director::getInstance()->getEventDispatcher().*phase)(kScriptTouchId,
                                                                   Vec2(narrowToFloat(x), narrowToFloat(y)));
            return std::string();
        }, false);
    }

    addCommand("key", [this](const ScriptLine& line) {
        long long code = 0;
        if (line.argCount() != 1) return std::string("expected: key CODE");
        // The range is checked while the code is still a long long; after the cast to int an
        // oversized value could pass as some other key.
        if (!parseInteger(line.arg(0), code) || code < INT_MIN || code > INT_MAX)
            return "not a key code: " + line.arg(0);
        launch();
        // Only the release is delivered; there is no matching press.
        Director::getInstance()->getEventDispatcher().keyReleased(static_cast<KeyCode>(int(code)));
        return std::string();
    }, false);

    addCommand("store-set", [](const ScriptLine& line) {
        if (line.argCount() < 1) return std::string("expected: store-set KEY VALUE");
        // The store commands do not launch the game, so a script can prepare values before it
        // starts. The value is the rest of the line, inner blanks included, and "store-set k"
        // stores an empty string.
        store().set(line.arg(0), line.restAfter(1));
        return std::string();
    }, false);
    addCommand("store-get", [this](const ScriptLine& line) {
        if (line.argCount() != 1) return std::string("expected: store-get KEY");
        auto value = store().get(line.arg(0));
        // An empty stored value prints as nothing after the key, which keeps it apart from a key
        // that has no value.
        emit("store-get " + line.arg(0) + " " + (value ? oneLine(*value) : std::string("<unset>")));
        return std::string();
    }, false);

    addCommand("dump", [this](const ScriptLine& line) {
        if (line.argCount() != 0) return std::string("expected: dump");
        // As a first command this starts the game, so the dump shows the state right after launch,
        // before the script has run any frame.
        launch();
        Director* director = Director::getInstance();
        emit("dump " + sceneDumpJson(director->getRunningScene(), director->getTotalFrames(),
                                     director->getTotalTime()));
        return std::string();
    }, false);
    addCommand("shot", [this](const ScriptLine& line) {
        // The path is the rest of the line, so it may contain blanks.
        std::string path = line.restAfter(0);
        if (path.empty()) return std::string("expected: shot PATH");
        launch();
        // Without a drawing hook the line still counts as well formed: a warning is logged and the
        // script goes on.
        if (!shot_)
            logPrint(LogPriority::Warn, kEngineLogTag, "shot %s: drawing is not available in this run",
                     path.c_str());
        else
            shot_(path);
        return std::string();
    }, false);
    addCommand("echo", [this](const ScriptLine& line) {
        std::string text = line.restAfter(0);
        emit(text.empty() ? "echo" : "echo " + text);
        return std::string();
    }, false);
}

void ScriptDriver::reportMalformed(const ScriptLine& line, const std::string& problem) {
    // The line may hold any bytes: control bytes would reach the reader's terminal raw.
    constexpr size_t kWholeLine = std::numeric_limits<size_t>::max();
    std::string message = "error: line " + std::to_string(line.number()) + " \"" +
                          escapedExcerpt(line.text(), kWholeLine) + "\": " + escapedExcerpt(problem, kWholeLine);
    // The message goes to stderr as well as to the script output, so it can be seen even when no
    // output sink is set.
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    emit(message);
}

bool ScriptDriver::gameEnded() {
    // A quit request counts only once this driver has launched the game.
    if (!launched_ || !Director::getInstance()->isEndRequested()) return false;
    logPrint(LogPriority::Info, kEngineLogTag, "the game ended the run");
    return true;
}

ScriptDriver::Outcome ScriptDriver::execute(const ScriptLine& line) {
    if (line.isEmpty()) return Outcome::Continue;
    // Handled here because a handler can only report a problem, not ask for the run to stop.
    if (line.command() == "quit") {
        if (line.argCount() != 0) {
            reportMalformed(line, "expected: quit");
            return Outcome::Malformed;
        }
        return Outcome::Quit;
    }
    auto found = commands_.find(line.command());
    if (found == commands_.end()) {
        reportMalformed(line, "unknown command " + line.command());
        return Outcome::Malformed;
    }
    // Such commands launch the game before their handler checks the line, so even a malformed one
    // starts it. The built-ins register with false and launch from inside their handlers.
    if (found->second.launchesApp) launch();
    // The handler may add commands: keep it alive while it runs.
    Handler handler = found->second.handler;
    std::string problem = handler(line);
    if (!problem.empty()) {
        reportMalformed(line, problem);
        return Outcome::Malformed;
    }
    // Checked after each successful command, so a script whose game has quit stops here and leaves
    // its remaining lines unread.
    return gameEnded() ? Outcome::Quit : Outcome::Continue;
}

int ScriptDriver::run(std::istream& in) {
    std::string text;
    int number = 0;
    int code = 0;
    while (std::getline(in, text)) {
        // Blank and comment lines are counted too, so reported numbers match the script as
        // written.
        ScriptLine line(++number, text);
        Outcome outcome = execute(line);
        // Flushed after each line, so a program that picks its next command from the output does
        // not wait for text still held in a buffer.
        if (flush_) flush_();
        // The result is 2 after a malformed line and 0 when the script ends, quits or the game
        // ends the run.
        if (outcome == Outcome::Malformed) code = 2;
        if (outcome != Outcome::Continue) break;
    }
    if (flush_) flush_();
    return code;
}

} // namespace eng
