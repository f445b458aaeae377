#pragma once
// A quick look at a TrueType or OpenType file before the font library opens it. The
// library reads glyphs only when it draws them, so a file cut short opens fine and
// then draws nothing, silently; its table directory says how long it should be.

#include <string>

namespace eng {

// What is wrong with the font file's table directory, or "" when every table it lists
// lies within the file (and for files that are no single font, such as collections).
std::string fontFileDamage(const std::string& path);

// Logs fontFileDamage once per path, naming the content file `name`.
void reportFontFileDamage(const std::string& name, const std::string& path);

} // namespace eng
