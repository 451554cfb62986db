/*
 * Renders a tree of drawings to a bitmap by recursion. `draw` combines the transforms on the way
 * down and decides whether a drawing goes straight onto its target or through a layer of its own.
 * `drawContents` then hands the SVG and lettering to librsvg and returns to `draw` for the
 * children. The matrix is passed into the SVG, so shapes are rendered at their final scale instead
 * of being resampled.
 */
#include "assetpack/art/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "assetpack/art/Finishes.h"
#include "assetpack/art/Typesetter.h"

namespace dusk::pack {
namespace {

/// An isolated layer may reach beyond its box by this share of the box's shorter side, plus its finishes' radii.
constexpr double overhang = 0.3;

void drawSvg(const Bitmap& target, const std::string& elements, const cairo_matrix_t& toPixels) {
    if (elements.empty()) return;
    const std::string document =
        R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" stroke-linecap="round">)" +
        Palette::gradientsUsedBy(elements) + "<g transform=\"" + matrixText(toPixels) + "\">" + elements + "</g></svg>";

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    // The document states no size of its own, so a viewport as large as the target makes one unit
    // one pixel.
    const RsvgRectangle viewport{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
    if (handle && rsvg_handle_render_document(handle.get(), target.painter().get(), &viewport, &error)) return;

    // The message is copied before `g_clear_error` frees it.
    const std::string problem = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error("bad SVG: " + problem);
}

void draw(const Bitmap& target, const Drawing& drawing, const cairo_matrix_t& parentToPixels);

// The order decides what covers what: lettering lies over the drawing's own SVG, and children lie
// over both.
void drawContents(const Bitmap& target, const Drawing& drawing, const cairo_matrix_t& toPixels) {
    drawSvg(target, drawing.svg, toPixels);
    if (drawing.lettering) drawSvg(target, letteringSvg(*drawing.lettering, drawing.width, drawing.height), toPixels);
    for (const Drawing& child : drawing.children) draw(target, child, toPixels);
}

// The root of the determinant is an average scale: stretching by 2 and 8 gives 4. Mirroring does
// not count.
double scaleOf(const cairo_matrix_t& matrix) {
    return std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
}

/// The part of the target that the drawing's box, grown by `margin` pixels, covers.
PixelRect areaOf(const Drawing& drawing, const cairo_matrix_t& toPixels, double margin, const Bitmap& target) {
    // These start as half the box's sides and become its centre in pixels further down. The
    // absolute matrix entries give the upright bounds of a turned box: 100 by 40, turned by 90
    // degrees, reaches 20 sideways and 50 up and down.
    double x = drawing.width / 2, y = drawing.height / 2;
    const double reachX = std::abs(toPixels.xx) * x + std::abs(toPixels.xy) * y + margin;
    const double reachY = std::abs(toPixels.yx) * x + std::abs(toPixels.yy) * y + margin;
    cairo_matrix_transform_point(&toPixels, &x, &y);
    const auto within = [](double value, int limit) { return static_cast<int>(std::clamp<double>(value, 0, limit)); };
    const int left = within(x - reachX, target.width()), top = within(y - reachY, target.height());
    // Conversion to int drops the fraction, so the added 1 keeps a partly covered last pixel. A
    // box wholly beyond the target yields a width or height of 0.
    return {left, top, within(x + reachX + 1, target.width()) - left, within(y + reachY + 1, target.height()) - top};
}

void draw(const Bitmap& target, const Drawing& drawing, const cairo_matrix_t& parentToPixels) {
    cairo_matrix_t toPixels;
    cairo_matrix_multiply(&toPixels, &drawing.toParent, &parentToPixels);
    if (scaleOf(toPixels) == 0) return;
    if (!drawing.isIsolated()) return drawContents(target, drawing, toPixels);

    // Finishes follow the parent's scale, so shrinking a layer does not thin its outline.
    const double finishScale = scaleOf(parentToPixels);
    double margin = overhang * std::min(drawing.width, drawing.height) * scaleOf(toPixels);
    for (const Finish& finish : drawing.finishes) margin += finish.hasRadius() ? finish.amount * finishScale * 1.5 : 0;
    const PixelRect area = areaOf(drawing, toPixels, margin, target);
    if (area.width <= 0 || area.height <= 0) return;

    const Bitmap layer(area.width, area.height);
    // Moves the origin so that the layer's first pixel matches the area's corner. The same offset
    // is given back when the layer is painted onto the target.
    toPixels.x0 -= area.x;
    toPixels.y0 -= area.y;
    drawContents(layer, drawing, toPixels);
    for (const Finish& finish : drawing.finishes) applyFinish(layer, finish, finishScale);

    const Painter painter = target.painter();
    // Blend and opacity act on the finished layer as one image, so overlapping parts inside it do
    // not show through one another.
    cairo_set_operator(painter.get(), drawing.blend);
    cairo_set_source_surface(painter.get(), layer.surface(), area.x, area.y);
    cairo_paint_with_alpha(painter.get(), drawing.opacity);
}

}  // namespace

Bitmap rasterise(const Drawing& drawing) {
    const Bitmap bitmap(static_cast<int>(std::lround(drawing.width)), static_cast<int>(std::lround(drawing.height)));
    draw(bitmap, drawing, {1, 0, 0, 1, 0, 0});
    // Cairo may hold back drawing until a flush, which must come before the pixels are read
    // directly.
    cairo_surface_flush(bitmap.surface());
    return bitmap;
}

}  // namespace dusk::pack
