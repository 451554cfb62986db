#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "assetpack/art/Palette.h"

namespace dusk::pack {

/// A finish worked on a layer's pixels. These cost far less than SVG filters.
struct Finish {
    enum class Kind { outline, shadow, glow, rim, bevel, blur, grain, grey, tint, bright };
    Kind kind;
    double amount;  ///< A radius in the units of the layer's parent; for the last four kinds a strength.
    Rgba color;

    bool hasRadius() const { return kind < Kind::grain; }
};

/// Text that is shrunk, if need be, to fit the box of its drawing.
struct Lettering {
    std::string words;
    std::string font;      ///< A Pango font description, without the size.
    std::string language;  ///< A column of the text tables.
    double size = 0;
    double align = 0.5;  ///< 0 left, 1 right.
    std::string fill;    ///< An SVG paint, as is `edge`.
    std::string edge;
    double edgeWidth = 0;
};

/// A picture as plain data, ready to be rasterised on any thread: SVG or lettering, then the children on top.
struct Drawing {
    double width = 0;  ///< The box in its own units, y down.
    double height = 0;
    cairo_matrix_t toParent{1, 0, 0, 1, 0, 0};
    double opacity = 1;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
    std::vector<Finish> finishes;

    std::string svg;
    std::optional<Lettering> lettering;
    std::vector<Drawing> children;

    /// Puts a layer on top. Layers that are nothing but SVG merge, so that they are parsed and drawn in one go.
    void add(Drawing layer);
    void addSvg(const std::string& elements);

    /// Whether it must be drawn on a surface of its own first.
    bool isIsolated() const;

    /// A text that changes whenever the picture does.
    std::string fingerprint() const;
};

/// The matrix as the value of an SVG transform attribute.
std::string matrixText(const cairo_matrix_t& matrix);

}  // namespace dusk::pack
