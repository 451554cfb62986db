#pragma once

#include "assetpack/jobs/Build.h"
#include "assetpack/jobs/Content.h"

namespace dusk::pack {

/// Adds a job for each sound of the ".snd" files: "NAME options | voice ... | voice ..." makes NAME.ogg.
void planSounds(const Content& content, Build& build);

}  // namespace dusk::pack
