#pragma once
// printf into a std::string of any length ("%f" of a huge double has over 300 digits).

#include <cstdarg>
#include <string>

namespace eng {

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same from a va_list, which it leaves untouched (it formats from copies).
std::string formatStringV(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

} // namespace eng
