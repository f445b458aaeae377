#pragma once
// TrueType text, the one thing the scene graph cannot draw or size by itself: a
// label asks for its text's size, the scene renderer for its text's picture (drawn
// white; the renderer tints it with the label's colour), as pictures come from the
// picture decoder. Each build links one implementation: SDL_ttf in a build with the
// desktop backend (engine/backend/sdl/TextTexture.cpp); a build without SDL draws no
// text and labels take an estimated size (engine/backend/headless/NoTextRasterizer.cpp).

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace eng {

class Texture2D;

// The size of the lines of a text in the font file at `fontPath` (a full path) and a
// whole point size; nullopt when the font cannot be opened, for the caller to estimate.
std::optional<Size> measureTextLines(const std::string& fontPath, int pointSize, const std::vector<std::string>& lines);

// The picture of `text` (lines split at '\n') in the content font `fontFile`, drawn
// white; nullptr for an empty text or when no font at all can be opened. Pictures
// are cached by text, font and size and kept at least until the next sweep.
Texture2D* textPicture(const std::string& text, const std::string& fontFile, float pointSize);
// Lets go of the text pictures that were not asked for since the previous sweep.
void sweepTextPictures();

} // namespace eng
