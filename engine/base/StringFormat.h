#pragma once
// printf into a std::string of any length ("%f" of a huge double has over 300 digits).

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same from a va_list, which it leaves untouched (it formats from copies).
std::string formatStringV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// Bytes of unknown origin made safe for one log line: control bytes, bytes of 0x7F
// and above, '\\' and '"' are written as \xNN (or \\ and \"), and at most `limit`
// bytes of the input are shown, followed by "..." when there is more.
std::string escapedExcerpt(std::string_view bytes, size_t limit = 64);

} // namespace eng
