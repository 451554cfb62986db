#pragma once

#include <string>

namespace dusk {

struct StageRecord;

/// Which of the dungeons a floor belongs to: the last character of its background's name.
char dungeonTheme(const StageRecord& floor);
/// The group of ten floors that a floor belongs to, from 0.
int dungeonGroup(const StageRecord& floor);
/// The list index of the floor on which the floor's group goes on; negative when it starts afresh.
int dungeonContinueIndex(const StageRecord& floor);

std::string dungeonName(char theme);
/// `difficulty` counts from 0, and rises every `floorsPerDifficulty` floors.
std::string dungeonDifficultyName(int difficulty);
inline constexpr int floorsPerDifficulty = 40;

std::string dungeonTitle(const StageRecord& floor, char theme);
/// "3 - 12", "Crypt (Hard) - 5" or "Master 2".
std::string stageTitle(const StageRecord& stage);
/// What wins the stage.
std::string stageGoal(const StageRecord& stage);

}  // namespace dusk
