#pragma once

#include "assetpack/sheets/Gallery.h"

namespace dusk::pack {

/// The pictures side by side on a dark ground, each over its name; large ones are shown smaller.
Bitmap contactSheet(const std::vector<NamedBitmap>& pictures);

/// The pictures of the sheet called `filter`; failing that, those whose name or recipe file contains it.
/// "kit" gives a sample of each of the kit's layers, and "cast" each figure in a few of its states. Throws
/// std::runtime_error when there are none.
std::vector<Picture> selectPictures(const Studio& studio, const std::string& filter);

}  // namespace dusk::pack
