// Bitmap fonts: any .fnt text gives a font or a reason, and text laid out in a font
// that was given has a finite size.

#include <cmath>
#include <string>

#include "engine/scene/BitmapFont.h"
#include "tests/fuzz/FuzzTarget.h"

SCRUB_FUZZ_TARGET(bitmap_font) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto font = eng::BitmapFont::parse(text, "fuzz/font.fnt", &error);
    if (!font) {
        SCRUB_FUZZ_CHECK(!error.empty(), "a refused font says why");
        return;
    }
    // Every character the font knows, twice over and on two lines, through both walks.
    std::string sample;
    for (uint32_t id = 32; id < 127; ++id) sample.push_back(char(id));
    sample = sample + "\n" + sample + sample;
    eng::Size measured = font->measure(sample);
    SCRUB_FUZZ_CHECK(std::isfinite(measured.width) && std::isfinite(measured.height), "a finite size");
    for (const auto& placed : font->layout(sample))
        SCRUB_FUZZ_CHECK(std::isfinite(placed.quad.origin.x) && std::isfinite(placed.quad.origin.y),
                         "a finite glyph place");
}
