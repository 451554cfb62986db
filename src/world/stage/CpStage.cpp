/*
 * Resets a play to its defaults around the same stage, then lays the stage out, as a defence's
 * layout works on the fresh record.
 */
#include "world/stage/CpStage.h"

#include "world/stage/DungeonLayout.h"
#include "world/stage/Stage.h"

namespace dusk {

void CpStage::init() {
    *this = {.stage = stage};
    if (!stage) return;

    stage->stageInit();
    if (stage->kind == StageKind::dungeon) layOutDungeonFloor(*stage);
    if (stage->kind == StageKind::defence) {
        stage->setFirstObjectInfo(*this);
        stage->setWaveObjectInfo(*this);
    }
}

}  // namespace dusk
