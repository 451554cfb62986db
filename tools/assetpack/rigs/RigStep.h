#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/rigs/Cast.h"

namespace dusk::pack {

/// Adds a job for each figure: it makes the texture NAME.webp and, for each state, the animation NAME_STATE.plist.
/// The figures of a page share one job and its texture PAGE.webp instead.
void planCast(const Cast& cast, Build& build);

}  // namespace dusk::pack
