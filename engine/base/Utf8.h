#pragma once
// UTF-8 as the engine reads and writes it: shortest forms only, no surrogates,
// nothing above U+10FFFF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The length of the well-formed sequence at text[i] (1 for ASCII), its code point
// in `code`; 0 when the bytes there are not one.
size_t readUtf8(const std::string& text, size_t i, uint32_t& code);

// The code points of UTF-8 text; a malformed byte counts as U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

// Appends a code point (at most U+10FFFF) in UTF-8.
void appendUtf8(std::string& out, uint32_t code);

} // namespace eng
