/*
 * Trims pictures to their visible parts, packs those onto shelves in one texture and describes
 * where each part went. The constructor runs arrange for one trial width after another, and each
 * run overwrites the positions in entries_, so the winning width is arranged once more before any
 * pixels are copied. Sorting touches a list of pointers and not entries_ itself, so entry i
 * belongs to picture i throughout, and callers look entries up by that index.
 */
#include "assetpack/sheets/Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assetpack/jobs/PlistText.h"

namespace dusk::pack {
namespace {

constexpr int border = 1;

// The border is read from the picture around the kept part. Where trimming cut something away, the
// pixel that was there is used; at the picture's own edge the clamp repeats the outermost one.
void copyWithBorder(const Bitmap& picture, const Atlas::Entry& entry, const Bitmap& texture) {
    for (int y = -border; y < entry.placed.height + border; ++y) {
        const int sourceY = std::clamp(entry.source.y + y, 0, picture.height() - 1);
        for (int x = -border; x < entry.placed.width + border; ++x) {
            const int sourceX = std::clamp(entry.source.x + x, 0, picture.width() - 1);
            texture.at(entry.placed.x + x, entry.placed.y + y) = picture.at(sourceX, sourceY);
        }
    }
}

}  // namespace

Atlas::Atlas(const std::vector<NamedBitmap>& pictures) {
    double area = 0;
    int widest = 1;
    for (const auto& [name, bitmap] : pictures) {
        const PixelRect kept = bitmap.visibleBounds();
        // The last rectangle counts for its size alone, as arrange replaces its position.
        entries_.push_back({name, {kept.x, kept.y, bitmap.width(), bitmap.height()}, kept});
        area += (kept.width + 2 * border) * (kept.height + 2 * border);
        widest = std::max(widest, kept.width + 2 * border);
    }

    // Tries widths from about square upwards and keeps the one that wastes least.
    int width = 0;
    int height = 0;
    // An area of 250000 starts at a width of 500 and goes up by eighths to 1000. Starting no
    // narrower than the widest picture ensures that each fits on an empty shelf.
    const int narrowest = std::max(widest, std::min(static_cast<int>(std::sqrt(area)), largestSide));
    for (int step = 0; step <= 8 && widest <= largestSide; ++step) {
        const int candidate = std::min(narrowest + narrowest * step / 8, largestSide);
        const int needed = arrange(candidate);
        // On a tie the earlier, narrower width stays.
        if (needed > largestSide || (width > 0 && candidate * needed >= width * height)) continue;
        width = candidate;
        height = needed;
    }
    // No width was kept: either a picture is too wide by itself, or each try came out too tall.
    if (width == 0) throw std::runtime_error(fmt::format("the frames do not fit into {0} x {0} pixels", largestSide));

    arrange(width);
    texture_ = Bitmap(width, height);
    for (std::size_t i = 0; i < entries_.size(); ++i) copyWithBorder(pictures[i].bitmap, entries_[i], texture_);
    // The pixels were written directly, so cairo must be told before it uses the surface again.
    cairo_surface_mark_dirty(texture_.surface());
}

/// Puts the entries, tallest first, on the first shelf with room. Answers the height used.
int Atlas::arrange(int width) {
    std::vector<PixelRect*> rects;
    for (Entry& entry : entries_) rects.push_back(&entry.placed);
    // The sort is stable, so pictures of equal height keep their order and the layout can be
    // repeated.
    std::stable_sort(rects.begin(), rects.end(), [](auto* a, auto* b) { return a->height > b->height; });

    std::vector<PixelRect> gaps;  // What is free beside and below the rectangles placed so far.
    int height = 0;
    for (PixelRect* rect : rects) {
        const int across = rect->width + 2 * border, down = rect->height + 2 * border;
        auto gap =
            std::find_if(gaps.begin(), gaps.end(), [&](auto& g) { return g.width >= across && g.height >= down; });
        if (gap == gaps.end()) {
            // A new shelf takes the full width and the height of this rectangle, which no later
            // one exceeds.
            gap = gaps.insert(gaps.end(), {0, height, width, down});
            height += down;
        }
        // A copy, because the gap is overwritten next and push_back may move the vector's storage.
        // A 30 × 20 piece in a 100 × 50 gap leaves 70 × 50 beside it and 30 × 30 below.
        const PixelRect taken = *gap;
        rect->x = taken.x + border;
        rect->y = taken.y + border;
        *gap = {taken.x + across, taken.y, taken.width - across, taken.height};
        if (taken.height > down) gaps.push_back({taken.x, taken.y + down, across, taken.height - down});
    }
    // Without entries the height would be 0; 1 still gives a texture with a pixel.
    return std::max(height, 1);
}

// The offset leads from the centre of the untrimmed picture to that of the kept part, with y
// upwards. For a side of 100 with 40 kept from 10 on, it is -20 across, or 20 up.
std::string Atlas::frameXml(const Entry& entry) {
    const auto& [name, source, placed] = entry;
    const double right = source.x + (placed.width - source.width) / 2.0;
    const double up = (source.height - placed.height) / 2.0 - source.y;
    const auto pair = [](double first, double second) { return fmt::format("{{{:g},{:g}}}", first, second); };
    const std::string frame = "{" + pair(placed.x, placed.y) + "," + pair(placed.width, placed.height) + "}";
    return plist::entry(name,
                        plist::dictionary(plist::entry("frame", plist::text(frame)) +
                                          plist::entry("offset", plist::text(pair(right, up))) +
                                          plist::entry("sourceSize", plist::text(pair(source.width, source.height)))));
}

std::string Atlas::plist(const std::string& textureFileName) const {
    std::string frames;
    for (const Entry& entry : entries_) frames += frameXml(entry);
    const std::string metadata = plist::entry("textureFileName", plist::text(textureFileName));
    return plist::document(plist::entry("frames", plist::dictionary(frames)) +
                           plist::entry("metadata", plist::dictionary(metadata)));
}

}  // namespace dusk::pack
