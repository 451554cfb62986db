#pragma once

#include <deque>
#include <vector>

#include "data/stages/StageRecord.h"
#include "world/stage/CpObjectInfo.h"
#include "world/stage/CpStageTrigger.h"

namespace dusk {

struct CpStage;
struct DefenceRegen;

/// A stage as the player meets it: its definition, his progress on it, and the placements and triggers of the present
/// play. A placement whose object, or a wave whose group, is missing from the tables is logged and left out.
class Stage : public StageRecord {
public:
    explicit Stage(const StageRecord& record);
    // Placements point at triggers, so a stage may move but not be copied.
    Stage(Stage&&) = default;
    Stage& operator=(Stage&&) = default;

    /// Takes every placement and trigger back to the start of a play.
    void stageInit();
    void resetAllMonsterCpRegenRate();

    /// An object of `prototype` now has that share of its life left.
    void fireLifeTriggers(const BaseObject* prototype, float lifeRate);
    /// An object of `prototype` has died.
    void countDeath(const BaseObject* prototype);
    void fireGradeTriggers(float gradeCount);

    /// Lays a defence stage out: draws a variant of each wave, and places the crystals.
    void setFirstObjectInfo(CpStage& play);
    /// Adds the placements of the present wave, and makes it the kill goal.
    void setWaveObjectInfo(CpStage& play);

    /// The variant drawn for a wave, counted from 1; null beyond the last.
    const DefenceRegen* findWave(int waveNumber) const;

    /// Empties the placements and the triggers, for a stage that is laid out anew.
    void clearLayout();
    /// Makes a placement wait for a trigger. When there is no such trigger, it is logged and waits for nothing.
    void linkToTrigger(CpObjectInfo& placement, int index);
    /// Adds an object that stands there from the start; `x` is in pixels and `y` in data units.
    /// Answers its prototype, or null when there is none of that name.
    const BaseObject* placeAtStart(const char* prototypeName, int team, float x, float y);

    // Objects point at their placement, and placements at their trigger: both stay put as these grow.
    std::deque<CpObjectInfo> placements;
    std::deque<CpStageTrigger> triggers;
    std::vector<const DefenceRegen*> waves;  ///< The variants drawn for this play.
};

}  // namespace dusk
