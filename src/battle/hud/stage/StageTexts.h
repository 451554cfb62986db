#pragma once

#include <string>

/// What the HUD says about a stage, in the player's language.
namespace dusk {

struct StageRecord;

/// Empty for a defence stage.
std::string hudStageTitle(const StageRecord& stage);
/// What wins the stage; empty for a defence stage.
std::string stageObjective(const StageRecord& stage);
/// The name of the foe whose death wins the stage; empty when there is none, and in dungeons.
std::string stageTargetName(const StageRecord& stage);
std::string remainingTimeText(int seconds);

}  // namespace dusk
