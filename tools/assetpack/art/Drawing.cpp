/*
 * Assembles layer trees as plain data. Consecutive layers of pure SVG are folded into one run of
 * markup, while a layer that needs pixel work or its own blend stays a separate child. The order
 * of adding is the order of stacking throughout.
 */
#include "assetpack/art/Drawing.h"

#include <fmt/format.h>

#include <algorithm>

namespace dusk::pack {

std::string matrixText(const cairo_matrix_t& m) {
    return fmt::format("matrix({:g} {:g} {:g} {:g} {:g} {:g})", m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
}

void Drawing::add(Drawing layer) {
    const bool isOnlySvg =
        layer.children.empty() && !layer.lettering && layer.finishes.empty() && layer.blend == CAIRO_OPERATOR_OVER;
    if (!isOnlySvg) return children.push_back(std::move(layer));
    addSvg(fmt::format(R"(<g transform="{}" opacity="{:g}">{}</g>)", matrixText(layer.toParent), layer.opacity,
                       layer.svg));
}

// A drawing's own SVG lies beneath its children, so once there is a child, new elements must go
// into a run after it or they would sink below it.
void Drawing::addSvg(const std::string& elements) {
    if (children.empty()) {
        svg += elements;
        return;
    }
    if (children.back().width > 0) children.emplace_back();  // A child without a box is a run of SVG.
    children.back().svg += elements;
}

// Opacity, blend and finishes act on the flattened whole. Child blends such as "cut" alter what is
// already drawn, and without a separate surface they would also bite into the picture behind this
// drawing.
bool Drawing::isIsolated() const {
    const auto needsItsSiblings = [](const Drawing& child) {
        return child.blend != CAIRO_OPERATOR_OVER && child.blend != CAIRO_OPERATOR_ADD;
    };
    return opacity < 1 || blend != CAIRO_OPERATOR_OVER || !finishes.empty() ||
           std::any_of(children.begin(), children.end(), needsItsSiblings);
}

// The brackets keep nesting apart: a child with a grandchild reads [a[b[c]]], two siblings read
// [a[b][c]].
std::string Drawing::fingerprint() const {
    std::string text = fmt::format("[{} {} {} {} {} {}", width, height, matrixText(toParent), opacity, int(blend), svg);
    for (const Finish& f : finishes) text += fmt::format(" {} {} {}", int(f.kind), f.amount, f.color.hex());
    if (const auto& l = lettering) {
        text += fmt::format(" {} {} {} {} {} {} {} {}", l->words, l->font, l->language, l->size, l->align, l->fill,
                            l->edge, l->edgeWidth);
    }
    for (const Drawing& child : children) text += child.fingerprint();
    return text + "]";
}

}  // namespace dusk::pack
