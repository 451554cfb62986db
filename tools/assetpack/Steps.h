#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/jobs/Content.h"

namespace dusk::pack {

/// Lets every step read its sources and add its jobs. A step is a function of this same shape, listed in Steps.cpp;
/// it does the cheap work itself (throwing a BuildError at a fault) and leaves the costly work to `Job::make`.
void planAssets(const Content& content, Build& build);

}  // namespace dusk::pack
