#pragma once

#include <string>
#include <string_view>

#include "assetpack/art/Palette.h"
#include "assetpack/recipe/Call.h"
#include "assetpack/recipe/Scope.h"

namespace dusk::pack {

/// Whether the statement is one of the short forms of an SVG element:
///     shape PAINT FIGURE        shaded, with a dark edge as wide as the variable `edge`
///     flat PAINT FIGURE         filled only
///     line PAINT WIDTH FIGURE   stroked only
/// A figure is SVG path data, "rect X Y W H [RADIUS]", "circle X Y R [RY]", "star X Y R INNER POINTS" or "box [INSET
/// [RADIUS]]", the whole of the layer.
bool isShape(const Call& call);
std::string shapeSvg(const Call& call, const Scope& scope, const Palette& palette);

/// Hand-written SVG with the palette's words in its fill, stroke and stop-color attributes made into SVG paints.
std::string withPaints(std::string svg, const Palette& palette);

}  // namespace dusk::pack
