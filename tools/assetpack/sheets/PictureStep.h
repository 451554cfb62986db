#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/sheets/Gallery.h"

namespace dusk::pack {

/// Adds the jobs for all sheets, loose pictures and bitmap fonts.
void planPictures(const Studio& studio, Build& build);

/// Adds the job that makes NAME.plist and NAME.webp from at least one picture.
void planSheet(const std::string& name, std::vector<Picture> pictures, Build& build);

}  // namespace dusk::pack
