#pragma once

#include <vector>

#include "world/stage/Stage.h"

namespace dusk {

/// The three lists of stages, in number order, with the player's progress on each.
class StageManager {
public:
    static constexpr int stagesPerWorld = 12;

    /// The highest number that the game has room for among the stages of a kind.
    static constexpr int lastNumber(StageKind kind) {
        return kind == StageKind::normal ? 144 : kind == StageKind::dungeon ? 240 : 60;
    }

    static StageManager* get();

    /// Builds the lists from the loaded tables. Pointers to earlier stages become invalid; the world's are cleared.
    void load();
    /// A new game: the first stage of each list is open and all others are locked.
    void resetProgress();

    std::vector<Stage>& stagesOf(StageKind kind);
    /// The stage that clearing `stage` leads to; null after the last of its kind.
    Stage* nextAfter(const Stage& stage);

    int clearStageAmount() const;
    int clearDungeonAmount() const;
    int clearDefenceAmount() const;

    std::vector<Stage> normalStages;
    std::vector<Stage> dungeonFloors;
    std::vector<Stage> defenceStages;
};

}  // namespace dusk
