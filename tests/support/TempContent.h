#pragma once
// A throw-away content folder for one test, and a log catcher.
//
//   TempContent content;                 // the content root points here until it goes
//   content.writePng("btn.png", 100, 50);
//   content.write("fire.plist", "<plist>...</plist>");
//   LogCatcher logs;                     // every log line from now on, until it goes
//   EXPECT_EQ(logs.count("fire.plist"), 1);

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace scrubtest {

class TempContent {
public:
    TempContent() {
        std::string pattern = (std::filesystem::temp_directory_path() / "scrub-content-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root_ = pattern;
        previous_ = eng::FileUtils::getInstance().getContentRoot();
        eng::FileUtils::getInstance().setContentRoot(root_);
    }
    ~TempContent() {
        eng::FileUtils::getInstance().setContentRoot(previous_);
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::string& root() const { return root_; }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path path = std::filesystem::path(root_) / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // A PNG whose header gives the size (as the decoder's header reading checks it)
    // followed by the start of an empty pixel chunk: enough for layout, not to decode.
    void writePng(const std::string& name, unsigned width, unsigned height) const {
        std::string bytes = "\x89PNG\r\n\x1A\n";
        std::string header = "IHDR";
        for (unsigned value : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) header.push_back(char((value >> shift) & 0xFF));
        header += std::string("\x08\x06\0\0\0", 5);
        appendChunk(bytes, header);
        appendChunk(bytes, "IDAT");
        write(name, bytes);
    }

    void copyFrom(const std::string& sourcePath, const std::string& name) const {
        std::filesystem::copy_file(sourcePath, std::filesystem::path(root_) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    // Length, type and data, and the CRC-32 of type and data.
    static void appendChunk(std::string& out, const std::string& typeAndData) {
        const size_t length = typeAndData.size() - 4;
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((length >> shift) & 0xFF));
        out += typeAndData;
        uint32_t crc = 0xFFFFFFFFu;
        for (unsigned char byte : typeAndData) {
            crc ^= byte;
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        crc ^= 0xFFFFFFFFu;
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((crc >> shift) & 0xFF));
    }

    std::string root_;
    std::string previous_;
};

class LogCatcher {
public:
    struct Line {
        eng::LogPriority priority;
        std::string tag;
        std::string message;
    };

    LogCatcher() {
        eng::setLogSink([this](eng::LogPriority p, const std::string& tag, const std::string& message) {
            lines_.push_back({p, tag, message});
        });
    }
    ~LogCatcher() { eng::setLogSink(eng::writeLogToStderr); }
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Lines whose message contains `part` (all lines for "").
    int count(const std::string& part = "") const {
        int n = 0;
        for (const Line& line : lines_)
            if (line.message.find(part) != std::string::npos) ++n;
        return n;
    }
    std::string all() const {
        std::string text;
        for (const Line& line : lines_) text += line.tag + ": " + line.message + "\n";
        return text;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

} // namespace scrubtest
