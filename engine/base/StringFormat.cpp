/*
 * Formats printf-style text into strings of whatever length is needed, and renders raw bytes as
 * short printable excerpts for messages.
 */
#include "engine/base/StringFormat.h"

#include <cstdio>
#include <vector>

namespace eng {

std::string formatStringV(const char* format, va_list args) {
    // A va_list can be walked only once, so the measuring pass and the writing pass each use their
    // own copy.
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    // Covers both an empty result and a negative return for a formatting error; each gives "".
    if (length <= 0) return {};
    // vsnprintf's length leaves out the terminating zero, which it still writes: "42" needs 3
    // chars, and 2 go into the string.
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    va_list write;
    va_copy(write, args);
    std::vsnprintf(buffer.data(), buffer.size(), format, write);
    va_end(write);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatStringV(format, args);
    va_end(args);
    return text;
}

std::string escapedExcerpt(std::string_view bytes, size_t limit) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The limit counts input bytes, so the output can be up to four times as long, plus the dots.
    size_t shown = bytes.size() < limit ? bytes.size() : limit;
    out.reserve(shown + 8);
    for (size_t i = 0; i < shown; ++i) {
        auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\\' || byte == '"') {
            out.push_back('\\');
            out.push_back(static_cast<char>(byte));
        } else if (byte < 0x20 || byte >= 0x7F) {
            out += "\\x";
            // High four bits first, then the low four: a newline, 0x0A, becomes \x0A.
            out.push_back(kDigits[byte >> 4]);
            out.push_back(kDigits[byte & 0x0F]);
        } else {
            out.push_back(static_cast<char>(byte));
        }
    }
    if (shown < bytes.size()) out += "...";
    return out;
}

} // namespace eng
