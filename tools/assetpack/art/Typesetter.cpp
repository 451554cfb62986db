/*
 * Converts words into SVG outlines with Pango and Cairo. `layOut` sets the text at one fixed large
 * size and measures it, and `letteringSvg` scales and places the result in a box. `advanceOf` uses
 * the same layout for the width alone, without any shrinking. Measurements in `Glyphs` are in
 * units of the fixed layout size, so callers must scale them.
 */
#include "assetpack/art/Typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>

#include "assetpack/art/Bitmap.h"

namespace dusk::pack {
namespace {

/// Text is laid out at this size and scaled, so that no hinting bends it.
constexpr double layoutSize = 200;
/// Capitals are centred in the box: their middle is this far above the baseline.
constexpr double capitalsMiddle = 0.355 * layoutSize;

struct Glyphs {
    std::string path;
    double advance = 0;
    // The height that `letteringSvg` puts at the middle of the box, measured down from the
    // layout's top.
    double middle = 0;
    // Zero when nothing visible was laid out, as with blank words.
    double inkHeight = 0;
};

/// Noto has a family for each of the CJK languages, whose shared characters differ in shape.
std::string withFallback(const std::string& font, const std::string& language) {
    static const std::map<std::string, std::string> regions = {{"ja", "JP"}, {"zhs", "SC"}, {"zht", "TC"}};
    const auto region = regions.find(language);
    // Picks the fallback that suits the main font, and languages outside the map get KR. "Noto
    // Sans" with "ja" gives "Noto Sans,Noto Sans CJK JP"; Pango tries such a list in order.
    const char* style = font.find("Sans") == std::string::npos ? "Serif" : "Sans";
    return fmt::format("{},Noto {} CJK {}", font, style, region == regions.end() ? "KR" : region->second);
}

std::string pathData(cairo_t* painter) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(painter),
                                                                            cairo_path_destroy);
    std::string data;
    // An element's length includes its header, so a curve takes four entries: the header and three
    // points. The header's type indexes "MLCZ" in the order of Cairo's enumeration: move, line,
    // curve, close.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        data += "MLCZ"[path->data[i].header.type];
        for (int point = i + 1; point < i + path->data[i].header.length; ++point) {
            data += fmt::format("{:.1f} {:.1f} ", path->data[point].point.x, path->data[point].point.y);
        }
    }
    return data;
}

Glyphs layOut(const Lettering& lettering) {
    // Loading fonts costs more than all the layouts together, so the threads take turns at one font map.
    static std::mutex mutex;
    static PangoFontMap* const fonts = pango_cairo_font_map_new();
    // Held until the function returns. The layout and painter are declared later, so they are
    // released while the lock is still held.
    const std::lock_guard lock(mutex);
    static PangoContext* const context = pango_font_map_create_context(fonts);

    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_layout_new(context), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(lettering.font.c_str());
    const char* family = pango_font_description_get_family(font);
    pango_font_description_set_family(font, withFallback(family ? family : "Noto Serif", lettering.language).c_str());
    // Overrides any size in the font string; the wanted size enters through the scale instead.
    pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_alignment(layout.get(), lettering.align < 0.5   ? PANGO_ALIGN_LEFT
                                             : lettering.align > 0.5 ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), lettering.words.c_str(), -1);

    PangoRectangle ink;
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    const bool isOneLine = pango_layout_get_line_count(layout.get()) == 1;
    const double baseline = pango_units_to_double(pango_layout_get_baseline(layout.get()));

    // On a surface with bounds, cairo would drop the glyphs that lie far outside them.
    cairo_surface_t* boundless = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
    // `cairo_create` takes its own reference, so the surface outlives the destroy call below and
    // goes with the painter.
    const Painter painter(cairo_create(boundless), cairo_destroy);
    cairo_surface_destroy(boundless);
    pango_cairo_layout_path(painter.get(), layout.get());
    // One line is centred on its capitals, 71 units above the baseline, so a descender does not
    // shift the words. Several lines are centred on their ink.
    return {pathData(painter.get()), static_cast<double>(logical.width),
            isOneLine ? baseline - capitalsMiddle : ink.y + ink.height / 2.0, static_cast<double>(ink.height)};
}

}  // namespace

std::string letteringSvg(const Lettering& lettering, double width, double height) {
    const Glyphs glyphs = layOut(lettering);
    if (glyphs.inkHeight == 0) return {};

    const double edge = lettering.edgeWidth;
    // The tightest of three limits wins. With size 60, a box 220 wide, an edge of 10 and an
    // advance of 400, the size allows 0.3 and the width 0.5, so the height aside it is 0.3. The
    // maximum avoids dividing by a zero advance.
    const double scale = std::min({lettering.size / layoutSize, (width - 2 * edge) / std::max(glyphs.advance, 1.0),
                                   (height - 2 * edge) / glyphs.inkHeight});
    // Shares out the spare width by the alignment. In the same example the words take 120 of 200,
    // so centred text starts at 10 + 40 = 50.
    const double left = edge + (width - 2 * edge - glyphs.advance * scale) * lettering.align;
    // The raw string needs its own delimiter because the text contains a bracket followed by a
    // quote. The transform scales the stroke as well, so its width is divided by the scale. It is
    // doubled because the fill, painted over the stroke, hides the inner half.
    return fmt::format(R"svg(<path transform="translate({:g} {:g}) scale({:g})" d="{}" fill="{}" stroke="{}" )svg"
                       R"(stroke-width="{:g}" paint-order="stroke"/>)",
                       left, height / 2 - glyphs.middle * scale, scale, glyphs.path, lettering.fill, lettering.edge,
                       2 * edge / scale);
}

double advanceOf(const Lettering& lettering) {
    return layOut(lettering).advance * lettering.size / layoutSize;
}

}  // namespace dusk::pack
