// Text in the web page: the content pack's TrueType fonts drawn and measured by the
// browser's canvas (the page loads every font file of the pack as a font face,
// named "scrub-" and its file name, before the game starts). Texts are drawn white
// and cached by text, font and point size, as the desktop's are; a font the page
// has not loaded falls back to the browser's sans-serif (logged once).

#include "engine/render/TextRasterizer.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/backend/web/PixelRenderer.h"
#include "engine/base/Log.h"
#include "engine/render/RedBlueSwap.h"

namespace eng {

namespace {

// clang-format off
// Whether there is a page to draw text with (the headless driver under node has none).
EM_JS(int, page_has_canvas, (), { return typeof document !== "undefined" ? 1 : 0; });
// Whether the page has loaded the content font file as a font face.
EM_JS(int, page_font_known, (const char* file), {
    var name = UTF8ToString(file).split("/").pop();
    return (Module.scrubFonts && Module.scrubFonts[name]) ? 1 : 0;
});
// Measures lines in the font: out[0] the widest, out[1] one line's height (ascent and descent).
EM_JS(void, page_measure_text, (const char* file, int size, const char* text, float* out), {
    var name = UTF8ToString(file).split("/").pop();
    var family = (Module.scrubFonts && Module.scrubFonts[name]) ? "\"" + Module.scrubFonts[name] + "\"" : "sans-serif";
    if (!Module.scrubMeasure) Module.scrubMeasure = document.createElement("canvas").getContext("2d");
    var g = Module.scrubMeasure;
    g.font = size + "px " + family;
    var lines = UTF8ToString(text).split("\n"), widest = 0;
    for (var i = 0; i < lines.length; ++i) widest = Math.max(widest, Math.ceil(g.measureText(lines[i]).width));
    var m = g.measureText("Hg");
    var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : size * 0.8;
    var descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : size * 0.2;
    HEAPF32[out >> 2] = widest;
    HEAPF32[(out >> 2) + 1] = Math.ceil(ascent + descent);
});
// Draws the lines white, left-aligned, into a w x h picture; returns malloc'd R, G, B, A bytes.
EM_JS(void*, page_draw_text, (const char* file, int size, const char* text, int w, int h), {
    var name = UTF8ToString(file).split("/").pop();
    var family = (Module.scrubFonts && Module.scrubFonts[name]) ? "\"" + Module.scrubFonts[name] + "\"" : "sans-serif";
    var c = document.createElement("canvas");
    c.width = w; c.height = h;
    var g = c.getContext("2d");
    g.font = size + "px " + family;
    g.fillStyle = "#ffffff";
    g.textBaseline = "alphabetic";
    var m = g.measureText("Hg");
    var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : size * 0.8;
    var descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : size * 0.2;
    var skip = Math.ceil(ascent + descent);
    var lines = UTF8ToString(text).split("\n");
    for (var i = 0; i < lines.length; ++i) g.fillText(lines[i], 0, i * skip + ascent);
    var data = g.getImageData(0, 0, w, h).data;
    var out = _malloc(data.length);
    HEAPU8.set(data, out);
    return out;
});
// clang-format on

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

void reportFallback(const std::string& font) {
    static std::set<std::string> reported;
    if (!reported.insert(font).second) return;
    logPrint(LogPriority::Warn, kEngineLogTag, "text: no font %s on the page; using the browser's sans-serif",
             font.c_str());
}

Size measure(const std::string& font, int size, const std::vector<std::string>& lines) {
    float out[2] = {0, 0};
    page_measure_text(font.c_str(), size, joined(lines).c_str(), out);
    return Size(out[0], out[1] * float(lines.size()));
}

struct Entry {
    Texture2D* texture;
    bool used;
};
std::map<std::tuple<std::string, std::string, int>, Entry>& texts() {
    static auto* cache = new std::map<std::tuple<std::string, std::string, int>, Entry>();
    return *cache;
}

// Without a page, text is not drawn and labels take the size Label estimates, as in
// a build with no font library (engine/backend/headless/NoTextRasterizer.cpp).
bool withoutPage() {
    static const bool none = !page_has_canvas();
    static bool reported = false;
    if (none && !reported)
        logPrint(LogPriority::Info, kEngineLogTag, "this build has no font library: text sizes are estimated");
    reported = reported || none;
    return none;
}

} // namespace

std::optional<Size> measureTextLines(const std::string& fontPath, int pointSize, const std::vector<std::string>& lines) {
    if (withoutPage()) return std::nullopt;
    if (!page_font_known(fontPath.c_str())) reportFallback(fontPath);
    if (lines.empty() || (lines.size() == 1 && lines.front().empty())) return Size();
    return measure(fontPath, std::max(1, pointSize), lines);
}

Texture2D* textPicture(const std::string& text, const std::string& fontFile, float pointSize) {
    if (text.empty() || withoutPage()) return nullptr;
    int size = std::clamp(int(pointSize + 0.5f), 1, 512);
    auto key = std::make_tuple(text, fontFile, size);
    auto it = texts().find(key);
    if (it != texts().end()) {
        it->second.used = true;
        return it->second.texture;
    }
    if (!page_font_known(fontFile.c_str())) reportFallback(fontFile);
    Size box = measure(fontFile, size, splitLines(text));
    int w = std::max(1, int(box.width)), h = std::max(1, int(box.height));
    auto* bytes = static_cast<uint32_t*>(page_draw_text(fontFile.c_str(), size, text.c_str(), w, h));
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0);
    if (bytes) {
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = swapRedBlue(bytes[i]);
        std::free(bytes);
    }
    auto* texture = new PixelTexture("text: " + text, w, h, std::move(pixels));  // the cache's reference
    texts()[key] = Entry{texture, true};
    return texture;
}

void sweepTextPictures() {
    for (auto it = texts().begin(); it != texts().end();) {
        if (!it->second.used) {
            it->second.texture->release();
            it = texts().erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace eng
