#pragma once
// Pictures by file name. The engine itself only needs a picture's size; the
// renderer in use decodes the pixels when it first draws the picture and keeps
// them in the texture's backend slot.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace eng {

class PictureDecoder;

class Texture2D : public Ref {
public:
    // What a renderer attaches to a texture (decoded pixels, a GPU texture).
    struct BackendData {
        virtual ~BackendData() = default;
    };

    Texture2D(std::string fileName, std::string path, int width, int height, bool placeholder);
    ~Texture2D() override;

    const std::string& getFileName() const { return fileName_; }
    // Full path of the file; "" for a placeholder.
    const std::string& getPath() const { return path_; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(float(width_), float(height_)); }
    bool isPlaceholder() const { return placeholder_; }
    // Different for every texture ever made, so a texture made where a freed one
    // lived is still told apart from it.
    uint64_t getSerial() const { return serial_; }

    BackendData* getBackendData() const { return backend_.get(); }
    void setBackendData(std::unique_ptr<BackendData> data) { backend_ = std::move(data); }

    // The decoder that read the picture's size, with the whole file in memory,
    // kept for the renderer that decodes the pixels (so the file is opened and its
    // header read once); nullptr when none was kept or it was taken already.
    std::unique_ptr<PictureDecoder> takeOpenedDecoder();
    const PictureDecoder* openedDecoder() const { return opened_.get(); }
    void keepOpenedDecoder(std::unique_ptr<PictureDecoder> decoder);

private:
    std::string fileName_, path_;
    int width_, height_;
    bool placeholder_;
    uint64_t serial_;
    std::unique_ptr<BackendData> backend_;
    std::unique_ptr<PictureDecoder> opened_;
};

// Size of the stand-in picture for a missing or undecodable file.
inline constexpr int kPlaceholderSize = 64;

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a content picture; a placeholder (logged once) when the file is
    // missing, not a PNG or JPEG, or too large. Never nullptr. The cache keeps it.
    Texture2D* addImage(const std::string& fileName);
    Texture2D* getTextureForKey(const std::string& fileName) const;
    void removeAllTextures();
    // Every texture held now, by file name (for tools that look at what a scene loaded).
    std::vector<Texture2D*> allTextures() const;
    // Whether each new texture keeps the decoder that read its size, for the
    // renderer that will decode its pixels (Texture2D::takeOpenedDecoder). A
    // renderer that draws pictures turns it on; a run that never decodes (headless)
    // leaves it off and keeps no file in memory.
    void setKeepOpenedDecoders(bool keep) { keepDecoders_ = keep; }
    // The pictures added since the last call that kept their decoder (their
    // pixels not decoded yet), in the order they were added: for a renderer that
    // decodes pictures ahead, in frames with time to spare, before they are drawn.
    std::vector<Texture2D*> takeAddedUndecoded();

private:
    ~TextureCache();
    std::map<std::string, Texture2D*> textures_;
    std::vector<Texture2D*> addedUndecoded_;
    bool keepDecoders_ = false;
};

// Reads the pixel size from a PNG or JPEG file header without decoding the picture;
// nullopt (and in `why` the reason) when the file cannot be read, is no such picture
// or is too large to take.
std::optional<Size> readImageSize(const std::string& path, std::string* why = nullptr);

} // namespace eng
