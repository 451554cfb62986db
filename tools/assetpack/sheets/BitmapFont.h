#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/sheets/Gallery.h"

namespace dusk::pack {

/// Adds the job that makes a BMFont text file and its page, "font_NAME.png".
void planFont(const FontRecipe& font, Build& build);

}  // namespace dusk::pack
