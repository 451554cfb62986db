#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace dusk::pack {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One pixel with premultiplied alpha, as cairo lays it out on a little-endian machine.
struct Pixel {
    std::uint8_t b, g, r, a;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A picture in memory, top row first, transparent when new. Copies share their pixels.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);  ///< Throws when it is too large.

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }
    cairo_surface_t* surface() const { return surface_.get(); }
    Painter painter() const { return {cairo_create(surface()), cairo_destroy}; }

    /// The smallest rectangle that holds all that is visible; one pixel when nothing is.
    PixelRect visibleBounds() const;

    /// The bytes of a file of the format that the name's extension gives (".webp" or ".png"), without loss and with
    /// straight alpha. Throws for another extension.
    std::string encode(const std::string& fileName) const;

private:
    std::string encodeWebp() const;

    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<cairo_surface_t> surface_;
    Pixel* pixels_ = nullptr;
};

}  // namespace dusk::pack
