#pragma once

#include "assetpack/art/Drawing.h"

namespace dusk::pack {

/// The lettering as SVG paths in a box of this size: centred on its height, aligned, and shrunk until it fits.
std::string letteringSvg(const Lettering& lettering, double width, double height);

/// How far the pen moves over the words, at their full size.
double advanceOf(const Lettering& lettering);

}  // namespace dusk::pack
