/*
 * Changes the premultiplied pixels of a bitmap in place, one finish per call of applyFinish. The
 * soft finishes first copy a channel into a Plane of floats and blur it, then use the result as
 * cover for paint laid under or inside the existing pixels. The recolouring finishes work on each
 * pixel alone. Since no colour channel may exceed its alpha, colour changes go through setColor,
 * which enforces that.
 */
#include "assetpack/art/Finishes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assetpack/jobs/Hash.h"

namespace dusk::pack {
namespace {

/// One channel of a bitmap, from 0 to 1. Beyond its edges it is 0.
class Plane {
public:
    // With the default channel this is the picture's silhouette.
    explicit Plane(const Bitmap& bitmap, std::uint8_t Pixel::*channel = &Pixel::a)
        : width_(bitmap.width()), height_(bitmap.height()), values_(static_cast<std::size_t>(width_) * height_) {
        const Pixel* pixels = &bitmap.at(0, 0);
        for (std::size_t i = 0; i < values_.size(); ++i) values_[i] = pixels[i].*channel / 255.0f;
    }

    float at(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[y * width_ + x]; }

    /// Two box blurs each way; it reaches about `radius` pixels.
    Plane& blur(double radius) {
        // Two boxes in a row each reach `half` pixels, which together makes the radius: 8 gives a
        // half of 4, two boxes 9 wide and a reach of 8. The minimum of 1 means that even a tiny
        // radius blurs a little.
        const int half = std::max(1, static_cast<int>(std::lround(radius / 2)));
        // Only columns are ever blurred; the transpose turns rows into columns for the second
        // turn, and the second transpose restores the orientation.
        for (int turn = 0; turn < 2; ++turn) {
            blurColumns(half);
            blurColumns(half);
            transpose();
        }
        return *this;
    }

private:
    // Slides a window down the plane, keeping one running sum per column, so the cost does not
    // grow with the radius. The result needs its own buffer because rows leaving the window must
    // be subtracted with their old values.
    void blurColumns(int half) {
        std::vector<float> result(values_.size());
        std::vector<float> sums(width_);
        const float weight = 1.0f / (2 * half + 1);
        const auto addRow = [&](int y, float factor) {
            if (y < 0 || y >= height_) return;
            for (int x = 0; x < width_; ++x) sums[x] += values_[y * width_ + x] * factor;
        };
        // Starting above the top fills the window before row 0 is written. With a half of 1, y =
        // -1 adds row 0, and y = 0 adds row 1 and writes their sum times 1/3. The weight stays the
        // same at the edges, so the plane fades towards them.
        for (int y = -half; y < height_; ++y) {
            addRow(y + half, weight);
            addRow(y - half - 1, -weight);
            if (y >= 0) std::copy(sums.begin(), sums.end(), result.begin() + y * width_);
        }
        values_ = std::move(result);
    }

    void transpose() {
        std::vector<float> result(values_.size());
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) result[x * height_ + y] = values_[y * width_ + x];
        }
        values_ = std::move(result);
        std::swap(width_, height_);
    }

    int width_;
    int height_;
    std::vector<float> values_;
};

template <typename Change>
void forEachPixel(const Bitmap& bitmap, Change change) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) change(bitmap.at(x, y), x, y);
    }
}

// Clamping comes before the rounding, so 255 plus a half still truncates to 255 and never wraps.
std::uint8_t toByte(double value, double limit = 255) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, limit) + 0.5);
}

// The limit is the pixel's current alpha, so a caller that changes alpha must do so first.
void setColor(Pixel& pixel, double r, double g, double b) {
    pixel = {toByte(b, pixel.a), toByte(g, pixel.a), toByte(r, pixel.a), pixel.a};
}

// Fills only the part that the pixel leaves open. At alpha 155, full cover with an opaque colour
// gives a share of 100 and alpha 255; `color` runs from 0 to 1, so multiplying by the share yields
// premultiplied amounts.
void paintUnder(Pixel& pixel, const Rgba& color, double cover) {
    const double share = std::clamp(cover, 0.0, 1.0) * color.a * (255 - pixel.a);
    pixel.a = toByte(pixel.a + share);
    setColor(pixel, pixel.r + color.r * share, pixel.g + color.g * share, pixel.b + color.b * share);
}

// Alpha stays as it is, so the shape is kept. The target colour is scaled by alpha to match
// premultiplied pixels: red 100 at alpha 200, mixed halfway to full red, gives 100 + (200 - 100) *
// 0.5 = 150.
void paintInside(Pixel& pixel, const Rgba& color, double cover) {
    const double share = std::clamp(cover, 0.0, 1.0) * color.a;
    const auto mixed = [&](double from, double to) { return from + (to * pixel.a - from) * share; };
    setColor(pixel, mixed(pixel.r, color.r), mixed(pixel.g, color.g), mixed(pixel.b, color.b));
}

void outline(const Bitmap& bitmap, double radius, const Rgba& color) {
    constexpr int directions = 12;
    // Collects copies of the picture shifted in steps of 30 degrees around a circle. It is a
    // separate surface because the picture is still the source of every stamp.
    const Bitmap spread(bitmap.width(), bitmap.height());
    const Painter painter = spread.painter();
    cairo_surface_mark_dirty(bitmap.surface());
    for (int i = 0; i < directions; ++i) {
        const double angle = 2 * std::numbers::pi * i / directions;
        cairo_set_source_surface(painter.get(), bitmap.surface(), radius * std::cos(angle), radius * std::sin(angle));
        cairo_paint(painter.get());
    }
    forEachPixel(bitmap, [&](Pixel& pixel, int x, int y) {
        const double cover = spread.at(x, y).a / 255.0;
        if (cover > 0) paintUnder(pixel, color, cover * cover);  // Squaring undoes the build-up at soft edges.
    });
}

// Reading the silhouette from `drop` rows higher moves the halo down. A gain above 1 thickens it:
// a blurred value of 0.5 at 1.7 covers 0.85.
void halo(const Bitmap& bitmap, double radius, const Rgba& color, double gain, int drop) {
    const Plane soft = Plane(bitmap).blur(radius);
    forEachPixel(bitmap, [&](Pixel& pixel, int x, int y) {
        if (pixel.a < 255) paintUnder(pixel, color, soft.at(x, y - drop) * gain);
    });
}

void rim(const Bitmap& bitmap, double radius, const Rgba& color) {
    const Plane soft = Plane(bitmap).blur(radius);
    // Deep inside, the blurred silhouette is 1 and the cover 0; at a straight edge it is about a
    // half, which gives full cover.
    forEachPixel(bitmap, [&](Pixel& pixel, int x, int y) { paintInside(pixel, color, 2 * (1 - soft.at(x, y))); });
}

/// Lights the blurred silhouette as a height map, from above and a little to the left.
void bevel(const Bitmap& bitmap, double radius) {
    constexpr Rgba light{1, 0.97, 0.88, 0.7};
    constexpr Rgba dark{0.04, 0.02, 0.08, 0.7};
    const Plane height = Plane(bitmap).blur(radius);
    forEachPixel(bitmap, [&](Pixel& pixel, int x, int y) {
        if (pixel.a == 0) return;
        // Positive where the height rises to the right or downwards, as along left and top edges,
        // which are thus lit. Neighbours beyond the bitmap read as 0, so its border slopes as
        // well.
        const double slope =
            (height.at(x + 1, y) - height.at(x - 1, y)) * 0.5 + height.at(x, y + 1) - height.at(x, y - 1);
        // A wider blur makes a gentler slope; multiplying by the radius evens that out.
        paintInside(pixel, slope > 0 ? light : dark, std::abs(slope) * std::max(radius, 1.0) * 0.65);
    });
}

// Blurring premultiplied channels keeps transparent pixels from bleeding their colour in. Each
// Plane copies its channel before that channel is overwritten, and no channel reads another.
void blur(const Bitmap& bitmap, double radius) {
    for (const auto channel : {&Pixel::a, &Pixel::r, &Pixel::g, &Pixel::b}) {
        const Plane soft = Plane(bitmap, channel).blur(radius);
        forEachPixel(bitmap, [&](Pixel& pixel, int x, int y) { pixel.*channel = toByte(soft.at(x, y) * 255); });
    }
}

constexpr int grainTile = 256;

/// A repeating square of cloudy noise around 0.
std::vector<float> makeGrain() {
    std::vector<float> grain(grainTile * grainTile);
    Dice dice;
    // Layers of noise from coarse to fine are summed. Each cell size must divide the tile, or the
    // pattern would not close at its edges.
    for (const int cell : {64, 16, 8, 4, 2}) {
        const int cells = grainTile / cell;
        std::vector<float> corners(cells * cells);
        for (float& corner : corners) corner = static_cast<float>(dice.next() - 0.5);
        // The modulo wraps the last corner round to the first, so tiles join without a seam. At
        // cell 64, pixel x = 200 lies in cell 3, 8/64 = 0.125 of the way from corner 3 to corner
        // 0.
        const auto corner = [&](int x, int y) { return corners[y % cells * cells + x % cells]; };
        for (int i = 0; i < grainTile * grainTile; ++i) {
            const int x = i % grainTile / cell, y = i / grainTile / cell;
            const float across = float(i % cell) / cell, down = float(i / grainTile % cell) / cell;
            grain[i] += std::lerp(std::lerp(corner(x, y), corner(x + 1, y), across),
                                  std::lerp(corner(x, y + 1), corner(x + 1, y + 1), across), down);
        }
    }
    return grain;
}

void brighten(Pixel& pixel, double factor) {
    setColor(pixel, pixel.r * factor, pixel.g * factor, pixel.b * factor);
}

void grain(const Bitmap& bitmap, double strength) {
    // Built on first use and then shared; the language makes this initialisation happen once even
    // when several threads arrive together.
    static const std::vector<float> noise = makeGrain();
    forEachPixel(bitmap, [&](Pixel& pixel, int x, int y) {
        if (pixel.a > 0) brighten(pixel, 1 + strength * noise[y % grainTile * grainTile + x % grainTile]);
    });
}

/// Replaces the hue by `color`, keeping light and dark; `gain` is what a mid grey is raised by.
void recolor(const Bitmap& bitmap, double strength, const Rgba& color, double gain) {
    forEachPixel(bitmap, [&](Pixel& pixel, int, int) {
        // Weighing premultiplied channels gives a premultiplied brightness, so multiplying it by a
        // colour from 0 to 1 needs no further alpha. Where a gain lifts it past alpha, setColor
        // cuts it off.
        const double light = (0.3 * pixel.r + 0.59 * pixel.g + 0.11 * pixel.b) * gain;
        const auto mixed = [&](double from, double to) { return from + (to * light - from) * strength; };
        setColor(pixel, mixed(pixel.r, color.r), mixed(pixel.g, color.g), mixed(pixel.b, color.b));
    });
}

}  // namespace

void applyFinish(const Bitmap& bitmap, const Finish& finish, double scale) {
    // Only radii depend on the resolution; the cases that take a strength use `finish.amount`
    // unscaled.
    const double radius = finish.amount * scale;
    // Pending cairo drawing must reach memory before the pixels are touched directly, and cairo
    // must be told afterwards that they changed.
    cairo_surface_flush(bitmap.surface());
    switch (finish.kind) {
        using enum Finish::Kind;
        // The `using enum` makes names such as `outline` mean the enumerators here, so the
        // functions of the same name need `pack::`.
        case outline: pack::outline(bitmap, radius, finish.color); break;
        // The shadow falls by half its radius: 8 pixels of blur drop it by 4.
        case shadow: halo(bitmap, radius, finish.color, 1, static_cast<int>(std::lround(radius / 2))); break;
        case glow: halo(bitmap, radius, finish.color, 1.7, 0); break;
        case rim: pack::rim(bitmap, radius, finish.color); break;
        case bevel: pack::bevel(bitmap, radius); break;
        case blur: pack::blur(bitmap, radius); break;
        case grain: pack::grain(bitmap, finish.amount); break;
        case grey: recolor(bitmap, finish.amount, {1, 1, 1}, 1); break;
        case tint: recolor(bitmap, finish.amount, finish.color, 1.6); break;
        case bright: forEachPixel(bitmap, [&](Pixel& pixel, int, int) { brighten(pixel, finish.amount); }); break;
    }
    cairo_surface_mark_dirty(bitmap.surface());
}

}  // namespace dusk::pack
