#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace dusk {

/// The textures loaded from picture files, by file name, so that each file is loaded once.
class TextureCache {
public:
    static TextureCache& getInstance();

    /// The texture of an asset, or of the file at an absolute path.
    /// Null when the file is missing, which is reported, or is no picture, which is logged.
    Texture* addImage(const std::string& file);
    /// The same, but a missing file is not worth a word.
    Texture* addImageIfPresent(const std::string& file);

    /// Lets go of every texture that nothing else holds.
    void removeUnusedTextures();
    /// Forgets a file, so that it is read afresh next time. Whoever holds its texture keeps it.
    void removeTexture(const std::string& file) { textures_.erase(file); }
    void removeAllTextures() { textures_.clear(); }

    size_t size() const { return textures_.size(); }
    size_t byteSize() const;

    /// The format of the textures that are loaded from now on. `ScopedPixelFormat` sets it.
    PixelFormat getDefaultPixelFormat() const { return defaultFormat_; }

private:
    friend class ScopedPixelFormat;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    PixelFormat defaultFormat_ = PixelFormat::rgba8888;
};

/// Textures that are loaded while this exists get its pixel format.
class ScopedPixelFormat {
public:
    explicit ScopedPixelFormat(PixelFormat format);
    ~ScopedPixelFormat();
    ScopedPixelFormat(const ScopedPixelFormat&) = delete;
    ScopedPixelFormat& operator=(const ScopedPixelFormat&) = delete;

private:
    PixelFormat previous_;
};

}  // namespace dusk
