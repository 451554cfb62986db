/*
 * Picks pictures by a filter and lays rasterised ones out in rows on a page. selectPictures tries
 * the two special words first, then the exact name of a sheet, then a search in names and places.
 * contactSheet first places all cells, because the page's height follows from them, and then
 * draws. Both passes take their scale from scaleOf, so a cell and the picture in it agree in size.
 */
#include "assetpack/sheets/ContactSheet.h"

#include <algorithm>

#include "assetpack/rigs/RigStep.h"

namespace dusk::pack {
namespace {

constexpr int pageWidth = 1600;
constexpr int gap = 8;
constexpr int captionHeight = 16;
constexpr int narrowestCell = 92;
// Comes to 788, so that two of the widest cells fit in a row with a gap before, between and after
// them.
constexpr double widestCell = (pageWidth - 3 * gap) / 2;

// The longer side decides, and nothing is enlarged: a picture of 1576 × 400 is halved, one of 50 ×
// 50 stays as it is.
double scaleOf(const Bitmap& bitmap) {
    return std::min(1.0, widestCell / std::max(bitmap.width(), bitmap.height()));
}

void drawCell(cairo_t* painter, const NamedBitmap& picture, const PixelRect& cell) {
    const double scale = scaleOf(picture.bitmap);
    cairo_save(painter);
    cairo_translate(painter, cell.x, cell.y);
    // The clip keeps a long caption from running into the next cell. It ends with cairo_restore,
    // as do the shift and the scale.
    cairo_rectangle(painter, 0, 0, cell.width, cell.height);
    cairo_clip(painter);
    cairo_set_source_rgb(painter, 0.85, 0.85, 0.85);
    cairo_move_to(painter, 0, cell.height - 4);
    cairo_show_text(painter, picture.name.substr(0, picture.name.rfind('.')).c_str());

    // From here on a unit is a pixel of the picture, so the caption has to be drawn before this.
    cairo_scale(painter, scale, scale);
    // This ground shows how far the picture's box reaches where its pixels are transparent.
    cairo_set_source_rgb(painter, 0.24, 0.23, 0.28);
    cairo_rectangle(painter, 0, 0, picture.bitmap.width(), picture.bitmap.height());
    cairo_fill(painter);
    cairo_set_source_surface(painter, picture.bitmap.surface(), 0, 0);
    cairo_paint(painter);
    cairo_restore(painter);
}

std::vector<Picture> kitSamples(const Studio& studio) {
    constexpr Extent iconSize{92, 92}, stripSize{192, 64};
    std::vector<Picture> samples;
    for (const auto& [name, definition] : studio.recipes().definitions()) {
        const Call& header = definition.header;
        if (!definition.line.place.starts_with("kit/")) continue;
        // A layer with both flags gets the words. The sample follows the layer's name as its
        // argument.
        const std::string sample = header.hasFlag("words") ? " Dusk" : header.hasFlag("symbol") ? " sword" : "";
        const Extent size = header.hasFlag("emblem") ? iconSize : stripSize;
        samples.push_back({name, definition.line.place, studio.compose(name, size, name + sample, {}, Scope())});
    }
    // Brings the icons before the strips and keeps the order within both groups.
    std::stable_partition(samples.begin(), samples.end(), [&](auto& p) { return p.drawing.width == iconSize.width; });
    return samples;
}

}  // namespace

Bitmap contactSheet(const std::vector<NamedBitmap>& pictures) {
    std::vector<PixelRect> cells;
    int x = gap, y = gap, bottom = gap;
    for (const auto& [name, bitmap] : pictures) {
        const int width = std::max(narrowestCell, static_cast<int>(bitmap.width() * scaleOf(bitmap)));
        // The first cell of a row always fits, as 8 + 788 is below 1600, so no row stays empty.
        if (x + width > pageWidth) {
            x = gap;
            y = bottom;
        }
        cells.push_back({x, y, width, static_cast<int>(bitmap.height() * scaleOf(bitmap)) + captionHeight});
        x += width + gap;
        // The tallest cell of a row decides where the next row starts and, in the end, how tall
        // the page is.
        bottom = std::max(bottom, y + cells.back().height + gap);
    }

    const Bitmap page(pageWidth, bottom);
    const Painter painter = page.painter();
    cairo_set_source_rgb(painter.get(), 0.16, 0.15, 0.19);
    cairo_paint(painter.get());
    cairo_set_font_size(painter.get(), 11);
    for (std::size_t i = 0; i < pictures.size(); ++i) drawCell(painter.get(), pictures[i], cells[i]);
    return page;
}

std::vector<Picture> selectPictures(const Studio& studio, const std::string& filter) {
    if (filter == "kit") return kitSamples(studio);
    if (filter == "cast") return castSamples(studio.cast());
    // Composes all pictures and throws at the first fault, which the two cases above avoid by
    // returning earlier.
    const Gallery gallery(studio);
    if (const auto sheet = gallery.sheets.find(filter); sheet != gallery.sheets.end()) return sheet->second;

    std::vector<Picture> selected;
    const auto select = [&](const std::vector<Picture>& pictures) {
        std::copy_if(pictures.begin(), pictures.end(), std::back_inserter(selected), [&](const Picture& picture) {
            return (picture.name + " " + picture.place).find(filter) != std::string::npos;
        });
    };
    for (const auto& [name, pictures] : gallery.sheets) select(pictures);
    select(gallery.loosePictures);
    if (selected.empty()) failUnknown("sheet, picture or recipe file", filter);
    return selected;
}

}  // namespace dusk::pack
