#pragma once

#include <string>
#include <vector>

#include "data/stages/ObjectInfo.h"
#include "data/stages/RewardData.h"

namespace dusk {

/// What wakes the placements that wait for it.
struct StageTrigger {
    StageTriggerType::Type type = StageTriggerType::lifePer;
    float value = 0;
    const BaseObject* object = nullptr;
};

/// A candidate of a dungeon floor's pool.
struct DungeonObject {
    const BaseObject* object = nullptr;
    float weight = 0;
};

/// What a dungeon floor is generated from.
struct DungeonPlan {
    /// The elites of one placement add up to this grade, but are no more than mostObjectsAtOnce.
    static constexpr float eliteGradeBudget = 12;

    /// How many elites one placement brings.
    struct EliteGroup {
        float size = 1;
        bool crowded = false;  ///< The grade asked for more than mostObjectsAtOnce, and `size` is cut to that.
    };
    /// The group of an elite of `grade`. One without a grade comes alone, rather than in endless numbers, and one of a
    /// tiny grade in no more than a battle can hold.
    static EliteGroup eliteGroup(float grade);

    std::vector<DungeonObject> minions, elites, bosses;
    int minionCount = 0;  ///< Placements, as are the next two.
    int eliteCount = 0;
    int bossCount = 0;
    int corruptCrystalCount = 0;  ///< Elites plus bosses.
    int activeMinionCount = 0;    ///< The minion placements that spawn from the start.
    float minionInterval = 0;
    float minionBudget = 0;
    float minionRateFactor = 0;
    float spare[2] = {};  ///< In the table, but nothing reads them.
};

enum class StageKind { normal, dungeon, defence };
enum class StageProgress { open, cleared, locked };
enum class DefenceType { normal, hard, master, special, beyond };

/// A stage as "Stage.csv", "Dungeon.csv" or "Defence.csv" defines it. The rules build their live `Stage`, with its
/// spawn timers and fired triggers, from this when loading ends.
struct StageRecord {
    static constexpr float defaultLength = 2027.52f;
    /// The longest field on which a float position still tells whole design pixels apart (2^24).
    static constexpr float longestLength = 16777216;

    StageKind kind = StageKind::normal;
    int number = 0;
    std::string textId;
    std::string backgroundName;
    std::string music;  ///< With ".ogg"; empty for a defence stage.
    int level = 0;
    float length = defaultLength;
    float xOffset = 0;  ///< Where the field begins on screen.
    float crystalLifeFactor = 1;
    StageProgress progress = StageProgress::open;

    std::vector<RewardData> rewards;
    int goldMin = 0;
    int goldMax = 0;

    VictoryCondition::Type victory = VictoryCondition::none;
    const BaseObject* victoryObject = nullptr;  ///< For `kill`.
    int killCount = 0;                          ///< For `killNum` and `killAll`.
    float survivalTime = 0;
    int killGrade = 0;

    // Normal stages.
    std::vector<ObjectInfo> objectInfos;
    std::vector<StageTrigger> triggerInfos;

    // Dungeon floors.
    int reviveFee = 0;
    DungeonPlan dungeon;

    // Defence stages.
    std::vector<int> waveGroups;  ///< For each wave, a key of `DefenceRegen::allDefenceRegenMultimap`.
    DefenceType defenceType = DefenceType::normal;

    /// Derives the defence type from the number.
    void setDefenceType();
    /// The text id of the defence type, or "none".
    std::string getDefenceName() const;
    /// The stage's number within its defence type, or -1.
    int getDefenceNumber() const;

    /// The loaded stages of each kind, in table order.
    static std::vector<StageRecord> normalStages, dungeonFloors, defenceStages;
};

}  // namespace dusk
