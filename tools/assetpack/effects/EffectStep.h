#pragma once

#include "assetpack/art/Palette.h"
#include "assetpack/jobs/Build.h"
#include "assetpack/jobs/Content.h"

namespace dusk::pack {

/// Adds a job for each effect of the ".fx" files: "NAME options | emit ... | trail ..." makes NAME.plist.
void planEffects(const Content& content, const Palette& palette, Build& build);

}  // namespace dusk::pack
