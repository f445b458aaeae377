#pragma once
// The platform log: a priority, a tag and a printf-style message.

#include <functional>
#include <string>

namespace eng {

// Priorities as the Android log numbers them.
enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// One letter per priority as logcat prints it: V, D, I, W, E.
char logPriorityLetter(LogPriority priority);

void logPrint(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Where log lines go. The default is writeLogToStderr.
using LogSink = std::function<void(LogPriority, const std::string& tag, const std::string& message)>;
void setLogSink(LogSink sink);
// Writes "P/TAG: MESSAGE" and a line end to standard error.
void writeLogToStderr(LogPriority priority, const std::string& tag, const std::string& message);

// Engine messages (missing files, malformed descriptions) use this tag.
inline constexpr const char* kEngineLogTag = "engine";

} // namespace eng
