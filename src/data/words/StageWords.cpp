#include "data/words/StageWords.h"

#include "data/words/WordTable.h"

namespace dusk {
namespace {

constexpr std::string_view rewardTypeWords[] = {
    "", "skill", "exp", "itemGroup", "itemGroupOnce", "itemGroupSecond", "itemChoice", "hired"};
static_assert(std::size(rewardTypeWords) == RewardType::hired + 1);

constexpr std::string_view victoryConditionWords[] = {"", "kill", "killNum", "survival", "killAll", "killGrade"};
static_assert(std::size(victoryConditionWords) == VictoryCondition::killGrade + 1);

constexpr std::string_view stageTriggerTypeWords[] = {"lifePer", "die", "popGrade"};
static_assert(std::size(stageTriggerTypeWords) == StageTriggerType::popGrade + 1);

}  // namespace

RewardType::Type RewardType::strToVar(std::string_view word) {
    return Type(valueOfWord(rewardTypeWords, word));
}

VictoryCondition::Type VictoryCondition::strToVar(std::string_view word) {
    return Type(valueOfWord(victoryConditionWords, word));
}

StageTriggerType::Type StageTriggerType::strToVar(std::string_view word) {
    return Type(valueOfWord(stageTriggerTypeWords, word));
}

}  // namespace dusk
