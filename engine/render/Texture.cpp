/*
 * Keeps one texture per file name, made from the size in the picture's header; no pixels are
 * decoded here. A first request resolves the path, reads the header and stores the result under
 * the name exactly as given, so two spellings of one path make two textures. Failures are stored
 * as well: a name that gave a placeholder keeps giving it until removeAllTextures. With decoder
 * keeping on, the decoder that read the header may stay with its texture, which is then also
 * queued for takeAddedUndecoded.
 */
#include "engine/render/Texture.h"

#include <utility>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureDecoder.h"

namespace eng {

namespace {
// Counts from 1, so 0 never belongs to a texture made here.
uint64_t nextSerial() {
    static uint64_t serial = 0;  // main thread only, as every texture is
    return ++serial;
}
} // namespace

Texture2D::Texture2D(std::string fileName, std::string path, int width, int height, bool placeholder)
    : fileName_(std::move(fileName)), path_(std::move(path)), width_(width), height_(height),
      placeholder_(placeholder), serial_(nextSerial()) {}

// Defined here, where PictureDecoder is a complete type: the header only declares it, and
// destroying `opened_` needs the full class.
Texture2D::~Texture2D() = default;

std::unique_ptr<PictureDecoder> Texture2D::takeOpenedDecoder() { return std::move(opened_); }

void Texture2D::keepOpenedDecoder(std::unique_ptr<PictureDecoder> decoder) { opened_ = std::move(decoder); }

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
    std::unique_ptr<PictureDecoder> opened;
    if (!path.empty() && keepDecoders_) {
        // The header read by the decoder that will decode the pixels.
        opened = std::make_unique<PictureDecoder>(path, PictureDecoder::Reading::WholeIfSmall);
        if (opened->isOpen()) size = Size(float(opened->width()), float(opened->height()));
        else files.reportUndecodable(fileName, opened->error());
    } else if (!path.empty()) {
        std::string why;
        size = readImageSize(path, &why);
        if (!size) files.reportUndecodable(fileName, why);
    } else if (!fileName.empty()) {
        // An empty name also ends as a placeholder, but without a report.
        files.reportMissing(fileName, "picture");
    }
    // `size` is set only when the header was read, so it alone decides between a real texture and
    // a 64 x 64 placeholder with an empty path.
    Texture2D* texture = size ? new Texture2D(fileName, path, int(size->width), int(size->height), false)
                              : new Texture2D(fileName, "", kPlaceholderSize, kPlaceholderSize, true);
    // Only a decoder holding no open file is kept (a texture may wait long to be drawn).
    if (size && opened && opened->holdsWholeFile()) {
        texture->keepOpenedDecoder(std::move(opened));
        // The queue holds plain pointers beside the map's own, so removeAllTextures has to empty
        // it too.
        addedUndecoded_.push_back(texture);
    }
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

// Leaves the queue empty, so each addition is handed out once.
std::vector<Texture2D*> TextureCache::takeAddedUndecoded() { return std::exchange(addedUndecoded_, {}); }

void TextureCache::removeAllTextures() {
    addedUndecoded_.clear();
    for (auto& [name, texture] : textures_) texture->release();
    textures_.clear();
}

std::optional<Size> readImageSize(const std::string& path, std::string* why) {
    // The decoder's own header reading, so the size laid out is the size decoded.
    PictureDecoder header(path, PictureDecoder::Reading::AsNeeded);
    if (!header.isOpen()) {
        if (why) *why = header.error();
        return std::nullopt;
    }
    return Size(float(header.width()), float(header.height()));
}

} // namespace eng
