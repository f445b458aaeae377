// The log check shared by the corpus run and the libFuzzer programs.

#include <string>

#include "engine/base/Log.h"
#include "tests/fuzz/FuzzTarget.h"

namespace scrubfuzz {

namespace {
// Far more than any line the engine writes about a file; a line this long quotes the file.
constexpr size_t kLongestLogLine = 1000;
} // namespace

void watchTheLog(const char* target) {
    eng::setLogSink([target](eng::LogPriority, const std::string&, const std::string& message) {
        if (message.size() > kLongestLogLine)
            broken(target, "a log line of " + std::to_string(message.size()) + " characters");
        for (char c : message)
            if (static_cast<unsigned char>(c) < 0x20) {
                broken(target, "a log line holds the control byte " + std::to_string(int(c)) + ": " +
                                   message.substr(0, 200));
                break;
            }
    });
}

} // namespace scrubfuzz
