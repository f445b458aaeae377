// A build without SDL has no font library: text is not drawn, and labels take the
// size that Label estimates from the number of letters and lines.

#include "engine/render/TextRasterizer.h"

#include "engine/base/Log.h"

namespace eng {

std::optional<Size> measureTextLines(const std::string&, int, const std::vector<std::string>&) {
    static bool reported = false;
    if (!reported)
        logPrint(LogPriority::Info, kEngineLogTag, "this build has no font library: text sizes are estimated");
    reported = true;
    return std::nullopt;
}

Texture2D* textPicture(const std::string&, const std::string&, float) { return nullptr; }

void sweepTextPictures() {}

} // namespace eng
