#pragma once
// Pictures made in memory rather than read from a file, and the one kind the
// game needs: a line (or lines, split at '\n') of TrueType text drawn white,
// which a label tints with its colour when it is drawn. This is the SDL_ttf side of
// engine/render/TextRasterizer.h, which also measures labels. Texts are cached by
// text, font and point size; a font missing from the content folder falls back
// to a system font (logged once), so the text is still seen.

#include <map>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// A texture whose pixels are already in memory (32-bit with alpha). Renderers
// upload them when they first draw it.
class SurfaceTexture : public Texture2D {
public:
    // Takes the surface over; nullptr gives an empty 1 x 1 picture.
    SurfaceTexture(std::string name, SDL_Surface* surface);
    SDL_Surface* getSurface() const { return surface_; }

protected:
    ~SurfaceTexture() override;

private:
    SDL_Surface* surface_;
};

class TextTextureCache {
public:
    static TextTextureCache& getInstance();

    // The white text, or nullptr for an empty text or when no font at all can be
    // opened. The cache keeps the texture at least until the next sweep.
    Texture2D* get(const std::string& text, const std::string& fontFile, float pointSize);
    // Lets go of texts that were not asked for since the previous sweep.
    void sweep();
    // Lets go of every text and closes the fonts.
    void clear();
    size_t size() const { return texts_.size(); }

    // The font file at a point size (opened once); nullptr when neither it nor a
    // fallback can be opened.
    TTF_Font* font(const std::string& fontFile, int pointSize);

private:
    struct Entry {
        Texture2D* texture;
        bool used;
    };
    std::map<std::tuple<std::string, std::string, int>, Entry> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

} // namespace eng
