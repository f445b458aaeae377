/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 steps through text with readUtf8, which
 * does the checking; appendUtf8 goes the other way and relies on its caller to pass a valid code
 * point.
 */
#include "engine/base/Utf8.h"

namespace eng {

size_t readUtf8(const std::string& text, size_t i, uint32_t& code) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    size_t length;
    uint32_t value, minimum;
    // The lead byte sets the length and the smallest value that needs it. 0xC0 and 0xC1 could
    // start only overlong forms, and 0xF5 and up only values above U+10FFFF, so they are refused.
    if (lead < 0x80) length = 1, value = lead, minimum = 0;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2, value = lead & 0x1F, minimum = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, value = lead & 0x0F, minimum = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, value = lead & 0x07, minimum = 0x10000;
    else return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts at 0x2, becomes 0x82 and then
        // 0x20AC.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms and UTF-16 surrogates are not characters.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    code = value;
    return length;
}

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        size_t length = readUtf8(text, i, code);
        out.push_back(length ? code : 0xFFFD);
        // Skips a single byte after a failure, so that a valid character right behind is still
        // found. A cut-off E2 82 therefore gives two U+FFFD.
        i += length ? length : 1;
    }
    return out;
}

void appendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // The reverse of the decoding: 0x20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

} // namespace eng
