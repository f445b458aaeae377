#include "engine/render/Texture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
uint64_t nextSerial() {
    static uint64_t serial = 0;  // main thread only, as every texture is
    return ++serial;
}
} // namespace

Texture2D::Texture2D(std::string fileName, std::string path, int width, int height, bool placeholder)
    : fileName_(std::move(fileName)), path_(std::move(path)), width_(width), height_(height),
      placeholder_(placeholder), serial_(nextSerial()) {}

TextureCache& TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();  // lives to the end of the process
    return *instance;
}

TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it != textures_.end()) return it->second;

    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(fileName);
    std::optional<Size> size;
    if (!path.empty()) {
        size = readImageSize(path);
        if (!size) files.reportMissing(fileName, "undecodable picture");
    } else if (!fileName.empty()) {
        files.reportMissing(fileName, "picture");
    }
    Texture2D* texture = size ? new Texture2D(fileName, path, int(size->width), int(size->height), false)
                              : new Texture2D(fileName, "", kPlaceholderSize, kPlaceholderSize, true);
    textures_[fileName] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& fileName) const {
    auto it = textures_.find(fileName);
    return it == textures_.end() ? nullptr : it->second;
}

std::vector<Texture2D*> TextureCache::allTextures() const {
    std::vector<Texture2D*> all;
    all.reserve(textures_.size());
    for (const auto& [name, texture] : textures_) all.push_back(texture);
    return all;
}

void TextureCache::removeAllTextures() {
    for (auto& [name, texture] : textures_) texture->release();
    textures_.clear();
}

namespace {

uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
unsigned bigEndian16(const unsigned char* p) { return unsigned(p[0]) << 8 | unsigned(p[1]); }

std::optional<Size> pngSize(const std::vector<unsigned char>& head) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (head.size() < 24 || std::memcmp(head.data(), signature, 8) != 0) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    uint32_t w = bigEndian32(head.data() + 16), h = bigEndian32(head.data() + 20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return std::nullopt;
    return Size(float(w), float(h));
}

std::optional<Size> jpegSize(std::ifstream& in) {
    unsigned char b[2];
    if (!in.read(reinterpret_cast<char*>(b), 2) || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    for (int guard = 0; guard < 10000; ++guard) {
        int c;
        do c = in.get(); while (c != EOF && c != 0xFF);
        do c = in.get(); while (c == 0xFF);
        if (c == EOF) return std::nullopt;
        unsigned marker = unsigned(c);
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;
        unsigned char lengthBytes[2];
        if (!in.read(reinterpret_cast<char*>(lengthBytes), 2)) return std::nullopt;
        unsigned length = bigEndian16(lengthBytes);
        if (length < 2) return std::nullopt;
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            unsigned char sof[5];
            if (!in.read(reinterpret_cast<char*>(sof), 5)) return std::nullopt;
            unsigned h = bigEndian16(sof + 1), w = bigEndian16(sof + 3);
            if (w == 0 || h == 0) return std::nullopt;
            return Size(float(w), float(h));
        }
        in.seekg(length - 2, std::ios::cur);
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<Size> readImageSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    head.resize(size_t(in.gcount()));
    if (auto size = pngSize(head)) return size;
    in.clear();
    in.seekg(0);
    return jpegSize(in);
}

} // namespace eng
