/*
 * Turns text into white textures through SDL_ttf and measures lines for labels. A drawn text goes
 * from an opened font to a surface to a texture that owns its pixels, and is kept with a flag that
 * get() sets and sweep() clears. Drawing and measuring hold separate sets of open fonts: the
 * cache's fall back to system fonts and are closed by clear(), while the measuring ones do
 * neither.
 */
#include "engine/backend/sdl/TextTexture.h"
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/FontFile.h"

namespace eng {

namespace {

// These two run while the base class is being built, before surface_ is set, so they work on the
// constructor's parameter.
int surfaceWidth(SDL_Surface* s) { return s ? s->w : 1; }
int surfaceHeight(SDL_Surface* s) { return s ? s->h : 1; }

// Fonts tried, in order, when the one asked for cannot be opened.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf",
};

} // namespace

SurfaceTexture::SurfaceTexture(std::string name, SDL_Surface* surface)
    : Texture2D(name, "", surfaceWidth(surface), surfaceHeight(surface), false), surface_(surface) {}

SurfaceTexture::~SurfaceTexture() {
    // Whatever a renderer made of the pixels goes first.
    setBackendData(nullptr);
    if (surface_) SDL_FreeSurface(surface_);
}

TextTextureCache& TextTextureCache::getInstance() {
    static TextTextureCache* instance = new TextTextureCache();  // lives to the end of the process
    return *instance;
}

// The outcome is remembered under the name and the clamped size, failures included, so a font that
// could not be opened is not tried or logged again until clear(). Sizes 512 and 600 share one
// entry.
TTF_Font* TextTextureCache::font(const std::string& fontFile, int pointSize) {
    if (pointSize < 1) pointSize = 1;
    if (pointSize > 512) pointSize = 512;
    auto key = std::make_pair(fontFile, pointSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;

    if (!TTF_WasInit() && TTF_Init() != 0) {
        logPrint(LogPriority::Error, kEngineLogTag, "text: cannot start the font library: %s", TTF_GetError());
        fonts_[key] = nullptr;
        return nullptr;
    }
    TTF_Font* opened = nullptr;
    std::string path = FileUtils::getInstance().fullPathForFilename(fontFile);
    if (!path.empty()) {
        reportFontFileDamage(fontFile, path);
        opened = TTF_OpenFont(path.c_str(), pointSize);
        if (!opened)
            logPrint(LogPriority::Warn, kEngineLogTag, "text: cannot open the font %s: %s", fontFile.c_str(),
                     TTF_GetError());
    } else {
        FileUtils::getInstance().reportMissing(fontFile, "font");
    }
    // Does nothing when the font asked for is already open. A fallback is stored under the name
    // that was asked for, so two missing fonts each hold their own handle to the same system font.
    for (const char* fallback : kFallbackFonts) {
        if (opened) break;
        opened = TTF_OpenFont(fallback, pointSize);
    }
    if (!opened)
        logPrint(LogPriority::Error, kEngineLogTag, "text: no font can be opened for %s; its text is not drawn",
                 fontFile.c_str());
    fonts_[key] = opened;
    return opened;
}

Texture2D* TextTextureCache::get(const std::string& text, const std::string& fontFile, float pointSize) {
    // Written as a negated comparison so that a NaN size is refused too; `pointSize <= 0` would
    // let it through to the rounding.
    if (text.empty() || !(pointSize > 0)) return nullptr;
    // Sizes are rounded before the lookup, so 23.6 and 24.4 share the picture made at 24. A size
    // of 0.3 becomes 0 here, which font() raises to 1.
    int size = int(std::lround(pointSize));
    auto key = std::make_tuple(text, fontFile, size);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.used = true;
        return it->second.texture;
    }
    TTF_Font* f = font(fontFile, size);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // Wrapping width 0: lines break only at '\n'.
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, 0);
    if (!drawn) {
        logPrint(LogPriority::Warn, kEngineLogTag, "text: cannot draw \"%s\": %s", text.c_str(), TTF_GetError());
        return nullptr;
    }
    // Brings the pixels to the ARGB8888 layout. The first surface is freed before the result is
    // tested, so a failed conversion leaks nothing.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!pixels) return nullptr;
    // The texture takes over `pixels`. The cache calls release() on it once, when sweep() or
    // clear() drops the entry; callers are handed the bare pointer.
    auto* texture = new SurfaceTexture("text:" + text, pixels);
    texts_[key] = Entry{texture, true};
    return texture;
}

// A text asked for before one sweep survives it with its flag cleared; if nobody asks again, the
// next sweep releases it. erase() returns the following entry, so the iterator is advanced by hand
// only for entries that stay.
void TextTextureCache::sweep() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->second.used) {
            it->second.texture->release();
            it = texts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void TextTextureCache::clear() {
    for (auto& [key, entry] : texts_) entry.texture->release();
    texts_.clear();
    // Fonts can be closed only while the font library is running. If it has already shut down, the
    // handles are just forgotten.
    if (TTF_WasInit())
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
    fonts_.clear();
}

namespace {

// Fonts opened for measuring labels, by path and size; they stay open for the life
// of the process. A failure is remembered, so it is said once.
TTF_Font* openMeasuringFont(const std::string& path, int pointSize) {
    // Separate from the cache's fonts_, so clear() does not close a font that is still used for
    // measuring.
    static auto* fonts = new std::map<std::pair<std::string, int>, TTF_Font*>();
    auto key = std::make_pair(path, pointSize);
    auto it = fonts->find(key);
    if (it != fonts->end()) return it->second;
    static bool ready = false, reported = false;
    if (!ready) {
        // The library may already have been started by the drawing side. If starting fails,
        // nothing goes into the map, so the next call tries again, and `reported` keeps the
        // warning to one.
        ready = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ready) {
            if (!reported)
                logPrint(LogPriority::Warn, kEngineLogTag, "the font library did not start (%s); text sizes are estimated",
                         TTF_GetError());
            reported = true;
            return nullptr;
        }
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (!font)
        logPrint(LogPriority::Warn, kEngineLogTag, "font \"%s\" could not be opened (%s); text sizes are estimated",
                 path.c_str(), TTF_GetError());
    (*fonts)[key] = font;
    return font;
}

} // namespace

// The path goes to SDL_ttf as it is, without a lookup in the content folder and without fallback
// fonts. No value means that the font could not be opened, which differs from the zero size given
// for no text.
std::optional<Size> measureTextLines(const std::string& fontPath, int pointSize, const std::vector<std::string>& lines) {
    TTF_Font* font = openMeasuringFont(fontPath, pointSize);
    if (!font) return std::nullopt;
    if (lines.empty() || (lines.size() == 1 && lines.front().empty())) return Size();
    int widest = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    }
    // The last line takes the font's height and each line before it the line skip: with a height
    // of 30 and a skip of 32, three lines give 30 + 2 * 32 = 94. Empty lines among others count
    // here too. The list is not empty at this point, so size() - 1 cannot wrap.
    int height = TTF_FontHeight(font) + int(lines.size() - 1) * TTF_FontLineSkip(font);
    return Size(float(widest), float(height));
}

Texture2D* textPicture(const std::string& text, const std::string& fontFile, float pointSize) {
    return TextTextureCache::getInstance().get(text, fontFile, pointSize);
}

void sweepTextPictures() { TextTextureCache::getInstance().sweep(); }

} // namespace eng
