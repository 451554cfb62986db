/*
 * Runs the planning steps in turn on one shared Build. The Studio must be built before the
 * pictures, cast and effects steps, which draw on it or its palette.
 */
#include "assetpack/Steps.h"

#include "assetpack/effects/EffectStep.h"
#include "assetpack/rigs/RigStep.h"
#include "assetpack/sheets/PictureStep.h"
#include "assetpack/sound/SoundStep.h"
#include "assetpack/tables/Tables.h"

namespace dusk::pack {

void planAssets(const Content& content, Build& build) {
    planTables(content, build);
    const Studio studio(content);
    planPictures(studio, build);
    planCast(studio.cast(), build);
    planEffects(content, studio.palette(), build);
    planSounds(content, build);
}

}  // namespace dusk::pack
