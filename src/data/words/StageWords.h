#pragma once

#include <string_view>

namespace dusk {

// The words are matched exactly; an unknown one reads as 0.

/// What a stage grants on victory.
struct RewardType {
    enum Type : int {
        none = 0,
        skill,
        exp,
        itemGroup,
        itemGroupOnce,
        itemGroupSecond,
        itemChoice,
        hired,
    };

    static Type strToVar(std::string_view word);
};

/// What wins a stage.
struct VictoryCondition {
    enum Type : int {
        none = 0,
        kill,
        killNum,
        survival,
        killAll,
        killGrade,
        defence,  ///< No word. Outlast every wave.
    };

    static Type strToVar(std::string_view word);
};

/// What wakes the placements that wait for a trigger.
struct StageTriggerType {
    enum Type : int {
        lifePer = 0,
        die,
        popGrade,
    };
    static constexpr int count = 3;

    static Type strToVar(std::string_view word);
};

}  // namespace dusk
