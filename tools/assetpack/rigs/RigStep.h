#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/rigs/Cast.h"
#include "assetpack/sheets/Gallery.h"

namespace dusk::pack {

/// Adds a job for each figure: it makes the texture NAME.webp and, for each state, the animation NAME_STATE.plist.
/// The figures of a page share one job and its texture PAGE.webp instead.
void planCast(const Cast& cast, Build& build);

/// For looking the cast over: each figure as it stands, walks, strikes, casts and dies, halfway through each state.
std::vector<Picture> castSamples(const Cast& cast);

}  // namespace dusk::pack
