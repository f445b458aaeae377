/*
 * Checks a font file's table directory against the file's real length, without reading the tables
 * themselves. fontFileDamage reads the fixed header, then one record per table, and returns the
 * first problem it finds as a phrase. reportFontFileDamage puts that phrase into a warning, so
 * each text must read on after "is damaged:".
 */
#include "engine/render/FontFile.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <vector>

#include "engine/base/Log.h"

namespace eng {

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

constexpr size_t kOffsetTableSize = 12;
constexpr size_t kTableRecordSize = 16;

} // namespace

std::string fontFileDamage(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "it cannot be read";
    // Opening with ate put the position at the end, so tellg gives the file's size; the seek then
    // returns to the header.
    const auto fileSize = static_cast<unsigned long long>(in.tellg());
    in.seekg(0);
    unsigned char head[kOffsetTableSize];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return "it ends inside its header (" + std::to_string(fileSize) + " bytes)";
    const uint32_t version = bigEndian32(head);
    const bool singleFont = version == 0x00010000u || version == 0x4F54544Fu /* OTTO */ ||
                            version == 0x74727565u /* true */;
    if (!singleFont) return version == 0x74746366u /* ttcf */ ? "" : "it is not a TrueType or OpenType font";
    const unsigned tables = unsigned(head[4]) << 8 | head[5];
    if (tables == 0) return "it lists no tables";
    std::vector<unsigned char> records(size_t(tables) * kTableRecordSize);
    if (!in.read(reinterpret_cast<char*>(records.data()), std::streamsize(records.size())))
        return "it ends inside its table directory (" + std::to_string(fileSize) + " bytes)";
    for (unsigned i = 0; i < tables; ++i) {
        const unsigned char* record = records.data() + size_t(i) * kTableRecordSize;
        // Offset and length are added in 64 bits because a 32-bit sum could wrap: 0xFFFFFFF0 +
        // 0x20 would become 0x10 and pass the check.
        const unsigned long long end = static_cast<unsigned long long>(bigEndian32(record + 8)) + bigEndian32(record + 12);
        if (end > fileSize) {
            std::string tag;
            // Bytes outside printable ASCII become '?', which keeps a garbled tag readable in the
            // log.
            for (int k = 0; k < 4; ++k) tag.push_back(record[k] >= 0x20 && record[k] < 0x7F ? char(record[k]) : '?');
            return "its table \"" + tag + "\" ends at byte " + std::to_string(end) + " of a " +
                   std::to_string(fileSize) + "-byte file (cut short?)";
        }
    }
    return "";
}

void reportFontFileDamage(const std::string& name, const std::string& path) {
    static auto* checked = new std::set<std::string>();
    // The path is remembered before the check, so a file replaced later under the same path is not
    // looked at again.
    if (!checked->insert(path).second) return;
    std::string damage = fontFileDamage(path);
    if (!damage.empty())
        logPrint(LogPriority::Warn, kEngineLogTag, "font \"%s\" is damaged: %s; its text may be drawn in part or not at all",
                 name.c_str(), damage.c_str());
}

} // namespace eng
