#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/rigs/Cast.h"

namespace dusk::pack {

/// Adds a job for each figure: it makes the texture NAME.webp and, for each state, the animation NAME_STATE.plist.
void planCast(const Cast& cast, Build& build);

}  // namespace dusk::pack
