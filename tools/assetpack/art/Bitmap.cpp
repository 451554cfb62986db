/*
 * Keeps a picture in a cairo image surface and encodes it as PNG or lossless WebP. Cairo stores
 * premultiplied colour, so the WebP path converts the pixels itself, while cairo's own PNG writer
 * does that for the other path. The pixel pointer leads into the surface's memory and lives only
 * as long as a copy of the bitmap holds that surface.
 */
#include "assetpack/art/Bitmap.h"

#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace dusk::pack {
namespace {

// Undoes the premultiplication with rounding: a channel of 64 at alpha 128 becomes (64 * 255 + 64)
// / 128 = 128. The cap at 255 keeps a channel that exceeds its alpha from spilling into the bits
// of its neighbour.
std::uint32_t straightArgb(Pixel pixel) {
    const std::uint32_t alpha = pixel.a;
    if (alpha == 0) return 0;
    const auto straight = [&](std::uint32_t channel) {
        return alpha == 255 ? channel : std::min(255u, (channel * 255 + alpha / 2) / alpha);
    };
    return alpha << 24 | straight(pixel.r) << 16 | straight(pixel.g) << 8 | straight(pixel.b);
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      pixels_(reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface()))) {
    // Cairo reports failure through an error surface, not a null one, so the missing data pointer
    // is what gives it away.
    if (!pixels_) throw std::runtime_error("a picture is empty or too large");
}

PixelRect Bitmap::visibleBounds() const {
    // The bounds start inside out, so the first visible pixel sets them all, and a right edge
    // still at -1 means that nothing was visible.
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

std::string Bitmap::encode(const std::string& fileName) const {
    if (fileName.ends_with(".webp")) return encodeWebp();
    if (!fileName.ends_with(".png")) throw std::runtime_error("\"" + fileName + "\" is neither .png nor .webp");

    std::string bytes;
    // A lambda without captures converts to the C callback that cairo wants; the target string
    // travels through the closure pointer.
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface(), append, &bytes) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("the PNG encoder failed");
    }
    return bytes;
}

std::string Bitmap::encodeWebp() const {
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width_) * height_);
    std::transform(pixels_, pixels_ + argb.size(), argb.begin(), straightArgb);

    WebPConfig config;
    WebPPicture picture;
    constexpr int leastEffort = 0;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, leastEffort) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("the WebP encoder does not start");
    }
    std::string bytes;
    // Makes the encoder read the `argb` buffer instead of YUV planes. The vector keeps owning that
    // buffer and must outlive WebPEncode.
    picture.use_argb = 1;
    picture.width = picture.argb_stride = width_;
    picture.height = height_;
    picture.argb = argb.data();
    picture.custom_ptr = &bytes;
    picture.writer = [](const std::uint8_t* data, std::size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool isEncoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    if (!isEncoded) throw std::runtime_error("the WebP encoder failed");
    return bytes;
}

}  // namespace dusk::pack
