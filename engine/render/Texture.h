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

class Texture2D : public Ref {
public:
    // What a renderer attaches to a texture (decoded pixels, a GPU texture).
    struct BackendData {
        virtual ~BackendData() = default;
    };

    Texture2D(std::string fileName, std::string path, int width, int height, bool placeholder);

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

private:
    std::string fileName_, path_;
    int width_, height_;
    bool placeholder_;
    uint64_t serial_;
    std::unique_ptr<BackendData> backend_;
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

private:
    ~TextureCache();
    std::map<std::string, Texture2D*> textures_;
};

// Reads the pixel size from a PNG or JPEG file header without decoding the picture;
// nullopt (and in `why` the reason) when the file cannot be read, is no such picture
// or is too large to take.
std::optional<Size> readImageSize(const std::string& path, std::string* why = nullptr);

} // namespace eng
