/*
 * Formats printf-style messages and passes them with a priority and tag to one replaceable sink,
 * which at first writes to standard error.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/base/StringFormat.h"

namespace eng {

namespace {
LogSink& sink() {
    // Created on first use, so logging also works from the constructors of other static objects.
    static LogSink current = writeLogToStderr;
    return current;
}
} // namespace

char logPriorityLetter(LogPriority priority) {
    switch (priority) {
    case LogPriority::Verbose: return 'V';
    case LogPriority::Debug: return 'D';
    case LogPriority::Info: return 'I';
    case LogPriority::Warn: return 'W';
    case LogPriority::Error: return 'E';
    }
    // Reached only by a number cast to the enum that is none of its values.
    return '?';
}

void logPrint(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string message = formatStringV(format, args);
    va_end(args);
    // An empty sink drops the message. A null tag becomes "", as a std::string must not be built
    // from null.
    if (sink()) sink()(priority, tag ? tag : "", message);
}

void writeLogToStderr(LogPriority priority, const std::string& tag, const std::string& message) {
    std::fprintf(stderr, "%c/%s: %s\n", logPriorityLetter(priority), tag.c_str(), message.c_str());
}

void setLogSink(LogSink newSink) { sink() = std::move(newSink); }

} // namespace eng
