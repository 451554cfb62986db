/*
 * Holds a texture's source in main memory, as file bytes or as pixels, until `glName` is first
 * called, then decodes it if needed, uploads it and lets the source go. A blank texture has no
 * source and gets storage alone. The byte total follows the objects' lifetimes and not their
 * uploads, so a texture counts from construction to destruction.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/gl/GlContext.h"

namespace dusk {
namespace {

size_t bytesInUse = 0;

/// Four bits a channel, with an ordered dither that keeps gradients from banding. One threshold serves all the
/// channels of a pixel, so that no colour comes out above its alpha.
std::vector<uint16_t> packTo4444(const Image& image) {
    constexpr int thresholds[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // 17 is 255 / 15, the distance between four-bit levels. The value 100 lies at 5.88 levels:
    // thresholds 0 and 1 give 5, the other fourteen give 6, which averages out close to it. The
    // largest sum, 255 + 15, still gives 15 and so fits four bits.
    constexpr int step = 17;
    std::vector<uint16_t> packed(image.pixels().size());
    auto out = packed.begin();
    for (int row = 0; row < image.height(); ++row) {
        for (int x = 0; x < image.width(); ++x) {
            const Color4 pixel = image.at(x, row);
            const auto nibble = [threshold = thresholds[row & 3][x & 3]](int value) {
                return (value + threshold) / step;
            };
            *out++ = static_cast<uint16_t>(nibble(pixel.r) << 12 | nibble(pixel.g) << 8 | nibble(pixel.b) << 4 |
                                           nibble(pixel.a));
        }
    }
    return packed;
}

}  // namespace

RefPtr<Texture> Texture::fromImage(Image image, PixelFormat format) {
    auto texture = makeRef<Texture>(image.size(), format);
    // The pixels must be examined before the next line moves them away.
    texture->opaque_ = image.isOpaque();
    texture->image_ = std::move(image);
    return texture;
}

RefPtr<Texture> Texture::fromFileBytes(std::string name, std::string bytes, PixelFormat format) {
    const auto size = Image::peekSize(bytes);
    if (!size) {
        logError("{} is not a usable picture", name);
        return nullptr;
    }
    // Only the header has been read so far, so the texture counts as not opaque until it is
    // decoded.
    auto texture = makeRef<Texture>(*size, format);
    texture->name_ = std::move(name);
    texture->fileBytes_ = std::move(bytes);
    return texture;
}

RefPtr<Texture> Texture::blank(PixelSize size) {
    return makeRef<Texture>(size, PixelFormat::rgba8888);
}

Texture::Texture(PixelSize size, PixelFormat format) : size_(size), format_(format) {
    // The destructor subtracts the same figure, so `size_` and `format_` must not change in
    // between.
    bytesInUse += byteSize();
}

Texture::~Texture() {
    bytesInUse -= byteSize();
    if (glName_ != 0 && GlContext::exists()) glDeleteTextures(1, &glName_);
}

TexRect Texture::texRectOf(const Rect& pixels) const {
    const Size size = getSize();
    // In a texture 64 wide, pixels 16 to 48 become 0.25 to 0.75.
    return {pixels.minX() / size.width, pixels.minY() / size.height, pixels.maxX() / size.width,
            pixels.maxY() / size.height};
}

size_t Texture::byteSize() const {
    return static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height) *
           (format_ == PixelFormat::rgba4444 ? 2 : 4);
}

size_t Texture::totalBytes() {
    return bytesInUse;
}

unsigned Texture::glName() {
    if (glName_ == 0) {
        if (!fileBytes_.empty()) decodeFile();
        upload();
    }
    return glName_;
}

void Texture::decodeFile() {
    // The exchange empties the member, and the bytes are freed as soon as decoding is done.
    auto decoded = Image::decode(std::exchange(fileBytes_, {}));
    if (!decoded) logError("the picture {} is damaged", name_);
    // One clear pixel replaces a damaged picture. `size_` keeps the header's figure, so layout and
    // texture coordinates stay as they were, and any part of the texture shows as transparent.
    image_ = decoded ? std::move(*decoded) : Image({1, 1});
    opaque_ = image_.isOpaque();
}

void Texture::upload() {
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of two-byte pixels may end off a four-byte boundary: 3 pixels take 6 bytes, and GL's
    // default alignment of 4 would read each row from 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);

    // Taken out of the member so that the pixels are freed on return; GL has its own copy by then.
    const Image image = std::exchange(image_, {});
    const auto store = [](PixelSize size, GLenum type, const void* pixels) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, type, pixels);
    };
    if (image.empty()) {
        // A null pointer reserves the storage and leaves its content undefined.
        store(size_, GL_UNSIGNED_BYTE, nullptr);
    } else if (format_ == PixelFormat::rgba4444) {
        // The packed pixels are a temporary that lives until the call returns, which is long
        // enough because GL copies them during it.
        store(image.size(), GL_UNSIGNED_SHORT_4_4_4_4, packTo4444(image).data());
    } else {
        store(image.size(), GL_UNSIGNED_BYTE, image.pixels().data());
    }
}

}  // namespace dusk
