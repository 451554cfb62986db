/*
 * Looks a picture up by its file name as given and, on a miss, reads, decodes and prepares it
 * before storing it. Failures are not stored, so a later request tries the file again.
 * ScopedPixelFormat swaps the format used for later loads, while a texture found in the map keeps
 * the format it was loaded with.
 */
#include "engine/render/TextureCache.h"

#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Renderer.h"

namespace dusk {

TextureCache& TextureCache::getInstance() {
    static Immortal<TextureCache> cache;
    return *cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    Texture* texture = addImageIfPresent(file);
    // A file that exists but does not load gives null too, so its presence is checked before it is
    // called missing.
    if (!texture && !files::exists(files::assetPath(file))) reportMissing("picture", file);
    return texture;
}

Texture* TextureCache::addImageIfPresent(const std::string& file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second.get();

    auto bytes = files::readAsset(file);
    if (!bytes) return nullptr;
    RefPtr<Texture> texture = Texture::fromFileBytes(file, std::move(*bytes), defaultFormat_);
    if (!texture) return nullptr;
    Renderer::instance().prepare(*texture);
    return textures_.emplace(file, std::move(texture)).first->second.get();
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 means that the map holds the only reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

size_t TextureCache::byteSize() const {
    size_t bytes = 0;
    for (const auto& [file, texture] : textures_) bytes += texture->byteSize();
    return bytes;
}

ScopedPixelFormat::ScopedPixelFormat(PixelFormat format)
    : previous_(std::exchange(TextureCache::getInstance().defaultFormat_, format)) {}

ScopedPixelFormat::~ScopedPixelFormat() {
    TextureCache::getInstance().defaultFormat_ = previous_;
}

}  // namespace dusk
